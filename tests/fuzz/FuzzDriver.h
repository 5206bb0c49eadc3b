// The runs of a file check, shared by the checks of the game file and the history file: the
// libFuzzer entry's (one input, a fault aborts) and the tests' (every seed of a corpus, then
// seeded mutations of it, a fault a test failure with its input kept beside the test).
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "Mutation.h"

namespace velmora::fuzz {

// A check of one file over any bytes, the file in `directory`: what went wrong, or an empty text.
using FileCheck = QString (*)(const QByteArray& bytes, const QString& directory);

// A file the checks are run on: its seed corpus, the pieces its mutations splice in, its check,
// and how a failing input is named, "%1" the mutations' seed and "%2" the mutation.
struct FuzzedFile {
  QString corpus;
  QString pattern;
  std::span<const char* const> tokens;
  FileCheck check;
  QString faultName;
};

// Every seed of the corpus passes the check.
void ExpectEverySeedPasses(const FuzzedFile& file);
// `runs` mutations drawn from `seed` pass the check (the first five faults are reported).
void ExpectMutationsPass(const FuzzedFile& file, int runs, qulonglong seed);

// The libFuzzer entry's work: the bytes through `check`; a fault aborts with its description.
inline int FuzzOneInput(const uint8_t* data, size_t size, FileCheck check, const char* what) {
  static QTemporaryDir dir(WorkFolderBase());
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString fault = check(bytes, dir.path());
  if (!fault.isEmpty()) {
    std::fprintf(stderr, "%s fault: %s\n", what, qPrintable(fault));
    std::abort();
  }
  return 0;
}

}  // namespace velmora::fuzz
