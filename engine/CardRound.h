// Double or Nothing's rules: the deck and its shuffle, the stake, the deal, the guesses of
// higher or lower than seven, doubling and taking. The card game window draws the round and
// passes the player's presses to it; nothing of the outcome is decided in the window.
#pragma once

#include <QString>
#include <cstdint>

namespace velmora {

struct Game;

// Card numbers 1..52: ace to king of clubs, hearts, diamonds, spades.
int16_t CardRankOf(int card);  // 1 ace .. 13 king
int16_t CardSuitOf(int card);  // 0 clubs, 1 hearts, 2 diamonds, 3 spades
int16_t CardRowOf(int card);   // 1 for the red suits, else 0
// A card's name as the player hears it ("Queen of Hearts"); empty for a number that is none.
QString CardName(int card);

// Deck(1..52) = 1..52, a reseed, then 20 passes each swapping every position with a random one.
void ShuffleDeck(Game& game);

// A right guess: higher wins on 8 and up, lower on 6 and down; a seven loses both ways.
bool GuessWins(bool higher, int rank);

class CardRound {
 public:
  // dealing -> guessing -> won (Double: guessing again) or lost; won or lost -> finished.
  enum class Phase { Dealing, Guessing, Won, Lost, Finished };

  // The first card the game plays and the last the deck holds; 1 to 6 are the history cards.
  static constexpr int kFirstPosition = 7;
  static constexpr int kLastPosition = 52;

  // The window loads: a first shuffle, no card dealt, the stake (SpinWin) debited from the
  // running result DoubleNothing.
  explicit CardRound(Game& game);

  // The deal: a fresh shuffle, then the card in play is position 7. False unless dealing.
  bool deal();
  // Higher (true) or Lower: a reseed, the card in play turned (CardRank), the stake doubled or
  // lost. False, changing nothing, unless a guess is pending.
  bool guess(bool higher);
  // The cue of the guess just made: a win cue after a right guess, the loss cue (with its
  // reseed) after a wrong one. Synchronous: the window shows the outcome first.
  void playGuessCue();
  // After a right guess, while the deck holds a next card.
  bool canDouble() const;
  // Double: the next card comes into play face down, with the deal's click. False unless
  // canDouble().
  bool doubleStake();
  // Take, or OK after a loss: what is at stake goes to the credits and to DoubleNothing. False
  // unless won or lost.
  bool take();
  // The program is ending: the stake as it stands (a guess not yet made is not made) is taken
  // as Take takes it. False once the round is finished.
  bool takeStakeAsItStands();

  Phase phase() const { return phase_; }
  bool guessPending() const { return phase_ == Phase::Guessing; }
  // The card number at the deal position, the card in play once dealt.
  int cardInPlay() const;

  // The deck position of the card in play: 0 before the deal, then 7, 8, ... 52.
  int16_t DealPosition = 0;

 private:
  // The stake as it stands goes to the credits and the card game's total; the round is over.
  void finish();
  Game& game_;
  Phase phase_ = Phase::Dealing;
};

}  // namespace velmora
