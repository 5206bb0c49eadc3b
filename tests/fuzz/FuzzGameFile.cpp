// The libFuzzer entry for the game file (built with clang when VELMORA_FUZZ is on): any bytes as
// VELMO.INI through the check; a fault found aborts with its description.
#include <cstddef>
#include <cstdint>

#include "FuzzDriver.h"
#include "GameFileCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return velmora::fuzz::FuzzOneInput(data, size, velmora::fuzz::CheckGameFile, "game file");
}
