// Uniform random numbers in [0, 1) with the reseed the game asks for at every spin plan,
// evaluation, shuffle, card guess and loss sound.
#pragma once

#include <bit>
#include <cstdint>

namespace velmora {

class Random {
 public:
  virtual ~Random() = default;
  // Reseed from the time of day.
  virtual void reseed() = 0;
  // A uniform number in [0, 1).
  virtual double next() = 0;
  // `count` numbers into `out`: exactly what as many calls of next() would give, in order,
  // for one call instead of one per number.
  virtual void nextBatch(double* out, int count);
  // Moves on past `count` numbers, as that many calls of next() would, handing none out.
  virtual void skip(int count);
  // Moves on past the next `total` numbers, handing out only those at the places `at` (rising,
  // each below total) into `out`: what the draws and skips between them would give, in one
  // call.
  virtual void takeAt(const int* at, int count, double* out, int total);
};

// The production generator (xoshiro256**). A reseed mixes the time into the running state, so
// two reseeds in the same clock tick still give different draws.
class SystemRandom final : public Random {
 public:
  SystemRandom();
  explicit SystemRandom(uint64_t seed);  // reproducible stream (simulator, tests)
  void reseed() override;
  double next() override { return UnitOf(Step(s_)); }
  void nextBatch(double* out, int count) override;
  void skip(int count) override;
  void takeAt(const int* at, int count, double* out, int total) override;
  // Mix a value into the state (what reseed does with the time).
  void mix(uint64_t value);
  // The draw a 64-bit output of the generator becomes: its top 53 bits over 2^53, so every
  // draw is a whole multiple of 2^-53 in [0, 1).
  static double UnitOf(uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

 private:
  // One step of xoshiro256** on its four words: the output, and the state moved on. Here, so
  // that a draw is a few instructions where it is taken rather than a call.
  static uint64_t Step(uint64_t (&s)[4]) {
    const uint64_t result = std::rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = std::rotl(s[3], 45);
    return result;
  }
  uint64_t s_[4];
};

// A seeded stream that ignores the game's reseeds, so the same seed gives the same run
// (the simulator's --seed, and VELMORA_SEED for a reproducible game).
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(uint64_t seed) : random_(seed) {}
  void reseed() override {}
  double next() override { return random_.next(); }
  void nextBatch(double* out, int count) override { random_.nextBatch(out, count); }
  void skip(int count) override { random_.skip(count); }
  void takeAt(const int* at, int count, double* out, int total) override {
    random_.takeAt(at, count, out, total);
  }

 private:
  SystemRandom random_;
};

}  // namespace velmora
