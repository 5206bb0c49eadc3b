// A game whose game file lives in a fresh temporary directory, with helpers to read and plant
// the file's bytes.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "engine/Game.h"
#include "engine/Procedures.h"
#include "support/TestGame.h"

namespace velmora::testing {

class GameFileFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    state().WindowsDir = dir.path() + QStringLiteral("/");
    SelectGameVariant(state(), 0);
    ResetGameState(state());
    MarkTable(game());  // the game on the table, not played yet
  }

  GameState& state() { return test.state(); }
  Game& game() { return test.game; }
  RecordingWindow& window() { return test.window; }

  QString path() const { return dir.path() + QStringLiteral("/VELMO.INI"); }
  bool fileExists() const { return QFile::exists(path()); }

  QByteArray bytes() const {
    QFile file(path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  void plant(const QByteArray& content) const {
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
  }
  // Lines joined with CR LF, as the game file has them.
  void plantLines(const QStringList& lines) const {
    plant((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
  }

  // The lines of one section, without its header, up to the next section (blank lines out).
  QStringList sectionLines(const QString& section) const {
    QStringList out;
    bool inside = false;
    for (const QString& line : QString::fromLatin1(bytes()).split(QStringLiteral("\r\n"))) {
      if (line.startsWith(QLatin1Char('['))) {
        inside = line == QStringLiteral("[%1]").arg(section);
      } else if (inside && !line.isEmpty()) {
        out << line;
      }
    }
    return out;
  }
  // The value of key in section exactly as stored (blanks kept), or a null string.
  QString stored(const QString& section, const QString& key) const {
    for (const QString& line : sectionLines(section)) {
      if (line.startsWith(key + QLatin1Char('='))) return line.mid(key.size() + 1);
    }
    return QString();
  }
  QStringList sectionNames() const {
    QStringList out;
    for (const QString& line : QString::fromLatin1(bytes()).split(QStringLiteral("\r\n"))) {
      if (line.startsWith(QLatin1Char('['))) out << line.mid(1, line.size() - 2);
    }
    return out;
  }

  QTemporaryDir dir;
  TestGame test;
};

}  // namespace velmora::testing
