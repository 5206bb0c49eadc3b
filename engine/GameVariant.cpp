// Start of a run, the game variants, and a new game: paths, program identity, start values,
// the bank and counters of a fresh game and its banner text.
#include <QCoreApplication>
#include <QFile>
#include <iterator>

#include "GameWindow.h"
#include "Procedures.h"
#include "platform/ProfileFile.h"

namespace velmora {

namespace {

struct VariantRow {
  const char* Title;
  const char* ShortTitle;
  const char* Version;
  const char* ReelArt;
  const char* ReelArt2;
};

// Row 0 is this game; the other rows belong to sister games built on the same machine and are
// never selected here.
constexpr VariantRow kVariants[] = {
    {"Velmora Video Slots", "Velmora", "4.5", "VELMO", "VELMO2"},
    {"Velmora Harvest Reels", "Harvest Reels", "2.1", "HARVE", "HARVE2"},
    {"Velmora Starlight Slots", "Starlight", "1.3", "STARL", "STARL2"},
};

const char* const kBlurb = QT_TRANSLATE_NOOP(
    "Game",
    "Velmora is not your grandmother's slot machine!  Velmora is a realistic simulation of the "
    "new breed of video slot machines sweeping the U.S.  Unlike traditional slot machines, "
    "Velmora has nine separate spinning wheels.  This results in eight separate pay lines.  "
    "There are also a variety of bonuses that actually bring strategy to slot machine play.");

// The built-in banner text, "Welcome to <title>!".
const char* const kWelcome = QT_TRANSLATE_NOOP("Game", "Welcome to %1!");

QString Welcome(const GameState& state, bool translated) {
  const QString title = state.GameInfo.Title.trimmed();
  return (translated ? QCoreApplication::translate("Game", kWelcome)
                     : QString::fromLatin1(kWelcome))
      .arg(title);
}

// `text` with its words `from` put as `to`, when they are all it says (blanks around them kept).
QString SwapBuiltIn(const QString& text, const QString& from, const QString& to) {
  if (from == to || text.trimmed() != from) return text;
  QString swapped = text;
  return swapped.replace(text.indexOf(from), from.size(), to);
}

// The whole content of a file in the program directory, or nothing when it cannot be read.
QByteArray ReadWholeFile(const GameState& state, const QString& fileName) {
  QFile file(state.AppPath + QLatin1Char('/') + fileName);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace

void InitializeRun(Game& game, const QString& programDir, const QString& gameFileDir) {
  GameState& s = game.state;
  s.NewLine = QStringLiteral("\r\n");
  // No trailing separator, so every "AppPath + '/' + name" has exactly one; a program in the
  // root directory gives "" and so "/VELMO.HLP".
  s.AppPath = programDir.trimmed();
  while (s.AppPath.endsWith(QLatin1Char('/'))) s.AppPath.chop(1);
  s.WindowsDir = gameFileDir;
  if (!s.WindowsDir.endsWith(QLatin1Char('/'))) s.WindowsDir += QLatin1Char('/');

  s.PayLinesOn = 1;
  s.PayoffsLeft = 0;
  s.PayoffsTop = 0;
  s.Bells = 3;
  s.Cherries = 6;
  s.CherryRollsLeft = 0;
  s.BarRollsLeft = 0;
  s.TotalWagers = Money();
  s.DoubleNothing = Money();
  s.ReelMode = kNormalReels;

  s.ProgramName = QStringLiteral("Velmora");
  s.ProgramVersion = QStringLiteral("v4.6");
  s.ProgramBlurb = QCoreApplication::translate("Game", kBlurb);

  s.SoundOn = 1;
  s.FrameDelay = 25;
  s.Wager = Money();
  s.LastBet = Money();
  s.ControlsEnabled = 1;
  s.StopSound = ReadWholeFile(s, QStringLiteral("VELMO4.WAV"));

  // What the main window's Load sets before anything reads it.
  SetCoinRow(s, kStartBetItem);
  s.DigitColor = kStartDigitColor;
  SetRestFrame(s);
}

void SelectGameVariant(GameState& state, int row) {
  if (row < 0 || row >= static_cast<int>(std::size(kVariants))) return;
  const VariantRow& v = kVariants[row];
  state.GameInfo.Title = QString::fromLatin1(v.Title);
  state.GameInfo.ShortTitle = QString::fromLatin1(v.ShortTitle);
  state.GameInfo.Version = QString::fromLatin1(v.Version);
  state.GameInfo.ReelArt = QString::fromLatin1(v.ReelArt);
  state.GameInfo.ReelArt2 = QString::fromLatin1(v.ReelArt2);
}

void StartNewGame(Game& game) {
  GameState& s = game.state;
  BuildReelStrips(game);
  const QString letters = QStringLiteral("ABCDE");
  for (int i = 1; i <= 6; ++i) {
    s.SoundNames[static_cast<size_t>(i)] = QStringLiteral("VELMO") + letters.mid(i - 1, 1);
  }
  ResetGameState(s);
  const QString fallback = QString(15, QLatin1Char(' ')) + Welcome(s, true);
  s.BannerText = BannerTextFromFile(
      s, ProfileFile(GameFilePath(s))
             .read(QStringLiteral("Settings"), QStringLiteral("BannerText"), fallback, 254));
  s.BannerReady = 0;
}

void ResetGameState(GameState& state) {
  state.Credits = Money::FromDollars(1000);
  state.CurrentSpins() = 0;
  state.CurrentPool() = Money();
  state.Borrowed = state.Credits;
  state.Bells = 3;
  state.Cherries = 6;
  state.CherryRollsLeft = 0;
  state.BarRollsLeft = 0;
  state.TotalWagers = Money();
  state.DoubleNothing = Money();
  state.ReelMode = kNormalReels;
  state.PoolPts = Money();
  state.BarPts = Money();
  state.CherryPts = Money();
}

QString NewGameCommand(Game& game) {
  SelectGameVariant(game.state, 0);
  game.state.VariantIndex = 0;
  StartNewGame(game);
  return QCoreApplication::translate("Game", "%1 (32-bit version)")
      .arg(game.state.GameInfo.Title.trimmed());
}

QString BannerTextForFile(const GameState& state, const QString& shown) {
  return SwapBuiltIn(shown, Welcome(state, true), Welcome(state, false));
}

QString BannerTextFromFile(const GameState& state, const QString& stored) {
  return SwapBuiltIn(stored, Welcome(state, false), Welcome(state, true));
}

QString GameFilePath(const GameState& state) {
  return state.WindowsDir + state.GameInfo.ReelArt.trimmed() + QStringLiteral(".INI");
}

void SetRestFrame(GameState& state) {
  for (int j = 0; j < kWheels; ++j) {
    state.SpinFrames[j][0][kFrames - 1] = static_cast<int16_t>(WheelPlaceOf(j).x);
    state.SpinFrames[j][1][kFrames - 1] = static_cast<int16_t>(WheelPlaceOf(j).y);
    // Until the first spin the symbols of positions 3 and 4 sit two rows lower than at rest.
    state.SpinFrames[j][2][kFrames - 1] = static_cast<int16_t>(j % 2 == 1 ? 280 : 214);
  }
}

}  // namespace velmora
