// The game file check over its seed corpus, then over seeded mutations of it (the same check
// the fuzzer runs, here reproducible and quick enough for every test run). An input that
// fails is written beside the test for the fuzzer or a debugger to replay.
#include <gtest/gtest.h>

#include "FuzzDriver.h"
#include "GameFileCheck.h"

namespace velmora::fuzz {
namespace {

// The pieces a game file is made of, for the mutations to splice in.
const char* const kTokens[] = {
    "[",
    "]",
    "=",
    "\r",
    "\n",
    "\r\n",
    "\"",
    "'",
    " ",
    "-",
    ".",
    "0",
    "9",
    "[Current Game]\r\n",
    "[Saved Game #1]\r\n",
    "[Settings]\r\n",
    "Credits=",
    "Spins=",
    "Coins=",
    "Speed=",
    "BannerOn=",
    "GameName=",
    "Borrowed=",
    "LastBet=",
    "99999999999999999999",
    "-0.005",
    "0.005",
    "\xff",
    "\x80",
    "\xa0",
    "\t",
};

const FuzzedFile kFile{QStringLiteral(VELMORA_FUZZ_CORPUS), QStringLiteral("*.ini"), kTokens,
                       CheckGameFile, QStringLiteral("gamefile-fault-%1-%2.ini")};

TEST(GameFileFuzzTest, EverySeedPassesTheCheck) { ExpectEverySeedPasses(kFile); }

// VELMORA_FUZZ_RUNS and VELMORA_FUZZ_SEED run more of them, or others.
TEST(GameFileFuzzTest, SeededMutationsPassTheCheck) {
  ExpectMutationsPass(kFile, MutationRuns(3000), MutationSeed());
}

}  // namespace
}  // namespace velmora::fuzz
