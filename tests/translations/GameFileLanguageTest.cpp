// The files the game writes are the same in every language: the game file and the history
// file written under German are, byte for byte, those written under English for the same play.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <optional>

#include "engine/GameHistory.h"
#include "engine/Procedures.h"
#include "engine/Winnings.h"
#include "persistence/GameFile.h"
#include "persistence/HistoryFile.h"
#include "platform/Translations.h"
#include "support/TestGame.h"

namespace velmora {
namespace {

using testing::ScriptSpin;
using testing::TestGame;

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The history without the clock times of its sequences: two plays a second apart differ there.
QByteArray WithoutTimes(QByteArray json) {
  static const QRegularExpression time(QStringLiteral("\"time\": \"[^\"]*\""));
  return QString::fromUtf8(json).replace(time, QStringLiteral("\"time\": \"\"")).toUtf8();
}

// One evening's play, as the window would drive it: a refused bet, two paid spins with a win
// taken, a saved game, the banner text confirmed unchanged, and the exit.
std::pair<QByteArray, QByteArray> Play(const QString& language) {
  const Translations translations(QStringList{language});
  EXPECT_EQ(translations.language(), language);
  QTemporaryDir home;
  TestGame tg;
  tg.window.onPayoffs = [&tg] { TakeWin(tg.state()); };
  InitializeRun(tg.game, home.path(), home.path());
  NewGameCommand(tg.game);
  InitGameFile(tg.game);
  GameState& s = tg.state();
  tg.game.history.setEnabled(true);
  // The records carry the time of play: both runs play at the same moment.
  tg.game.history.now = [] { return QDateTime(QDate(2026, 12, 18), QTime(21, 30), Qt::UTC); };
  BetCommand(tg.game, 8);
  ScriptSpin(tg.random, {3, 3, 8, 6, 12, 6, 12, 6, 12});
  SpinCommand(tg.game);
  s.Credits = 1_usd;
  BetCommand(tg.game, 8);  // refused: more than the credits
  s.Credits = 500_usd;
  ScriptSpin(tg.random, {0, 1, 2, 3, 4, 5, 6, 7, 8});
  SpinCommand(tg.game);  // the last wager again
  SaveGame(tg.game, 2, QStringLiteral("Friday night"));
  SaveBannerText(tg.game);  // the built-in text, confirmed as it stood
  SaveHistory(tg.game);
  ExitSave(tg.game, TwipsPoint{1500, 900}, ScreenTwips{15360, 11520, 9165, 6915});
  EXPECT_FALSE(tg.window.messages.isEmpty());
  return {Contents(GameFilePath(s)),
          WithoutTimes(Contents(home.path() + QStringLiteral("/VELMOHIS.json")))};
}

TEST(GameFileLanguage, GermanPlayWritesTheFilesEnglishPlayWrites) {
  const auto english = Play(QStringLiteral("en"));
  const auto german = Play(QStringLiteral("de"));
  ASSERT_GT(english.first.size(), 750);
  EXPECT_EQ(german.first, english.first);
  EXPECT_EQ(german.second, english.second);
}

// The built-in welcome is kept in the file in English and shown in the language of the run that
// reads it; a text of the player's own is kept and shown as typed.
TEST(GameFileLanguage, TheBuiltInBannerTextIsShownInTheReadersLanguage) {
  QTemporaryDir home;
  TestGame tg;
  InitializeRun(tg.game, home.path(), home.path());
  {
    const Translations german(QStringList{QStringLiteral("de")});
    NewGameCommand(tg.game);
    EXPECT_EQ(tg.state().BannerText.trimmed(),
              QStringLiteral("Willkommen bei Velmora Video Slots!"));
    tg.state().BannerText =
        QStringLiteral("Willkommen bei Velmora Video Slots!") + QString(20, QLatin1Char(' '));
    SaveBannerText(tg.game);
  }
  NewGameCommand(tg.game);
  EXPECT_EQ(tg.state().BannerText,
            QStringLiteral("Welcome to Velmora Video Slots!") + QString(20, QLatin1Char(' ')));
  {
    const Translations french(QStringList{QStringLiteral("fr")});
    NewGameCommand(tg.game);
    EXPECT_EQ(tg.state().BannerText.trimmed(),
              QString::fromUtf8("Bienvenue dans Velmora Video Slots\u00a0!"));
    tg.state().BannerText = QStringLiteral("Willkommen bei Velmora Video Slots!");  // typed
    SaveBannerText(tg.game);
    NewGameCommand(tg.game);
    EXPECT_EQ(tg.state().BannerText, QStringLiteral("Willkommen bei Velmora Video Slots!"));
  }
}

}  // namespace
}  // namespace velmora
