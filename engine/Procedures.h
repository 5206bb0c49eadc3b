// The game's procedures: free functions over the game.
#pragma once

#include <QString>
#include <cstdint>

#include "Game.h"

namespace velmora {

// --- Game state and start-up ---------------------------------------------------------------
// Start values of a run: paths, program identity, options (the entry steps before the main
// window loads). `programDir` and `gameFileDir` name the program and game-file directories.
void InitializeRun(Game& game, const QString& programDir, const QString& gameFileDir);
void SelectGameVariant(GameState& state, int row);
void StartNewGame(Game& game);
void ResetGameState(GameState& state);
// The New Game command: variant 0, a new game. Returns the main window caption.
QString NewGameCommand(Game& game);
// The banner text as the game file keeps it and back: the built-in welcome confirmed as it
// stands is kept in its English words, so the file is the same whatever language the game
// speaks, and shown in the player's.
QString BannerTextForFile(const GameState& state, const QString& shown);
QString BannerTextFromFile(const GameState& state, const QString& stored);
// The game file: WindowsDir + trimmed ReelArt + ".INI".
QString GameFilePath(const GameState& state);
// The rest frame of every wheel as the main window sets it when it loads.
void SetRestFrame(GameState& state);

// --- Reel strips -------------------------------------------------------------------------
// Fills ReelStrips for the current ReelMode and the pay tables; then the window paints the
// strips' pictures (GameWindow::ReelStripsBuilt).
void BuildReelStrips(Game& game);
// The five kinds of strip: the three normal strips (one per strip column), then the one strip
// the Cherry Rolls put on every column and the one of the Bar Rolls.
inline constexpr int kStripKinds = 5;
// The kind of strip a strip column (0..2) takes in a reel mode.
int StripKindOf(int reelMode, int column);
// The 40-digit strip text of a reel mode and strip column.
QString StripText(int reelMode, int column);
// A symbol's name as the player hears it ("Triple Bar"); empty for a code that is none.
QString SymbolName(int code);

// --- Spin plan and animation -------------------------------------------------------------
void PlanSpin(Game& game);
// Plays frames 0..130; returns false when the program is closing.
bool AnimateSpin(Game& game);

// --- Evaluation --------------------------------------------------------------------------
void EvaluateSpin(Game& game);

// --- Spin control ------------------------------------------------------------------------
void EnableControls(Game& game, bool on);
void BetCommand(Game& game, int coins);  // Bet 1 (coins 1) and Bet 8 (coins 8)
// A wager placed on the lines but not yet spun goes back to the credits and out of Total Bets.
void ReturnWager(GameState& state);
// Whether `bet` is a wager the machine can deal: a whole number of coins of the current coin
// value, from one coin to 64.
bool IsWholeCoinBet(const GameState& state, Money bet);
// Has the window keep the current game (after a spin sequence, a bank or an option change),
// unless a load holds it or the program is closing (the exit save follows).
void KeepGame(Game& game);
void SpinCommand(Game& game);      // the spin sequence
void AutoSpinCommand(Game& game);  // the Auto Play > Auto Spin menu item
// The win-stop value typed as text: leading numeric part, rounded to nearest with ties to
// even, clamped to the 32-bit range.
int32_t ParseWinStopValue(const QString& text);
// Auto Spin's limits as typed in the win-stop dialog: the loss limit in dollars (a leading "$"
// allowed; no number, or none above zero, is no limit) and the spin count (its leading whole
// number, kept within 1 to 200; no number is 200).
Money ParseLossLimit(const QString& text);
int16_t ParseAutoSpinSpins(const QString& text);
void SetAutoSpinLimits(GameState& state, const QString& lossLimitText, const QString& spinsText);
// The loss limit as the dialog shows it again, in the win-stop box's form: "0" for none, whole
// dollars as a whole number ("25"), dollars and cents otherwise ("7.50").
QString LossLimitText(const GameState& state);
// Why Auto Spin stops after the sequence just played, for the player; empty when it goes on or
// stops at the 200 spins (which it does without a word).
QString AutoSpinStopMessage(const GameState& state);
// LineCoins from Wager and CoinValue (dealt to lines 0, 1, ... 7, 0, ...), then the markers.
void SpreadWagerOverLines(Game& game);
void DealWagerToLines(GameState& state);

// --- Options and bank --------------------------------------------------------------------
void BetAmountCommand(Game& game, int index);
// The coin value, its label and the wager limit of Bet Amount row `item` (BetItem is left as it
// is); nothing for a row the menu does not have.
void SetCoinRow(GameState& state, int item);
void SpinSpeedCommand(Game& game, int index);
void BorrowCommand(Game& game, int index);
// Options > Banner: 0 "On" starts the banner timer, 1 "Off" clears and stops the banner.
void BannerCommand(Game& game, int index);

}  // namespace velmora
