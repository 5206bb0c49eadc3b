// The real main window over a test game: a fresh game folder of its own, the scrolling banner
// off, and the program's end counted instead of done.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "mainwindow/Slots.h"
#include "support/TestGame.h"

namespace velmora::testing {

struct MainWindowFixture : ::testing::Test {
  MainWindowFixture();
  // A value of the game file as it stands, "(none)" where it has none.
  QString stored(const QString& section, const QString& key) const;
  // Waits (at most 2 s) for the program to end.
  void waitForTheEnd();

  QTemporaryDir home;
  TestGame tg;
  std::unique_ptr<Slots> window;
  int ends = 0;
};

}  // namespace velmora::testing
