// The reality check's timing and its message.
#include "RealityCheck.h"

#include <QCoreApplication>

#include "Game.h"
#include "GameWindow.h"
#include "platform/Clock.h"
#include "platform/NumberFormat.h"

namespace velmora {

namespace {

// Without a clock the tick reads as 0, so callers need no null check of their own.
uint32_t TickOf(const Game& game) { return game.clock != nullptr ? game.clock->tickCount() : 0; }

// Indexes the table unchecked, so callers must have range-checked `item`. Item 1 gives 15 * 60 *
// 1000 = 900000 ms; item 0 gives 0.
int64_t IntervalMs(int item) { return int64_t{kRealityCheckMinutes[item]} * 60 * 1000; }

QString Tr(const char* text) { return QCoreApplication::translate("RealityCheck", text); }

// "1 hour 5 minutes", "45 minutes", "1 minute".
QString PlayedText(int64_t ms) {
  // Part minutes are dropped: 3,900,000 ms is 65 minutes, told as 1 hour 5 minutes, while anything
  // under a minute reads "0 minutes".
  const int64_t minutes = ms / 60000;
  const int64_t hours = minutes / 60, rest = minutes % 60;
  const QString m = rest == 1 ? Tr(QT_TRANSLATE_NOOP("RealityCheck", "1 minute"))
                              : Tr(QT_TRANSLATE_NOOP("RealityCheck", "%1 minutes")).arg(rest);
  if (hours == 0) return m;
  const QString h = hours == 1 ? Tr(QT_TRANSLATE_NOOP("RealityCheck", "1 hour"))
                               : Tr(QT_TRANSLATE_NOOP("RealityCheck", "%1 hours")).arg(hours);
  return rest == 0 ? h : Tr(QT_TRANSLATE_NOOP("RealityCheck", "%1 %2")).arg(h, m);
}

}  // namespace

// Counts from the start of the run without reading the clock, unlike RealityCheckCommand, which
// adds the time already run: 30 minutes picked at minute 10 falls due at minute 40.
void SetRealityCheck(Game& game, int item) {
  if (item < 0 || item >= kRealityCheckItems) return;
  GameState& s = game.state;
  s.realityCheckItem = static_cast<int16_t>(item);
  s.realityCheckDueMs = IntervalMs(item);
}

void RealityCheckCommand(Game& game, int item) {
  if (item < 0 || item >= kRealityCheckItems) return;
  GameState& s = game.state;
  s.realityCheckItem = static_cast<int16_t>(item);
  s.realityCheckDueMs = game.session.runMs(TickOf(game)) + IntervalMs(item);
  if (game.window != nullptr) game.window->MenuChecksChanged();
}

bool RealityCheckDue(Game& game) {
  const GameState& s = game.state;
  // Item 0 has an interval of 0 and would otherwise be due at once, so Off is ruled out before the
  // times are compared.
  if (s.realityCheckItem <= 0 || s.realityCheckItem >= kRealityCheckItems) return false;
  return game.session.runMs(TickOf(game)) >= s.realityCheckDueMs;
}

QString RealityCheckText(Game& game) {
  const RunFigures& run = game.session.run();
  const QString money = QStringLiteral("$#,###,##0.00");
  // One arg call fills all four places together, so a percent sign in an inserted text is not
  // taken for a place marker.
  return Tr(QT_TRANSLATE_NOOP("RealityCheck",
                              "You have played for %1 this session.\n\nSpins: %2\nAmount bet: "
                              "%3\nNet result: %4"))
      .arg(PlayedText(game.session.runMs(TickOf(game))),
           FormatNumber(static_cast<double>(run.spins), QStringLiteral("#,##0")),
           FormatNumber(run.bet, money), FormatNumber(run.net, money));
}

// With no window the check stays due and play goes on. The clock is read again after the modal
// message: due at minute 15, answered at minute 20, next due at minute 35.
bool RunRealityCheck(Game& game) {
  if (!RealityCheckDue(game) || game.window == nullptr) return true;
  const bool keepPlaying = game.window->ShowRealityCheck(RealityCheckText(game));
  // The next check is a whole interval after the player has answered this one.
  game.state.realityCheckDueMs =
      game.session.runMs(TickOf(game)) + IntervalMs(game.state.realityCheckItem);
  return keepPlaying;
}

}  // namespace velmora
