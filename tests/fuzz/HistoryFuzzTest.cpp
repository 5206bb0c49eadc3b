// The history file check over its seed corpus, then over seeded mutations of it (the same check
// the fuzzer runs, here reproducible and quick enough for every test run). An input that
// fails is written beside the test for the fuzzer or a debugger to replay.
#include <gtest/gtest.h>

#include "FuzzDriver.h"
#include "HistoryCheck.h"

namespace velmora::fuzz {
namespace {

// The pieces a history file is made of, numbers past every range among them.
const char* const kTokens[] = {
    "{",
    "}",
    "[",
    "]",
    ",",
    ":",
    "\"",
    " ",
    "-",
    ".",
    "0",
    "9",
    "1e308",
    "-1e308",
    "1e-308",
    "2147483648",
    "-2147483649",
    "9223372036854775808",
    "0.5",
    "32768",
    "65",
    "53",
    "true",
    "null",
    "\"\"",
    "\"0.00\"",
    "\"99999999999999999.99\"",
    "\"-0.01\"",
    "\"spin\": ",
    "\"card\": ",
    "\"reelMode\": ",
    "\"lineCoins\": ",
    "\"version\": ",
    "\"2026-12-20T09:00:00\"",
    "\xff",
    "\xc3\xa9",
};

const FuzzedFile kFile{QStringLiteral(VELMORA_HISTORY_CORPUS), QStringLiteral("*.json"), kTokens,
                       CheckHistoryFile, QStringLiteral("history-fault-%1-%2.json")};

TEST(HistoryFuzzTest, EverySeedPassesTheCheck) { ExpectEverySeedPasses(kFile); }

// VELMORA_FUZZ_RUNS and VELMORA_FUZZ_SEED run more of them, or others.
TEST(HistoryFuzzTest, SeededMutationsPassTheCheck) {
  ExpectMutationsPass(kFile, MutationRuns(2000), MutationSeed());
}

}  // namespace
}  // namespace velmora::fuzz
