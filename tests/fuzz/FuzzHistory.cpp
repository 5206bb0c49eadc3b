// The libFuzzer entry for the history file (built with clang when VELMORA_FUZZ is on): any bytes
// as VELMOHIS.json through the check; a fault found aborts with its description.
#include <cstddef>
#include <cstdint>

#include "FuzzDriver.h"
#include "HistoryCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return velmora::fuzz::FuzzOneInput(data, size, velmora::fuzz::CheckHistoryFile, "history file");
}
