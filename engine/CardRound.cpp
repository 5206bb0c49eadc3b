// Double or Nothing's rules over the game state.
#include "CardRound.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

#include "Game.h"
#include "SoundCues.h"
#include "Winnings.h"
#include "platform/Random.h"

namespace velmora {

// The remainder is 0 for the last card of each suit, which is the king: card 26 gives 13, card 27
// gives 1.
int16_t CardRankOf(int card) {
  const int rank = card % 13;
  return static_cast<int16_t>(rank == 0 ? 13 : rank);
}

// Subtracting one first keeps each king in its own suit: 13 gives 0 and 14 gives 1.
int16_t CardSuitOf(int card) { return static_cast<int16_t>((card - 1) / 13); }

int16_t CardRowOf(int card) { return static_cast<int16_t>(card >= 14 && card <= 39 ? 1 : 0); }

QString CardName(int card) {
  static const char* const kRanks[] = {
      QT_TRANSLATE_NOOP("Cards", "Ace"),   QT_TRANSLATE_NOOP("Cards", "Two"),
      QT_TRANSLATE_NOOP("Cards", "Three"), QT_TRANSLATE_NOOP("Cards", "Four"),
      QT_TRANSLATE_NOOP("Cards", "Five"),  QT_TRANSLATE_NOOP("Cards", "Six"),
      QT_TRANSLATE_NOOP("Cards", "Seven"), QT_TRANSLATE_NOOP("Cards", "Eight"),
      QT_TRANSLATE_NOOP("Cards", "Nine"),  QT_TRANSLATE_NOOP("Cards", "Ten"),
      QT_TRANSLATE_NOOP("Cards", "Jack"),  QT_TRANSLATE_NOOP("Cards", "Queen"),
      QT_TRANSLATE_NOOP("Cards", "King")};
  static const char* const kSuits[] = {
      QT_TRANSLATE_NOOP("Cards", "%1 of Clubs"), QT_TRANSLATE_NOOP("Cards", "%1 of Hearts"),
      QT_TRANSLATE_NOOP("Cards", "%1 of Diamonds"), QT_TRANSLATE_NOOP("Cards", "%1 of Spades")};
  // Checked before the tables are read, since card 53 would give suit 4, past the end of kSuits.
  if (card < 1 || card > 52) return QString();
  return QCoreApplication::translate("Cards", kSuits[CardSuitOf(card)])
      .arg(QCoreApplication::translate("Cards", kRanks[CardRankOf(card) - 1]));
}

// The deck is refilled and then only swapped, so it always holds each of the 52 cards exactly
// once. Slot 0 is not touched.
void ShuffleDeck(Game& game) {
  auto& deck = game.state.Deck;
  for (int i = 1; i <= 52; ++i) deck[static_cast<size_t>(i)] = static_cast<int16_t>(i);
  game.random->reseed();
  for (int pass = 0; pass < 20; ++pass) {
    for (int j = 1; j <= 52; ++j) {
      int k = static_cast<int>(game.random->next() * 52) + 1;
      // A draw of 0.5 gives position 27. The clamp keeps the index inside the deck even if a draw
      // came out as 1, which would give 53.
      k = std::clamp(k, 1, 52);
      std::swap(deck[static_cast<size_t>(j)], deck[static_cast<size_t>(k)]);
    }
  }
}

bool GuessWins(bool higher, int rank) { return higher ? rank >= 8 : rank <= 6; }

CardRound::CardRound(Game& game) : game_(game) {
  ShuffleDeck(game_);
  DealPosition = 0;
  // finish() adds the final stake back, so the total moves by the net result: a stake of 10
  // doubled once gives -10 + 20 = +10, and a loss leaves -10.
  game_.state.DoubleNothing -= game_.state.SpinWin;
}

bool CardRound::deal() {
  if (phase_ != Phase::Dealing) return false;
  ShuffleDeck(game_);
  DealPosition = kFirstPosition;
  phase_ = Phase::Guessing;
  return true;
}

bool CardRound::guess(bool higher) {
  if (phase_ != Phase::Guessing) return false;
  GameState& s = game_.state;
  game_.random->reseed();
  s.CardRank = CardRankOf(cardInPlay());
  if (GuessWins(higher, s.CardRank)) {
    // SpinWin itself is the stake, so right guesses in a row build on each other: 10, 20, 40.
    s.SpinWin = s.SpinWin * 2;
    phase_ = Phase::Won;
  } else {
    s.SpinWin = Money();
    phase_ = Phase::Lost;
  }
  // Noted after the outcome is settled, because the record takes the new phase and the new stake.
  game_.history.noteCardGuess(cardInPlay(), higher, phase_ == Phase::Won, s.SpinWin);
  return true;
}

// Goes by the current phase, so it must be called before doubleStake() or take() moves the round
// on; in other phases it plays nothing.
void CardRound::playGuessCue() {
  if (phase_ == Phase::Won) PlayWinCue(game_);
  if (phase_ == Phase::Lost) PlayNumberedSound(game_);
}

// From position 7 to 52 this allows at most 45 doublings.
bool CardRound::canDouble() const { return phase_ == Phase::Won && DealPosition < kLastPosition; }

bool CardRound::doubleStake() {
  if (!canDouble()) return false;
  ++DealPosition;
  phase_ = Phase::Guessing;
  PlayStopSound(game_);
  return true;
}

bool CardRound::take() {
  if (phase_ != Phase::Won && phase_ != Phase::Lost) return false;
  finish();
  return true;
}

// Unlike take(), this also accepts a round still dealing or guessing, and the undecided stake is
// then settled unchanged.
bool CardRound::takeStakeAsItStands() {
  if (phase_ == Phase::Finished) return false;
  finish();
  return true;
}

void CardRound::finish() {
  GameState& s = game_.state;
  TakeWin(s);
  s.DoubleNothing += s.SpinWin;
  game_.history.noteCardGameEnd(s.SpinWin);
  // With the phase at Finished, take() and takeStakeAsItStands() both refuse, so the stake is not
  // paid out twice.
  phase_ = Phase::Finished;
}

// Names a dealt card only after deal(), as position 0 is outside the shuffled cards.
int CardRound::cardInPlay() const { return game_.state.Deck[static_cast<size_t>(DealPosition)]; }

}  // namespace velmora
