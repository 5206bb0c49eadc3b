// Double or Nothing's rules without a window: the shuffle, the card numbers, guesses against
// seven, the phases of a round, its money and its random stream.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/CardRound.h"
#include "platform/Random.h"
#include "support/TestGame.h"

namespace velmora {
namespace {

using testing::TestGame;
using Phase = CardRound::Phase;

bool IsPermutationOfTheDeck(const GameState& state) {
  std::array<int16_t, 52> cards{};
  std::copy(state.Deck.begin() + 1, state.Deck.end(), cards.begin());
  std::sort(cards.begin(), cards.end());
  for (int i = 0; i < 52; ++i)
    if (cards[static_cast<size_t>(i)] != i + 1) return false;
  return true;
}

// With every draw 0 each swap takes the first position (with every draw just below 1, the
// last): either way one pass turns the deck by one place, so twenty passes turn it by twenty.
int TurnedDeck(int position) { return position <= 20 ? position + 32 : position - 20; }

TEST(ShuffleDeck, AlwaysAPermutationOfTheDeck) {
  for (uint64_t seed : {1ull, 2ull, 42ull, 20240601ull, 0xdeadbeefcafeull}) {
    SCOPED_TRACE(seed);
    SystemRandom random(seed);
    Game game;
    game.random = &random;
    game.state.Deck.fill(7);  // whatever was there before
    ShuffleDeck(game);
    EXPECT_TRUE(IsPermutationOfTheDeck(game.state));
    int inPlace = 0;
    for (int i = 1; i <= 52; ++i) inPlace += game.state.Deck[static_cast<size_t>(i)] == i;
    EXPECT_LT(inPlace, 10);
  }
}

TEST(ShuffleDeck, TwentyPassesSwappingWithTheDrawnPosition) {
  for (double draw : {0.0, 0.99999999}) {
    SCOPED_TRACE(draw);
    TestGame t;
    t.random.push(draw);
    ShuffleDeck(t.game);
    EXPECT_EQ(t.random.reseeds, 1);
    EXPECT_EQ(t.random.draws, 20 * 52);
    for (int i = 1; i <= 52; ++i)
      EXPECT_EQ(t.state().Deck[static_cast<size_t>(i)], TurnedDeck(i)) << "position " << i;
  }
}

TEST(CardNumbers, RankSuitAndRowOfEachSuitsEnds) {
  const struct {
    int card, rank, suit, row;
  } cases[] = {{1, 1, 0, 0},  {13, 13, 0, 0}, {14, 1, 1, 1}, {26, 13, 1, 1},
               {27, 1, 2, 1}, {39, 13, 2, 1}, {40, 1, 3, 0}, {52, 13, 3, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(CardRankOf(c.card), c.rank) << c.card;
    EXPECT_EQ(CardSuitOf(c.card), c.suit) << c.card;
    EXPECT_EQ(CardRowOf(c.card), c.row) << c.card;
  }
}

TEST(GuessWins, HigherFromEightLowerUpToSixASevenNeither) {
  for (int rank = 1; rank <= 13; ++rank) {
    EXPECT_EQ(GuessWins(true, rank), rank >= 8) << rank;
    EXPECT_EQ(GuessWins(false, rank), rank <= 6) << rank;
  }
}

// A round with a stake of $2.50 and $100 of credits; every draw is 0, so the deck is turned by
// twenty and position 7 holds the king of diamonds.
class Round : public ::testing::Test {
 protected:
  Round() {
    t.state().Credits = 100_usd;
    t.state().DoubleNothing = 1_usd;
    t.state().SpinWin = 2.5_usd;
  }
  // Puts the rank on the card in play (of hearts).
  void nextCardIs(const CardRound& round, int rank) {
    t.state().Deck[static_cast<size_t>(round.DealPosition)] = static_cast<int16_t>(13 + rank);
  }
  TestGame t;
};

TEST_F(Round, LoadShufflesAndDebitsTheStakeAndOnlyTheDealStartsIt) {
  CardRound round(t.game);
  EXPECT_EQ(t.random.reseeds, 1);
  EXPECT_EQ(t.state().DoubleNothing, -1.5_usd);
  EXPECT_EQ(t.state().SpinWin, 2.5_usd);
  EXPECT_EQ(round.phase(), Phase::Dealing);
  EXPECT_EQ(round.DealPosition, 0);
  // Before the deal nothing else can happen.
  EXPECT_FALSE(round.guess(true));
  EXPECT_FALSE(round.doubleStake());
  EXPECT_FALSE(round.take());
  EXPECT_EQ(t.state().Credits, 100_usd);

  EXPECT_TRUE(round.deal());
  EXPECT_EQ(t.random.reseeds, 2);
  EXPECT_EQ(round.phase(), Phase::Guessing);
  EXPECT_EQ(round.DealPosition, 7);
  EXPECT_EQ(round.cardInPlay(), TurnedDeck(7));
  EXPECT_FALSE(round.deal());  // one deal per round
  EXPECT_EQ(t.random.reseeds, 2);
}

TEST_F(Round, EveryPhaseRefusesWhatItDoesNotOffer) {
  CardRound round(t.game);
  round.deal();
  EXPECT_FALSE(round.canDouble());
  EXPECT_FALSE(round.doubleStake());
  EXPECT_FALSE(round.take());  // a guess is pending

  nextCardIs(round, 8);
  EXPECT_TRUE(round.guess(true));
  EXPECT_EQ(round.phase(), Phase::Won);
  EXPECT_FALSE(round.guess(true));  // the card is already turned
  EXPECT_EQ(t.state().SpinWin, 5_usd);
  EXPECT_TRUE(round.canDouble());

  EXPECT_TRUE(round.doubleStake());
  EXPECT_EQ(round.phase(), Phase::Guessing);
  EXPECT_EQ(round.DealPosition, 8);
  EXPECT_FALSE(round.doubleStake());

  nextCardIs(round, 7);
  EXPECT_TRUE(round.guess(false));
  EXPECT_EQ(t.state().CardRank, 7);
  EXPECT_EQ(round.phase(), Phase::Lost);
  EXPECT_EQ(t.state().SpinWin, 0_usd);
  EXPECT_FALSE(round.canDouble());
  EXPECT_FALSE(round.doubleStake());

  EXPECT_TRUE(round.take());  // OK after a loss
  EXPECT_EQ(round.phase(), Phase::Finished);
  EXPECT_FALSE(round.take());
  EXPECT_EQ(t.state().Credits, 100_usd);
  EXPECT_EQ(t.state().DoubleNothing, -1.5_usd);
}

TEST_F(Round, StakeDoubledNTimesThenTakenAddsItToCreditsAndTheNetToDoubleNothing) {
  for (int wins : {0, 1, 2, 5}) {
    SCOPED_TRACE(wins);
    t.state().Credits = 100_usd;
    t.state().DoubleNothing = 0_usd;
    t.state().SpinWin = 2.5_usd;
    CardRound round(t.game);
    round.deal();
    for (int i = 0; i < wins; ++i) {
      if (i > 0) {
        ASSERT_TRUE(round.doubleStake());
      }
      nextCardIs(round, 1);
      ASSERT_TRUE(round.guess(false));  // an ace counts as 1
    }
    const Money kept = 2.5_usd * (int64_t{1} << wins);
    if (wins == 0) {
      // Nothing won yet: the stake is still at play, Take is not offered.
      EXPECT_FALSE(round.take());
      continue;
    }
    EXPECT_EQ(t.state().SpinWin, kept);
    EXPECT_TRUE(round.take());
    EXPECT_EQ(t.state().Credits, 100_usd + kept);
    EXPECT_EQ(t.state().DoubleNothing, kept - 2.5_usd);
    EXPECT_EQ(t.state().SpinWin, kept);
  }
}

// The program's end takes the stake as it stands in every phase: before the deal, with a guess
// pending (after a double too), after a win or a loss; a finished round gives nothing more.
TEST_F(Round, AtTheProgramsEndTheStakeIsTakenAsItStands) {
  struct Case {
    const char* name;
    int rightGuesses;
    bool doubled;  // Double pressed after the last right guess: a guess pending again
    bool lost;
    Money credited;
  } cases[] = {
      {"before the deal", -1, false, false, 2.5_usd},
      {"a guess pending", 0, false, false, 2.5_usd},
      {"after a right guess", 1, false, false, 5_usd},
      {"doubled, a guess pending", 1, true, false, 5_usd},
      {"after a loss", 0, false, true, 0_usd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.state().Credits = 100_usd;
    t.state().DoubleNothing = 0_usd;
    t.state().SpinWin = 2.5_usd;
    CardRound round(t.game);
    if (c.rightGuesses >= 0) round.deal();
    for (int i = 0; i < c.rightGuesses; ++i) {
      nextCardIs(round, 1);
      ASSERT_TRUE(round.guess(false));
    }
    if (c.doubled) {
      ASSERT_TRUE(round.doubleStake());
    }
    if (c.lost) {
      nextCardIs(round, 7);
      ASSERT_TRUE(round.guess(true));
    }
    EXPECT_TRUE(round.takeStakeAsItStands());
    EXPECT_EQ(round.phase(), Phase::Finished);
    EXPECT_EQ(t.state().Credits, 100_usd + c.credited);
    EXPECT_EQ(t.state().DoubleNothing, c.credited - 2.5_usd);
    EXPECT_FALSE(round.takeStakeAsItStands());
    EXPECT_EQ(t.state().Credits, 100_usd + c.credited);
  }
}

TEST_F(Round, TheDeckEndsAtPosition52WithOnlyTakeOffered) {
  CardRound round(t.game);
  round.deal();
  for (int position = 7; position <= 52; ++position) {
    ASSERT_EQ(round.DealPosition, position);
    nextCardIs(round, 13);
    ASSERT_TRUE(round.guess(true));
    ASSERT_EQ(round.canDouble(), position < 52) << position;
    if (position < 52) {
      ASSERT_TRUE(round.doubleStake());
    }
  }
  EXPECT_FALSE(round.doubleStake());
  EXPECT_EQ(round.DealPosition, 52);
  EXPECT_EQ(round.phase(), Phase::Won);
  EXPECT_TRUE(round.take());
}

// The random stream of a guess: a reseed before the card is turned; then a right guess draws
// its win cue, a wrong one reseeds again for the loss cue, with the sound on or off.
TEST_F(Round, AGuessReseedsAndItsCueTakesTheGamesDrawOrReseed) {
  for (int16_t soundOn : {int16_t{1}, int16_t{0}}) {
    for (bool right : {true, false}) {
      SCOPED_TRACE(::testing::Message() << "sound " << soundOn << (right ? " right" : " wrong"));
      t.state().SoundOn = soundOn;
      t.state().SpinWin = 1_usd;
      CardRound round(t.game);
      round.deal();
      nextCardIs(round, right ? 9 : 3);
      const int reseeds = t.random.reseeds, draws = t.random.draws;
      round.guess(true);
      EXPECT_EQ(t.random.reseeds, reseeds + 1);
      EXPECT_EQ(t.random.draws, draws);
      round.playGuessCue();
      EXPECT_EQ(t.random.reseeds, reseeds + (right ? 1 : 2));
      // No wave player here: the loss cue draws nothing, the win cue always draws.
      EXPECT_EQ(t.random.draws, draws + (right ? 1 : 0));
    }
  }
}

}  // namespace
}  // namespace velmora
