// The player's hand on the machine: bets, the spin sequence with its free rolls and the Auto
// Spin continuation, the Auto Spin switch and the dealing of the wager over the pay lines.
#include <QCoreApplication>
#include <QRegularExpression>
#include <cmath>
#include <limits>

#include "GameWindow.h"
#include "Procedures.h"
#include "RealityCheck.h"
#include "Winnings.h"
#include "platform/Clock.h"
#include "platform/NumberFormat.h"

namespace velmora {

namespace {

// One spin: lock, plan, animate, evaluate. When the program is closing the animation ends at
// once; the outcome was planned before it, so the spin is evaluated all the same and its win
// is not lost.
void PlayOneSpin(Game& game) {
  GameState& s = game.state;
  GameWindow& window = *game.window;
  EnableControls(game, false);
  s.LastBet = s.Wager;
  window.ClearBanner();
  PlanSpin(game);
  window.SetButtonsEnabled(false);
  window.DrawSpinCounter();
  AnimateSpin(game);
  EvaluateSpin(game);
}

// The free spins of one kind, all played on the wager of the spin that earned them.
void PlayRolls(Game& game, int16_t& rollsLeft, int16_t reelMode, const QString& caption,
               int color) {
  GameState& s = game.state;
  while (rollsLeft > 0) {
    game.window->ShowRollCaption(caption, color);
    --rollsLeft;
    s.Wager = s.LastBet;
    if (s.ReelMode != reelMode) {
      s.ReelMode = reelMode;
      BuildReelStrips(game);
    }
    PlayOneSpin(game);
  }
}

// Takes the last wager again when none is placed. False (with the player told why) when it
// cannot be taken.
bool PlaceLastBet(Game& game) {
  GameState& s = game.state;
  GameWindow& window = *game.window;
  if (s.Wager > Money()) return true;
  // A last bet the lines cannot take (part of a coin, more than 64 coins: only a hand-edited
  // file holds one) is no bet: the machine would deal it in whole coins and pay each line at
  // the full coin.
  if (!IsWholeCoinBet(s, s.LastBet)) s.LastBet = Money();
  if (s.LastBet <= Money()) {
    window.ShowMessage(QCoreApplication::translate("SpinControl", "Place a bet before spinning!"),
                       QCoreApplication::translate("SpinControl", "No Wager Placed"));
    return false;
  }
  if (s.Credits < s.LastBet) {
    window.ShowMessage(QCoreApplication::translate(
                           "SpinControl",
                           "Your last wager is more than your available credits!  You need "
                           "to borrow more credits or place a new wager."),
                       QCoreApplication::translate("SpinControl", "Invalid Wager"));
    if (s.AutoSpin == 1) {
      s.AutoSpin = 0;
      window.MenuChecksChanged();
      window.ShowMessage(QCoreApplication::translate(
                             "SpinControl",
                             "Auto Spin mode turned off due to lack of available credits.  "
                             "Maybe you should borrow some credits!"),
                         QCoreApplication::translate("SpinControl", "Auto Spin Off"));
    }
    return false;
  }
  s.Wager = s.LastBet;
  s.Credits -= s.LastBet;
  s.TotalWagers += s.LastBet;
  SpreadWagerOverLines(game);
  window.DrawStatusPanel();
  return true;
}

// The credits have fallen by at least the player's loss limit since Auto Spin was switched on.
bool LossLimitReached(const GameState& s) {
  return s.autoSpinLossLimit > Money() && s.autoSpinStartCredits - s.Credits >= s.autoSpinLossLimit;
}

}  // namespace

void EnableControls(Game& game, bool on) {
  game.window->EnableMenus(on);
  game.state.ControlsEnabled = on ? 1 : 0;
}

void BetCommand(Game& game, int coins) {
  GameState& s = game.state;
  GameWindow& window = *game.window;
  if (s.ControlsEnabled != 1) return;
  const Money stake = s.CoinValue * coins;
  if (s.Wager + stake > s.MaxWager) {
    window.ShowMessage(QCoreApplication::translate(
                           "SpinControl",
                           "You cannot wager more than 64 coins at a time.  At the current "
                           "coin value of %1, your maximum bet is $%2.")
                           .arg(s.CoinLabel, FormatNumber(s.MaxWager, QStringLiteral("#0.00"))),
                       QCoreApplication::translate("SpinControl", "Wager Not Allowed"));
    return;
  }
  if (s.Credits < stake) {
    window.ShowMessage(
        QCoreApplication::translate("SpinControl", "You cannot wager more credits than you have!"),
        QCoreApplication::translate("SpinControl", "Wager Not Allowed"));
    return;
  }
  window.PlayBetSound();
  s.Wager += stake;
  s.Credits -= stake;
  s.TotalWagers += stake;
  window.DrawStatusPanel();
  SpreadWagerOverLines(game);
  if (s.Wager >= s.MaxWager) SpinCommand(game);
}

void ReturnWager(GameState& s) {
  if (s.Wager <= Money()) return;
  s.Credits += s.Wager;
  s.TotalWagers -= s.Wager;
  s.Wager = Money();
  for (int16_t& coins : s.LineCoins) coins = 0;
}

bool IsWholeCoinBet(const GameState& s, Money bet) {
  const int64_t coin = s.CoinValue.Cents();
  if (coin <= 0 || bet.Cents() % coin != 0) return false;
  const int64_t coins = bet.Cents() / coin;
  return coins >= 1 && coins <= kMaxWagerCoins;
}

void KeepGame(Game& game) {
  if (game.keepHeld > 0 || game.window == nullptr || game.window->IsClosing()) return;
  game.window->KeepGame();
}

void SpinCommand(Game& game) {
  GameState& s = game.state;
  GameWindow& window = *game.window;
  // A spin is already running (this came from an event let through by its animation).
  if (s.ControlsEnabled != 1) return;

  // The Auto Spin continuation is a loop, so a long automatic run does not nest calls.
  for (bool continuation = false;; continuation = true) {
    if (s.ControlsEnabled != 1 || !PlaceLastBet(game)) {
      if (!continuation) return;
      break;
    }
    // Once begun, a sequence runs to its end, at once and unseen when the program is closing.
    game.history.beginSequence(s);
    game.session.beginSequence(s);
    PlayOneSpin(game);

    // One kind of roll per sequence: Bar Rolls earned with Cherry Rolls wait for a later one.
    if (s.CherryRollsLeft > 0) {
      PlayRolls(game, s.CherryRollsLeft, kCherryRollReels,
                QCoreApplication::translate("SpinControl", "Cherry Roll"), kRed);
    } else if (s.BarRollsLeft > 0) {
      PlayRolls(game, s.BarRollsLeft, kBarRollReels,
                QCoreApplication::translate("SpinControl", "Bar Roll"), kBlue);
    }
    window.HideRollCaption();
    if (s.ReelMode != kNormalReels) {
      s.ReelMode = kNormalReels;
      BuildReelStrips(game);
    }
    game.history.endSequence(s);
    game.session.endSequence(s, game.clock != nullptr ? game.clock->tickCount() : 0);
    KeepGame(game);
    window.SequenceEnded();
    // A reality check due comes now, between sequences; Auto Spin waits for the answer.
    if (!window.IsClosing() && !RunRealityCheck(game)) break;

    if (window.IsClosing() || s.AutoSpin != 1) break;
    const bool lossReached = LossLimitReached(s);
    if (lossReached || s.AutoSpinCount >= s.autoSpinSpins) {
      const QString message = AutoSpinStopMessage(s);
      AutoSpinCommand(game);  // switches it off
      if (!message.isEmpty())
        window.ShowMessage(message, QCoreApplication::translate("SpinControl", "Auto Spin Off"));
      break;
    }
  }
  if (s.BannerItem == 0 && !window.IsClosing()) window.StartBannerTimer();
}

void AutoSpinCommand(Game& game) {
  GameState& s = game.state;
  GameWindow& window = *game.window;
  if (s.AutoSpin == 1) {
    s.AutoSpin = 0;
    window.MenuChecksChanged();
  } else {
    s.AutoSpin = 1;
    window.MenuChecksChanged();
    s.WinStopValue = ParseWinStopValue(window.ShowWinStop());
    // A wager already placed is still the player's money until the spin takes it.
    s.autoSpinStartCredits = s.Credits + s.Wager;
  }
  s.AutoSpinCount = 0;
}

int32_t ParseWinStopValue(const QString& text) {
  const double rounded = std::nearbyint(LeadingNumber(text.trimmed()));
  if (std::isnan(rounded)) return 0;
  constexpr double lowest = std::numeric_limits<int32_t>::min();
  constexpr double highest = std::numeric_limits<int32_t>::max();
  if (rounded <= lowest) return std::numeric_limits<int32_t>::min();
  if (rounded >= highest) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(rounded);
}

Money ParseLossLimit(const QString& text) {
  QString t = text.trimmed();
  if (t.startsWith(QLatin1Char('$'))) t.remove(0, 1);
  const Money limit = Money::FromText(t);
  return limit > Money() ? limit : Money();
}

int16_t ParseAutoSpinSpins(const QString& text) {
  static const QRegularExpression startsWithNumber(QStringLiteral(R"(^\s*[+-]?\.?\d)"));
  if (!startsWithNumber.match(text).hasMatch()) return kAutoSpinLimit;
  const double whole = std::nearbyint(LeadingNumber(text.trimmed()));
  if (whole < 1) return 1;
  if (whole > kAutoSpinLimit) return kAutoSpinLimit;
  return static_cast<int16_t>(whole);
}

void SetAutoSpinLimits(GameState& state, const QString& lossLimitText, const QString& spinsText) {
  state.autoSpinLossLimit = ParseLossLimit(lossLimitText);
  state.autoSpinSpins = ParseAutoSpinSpins(spinsText);
}

QString LossLimitText(const GameState& state) {
  if (state.autoSpinLossLimit <= Money()) return QStringLiteral("0");
  // Whole dollars as the win-stop box beside it shows them; cents only when there are some.
  const bool whole = state.autoSpinLossLimit.Cents() % 100 == 0;
  return FormatNumber(state.autoSpinLossLimit,
                      whole ? QStringLiteral("0") : QStringLiteral("0.00"));
}

QString AutoSpinStopMessage(const GameState& s) {
  if (LossLimitReached(s)) {
    return QCoreApplication::translate("SpinControl",
                                       "Auto Spin stopped: you have lost $%1 since it started.")
        .arg(FormatNumber(s.autoSpinStartCredits - s.Credits, QStringLiteral("#,##0.00")));
  }
  if (s.AutoSpinCount >= s.autoSpinSpins && s.autoSpinSpins < kAutoSpinLimit) {
    return QCoreApplication::translate(
               "SpinControl", "Auto Spin stopped: it has played the %1 spins you asked for.")
        .arg(FormatNumber(s.AutoSpinCount, QStringLiteral("#,##0")));
  }
  return QString();
}

void DealWagerToLines(GameState& state) {
  // The coins the wager holds, to the nearest whole coin (a wager loaded from a hand-edited
  // file need not be a whole number of them).
  int64_t coins = 0;
  const int64_t wager = state.Wager.Cents();
  const int64_t coin = state.CoinValue.Cents();
  if (coin > 0 && wager > 0) coins = wager / coin + (2 * (wager % coin) >= coin ? 1 : 0);
  for (int16_t& c : state.LineCoins) c = 0;
  for (int k = 0; k < kLines; ++k) {
    state.LineCoins[static_cast<size_t>(k)] =
        static_cast<int16_t>(coins / kLines + (k < coins % kLines ? 1 : 0));
  }
}

void SpreadWagerOverLines(Game& game) {
  DealWagerToLines(game.state);
  game.window->DrawLineCoins();
}

}  // namespace velmora
