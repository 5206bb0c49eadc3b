// The production random source (xoshiro256**, mixed with the time at every reseed) and the
// scripted source the tests hand out.
#include "Random.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <random>

namespace velmora {

namespace {

uint64_t SplitMix64(uint64_t& state) {
  uint64_t z = (state += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

uint64_t TimeNow() {
  const auto steady = std::chrono::steady_clock::now().time_since_epoch();
  const auto system = std::chrono::system_clock::now().time_since_epoch();
  const auto a =
      static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(steady).count());
  const auto b =
      static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(system).count());
  return a ^ std::rotl(b, 32);
}

}  // namespace

void Random::nextBatch(double* out, int count) {
  for (int i = 0; i < count; ++i) out[i] = next();
}

void Random::skip(int count) {
  for (int i = 0; i < count; ++i) next();
}

void Random::takeAt(const int* at, int count, double* out, int total) {
  int taken = 0;
  for (int i = 0; i < count; ++i) {
    skip(at[i] - taken);
    out[i] = next();
    taken = at[i] + 1;
  }
  skip(total - taken);
}

SystemRandom::SystemRandom() : SystemRandom(0) {
  std::random_device device;
  const uint64_t entropy = (static_cast<uint64_t>(device()) << 32) ^ device();
  mix(entropy);
  mix(TimeNow());
}

SystemRandom::SystemRandom(uint64_t seed) {
  uint64_t state = seed;
  for (uint64_t& word : s_) word = SplitMix64(state);
}

void SystemRandom::mix(uint64_t value) {
  // Folded into the running state, never replacing it: the same value mixed twice (two reseeds
  // within one tick) still moves the generator on to fresh draws.
  uint64_t state = value ^ s_[0];
  for (uint64_t& word : s_) {
    uint64_t fold = word + SplitMix64(state);
    word = SplitMix64(fold);
  }
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 0x9e3779b97f4a7c15ull;
  Step(s_);
}

void SystemRandom::reseed() { mix(TimeNow()); }

void SystemRandom::nextBatch(double* out, int count) {
  // On a local copy of the state, which the compiler keeps in registers for the whole batch.
  uint64_t state[4] = {s_[0], s_[1], s_[2], s_[3]};
  for (int i = 0; i < count; ++i) out[i] = UnitOf(Step(state));
  std::copy(std::begin(state), std::end(state), s_);
}

void SystemRandom::takeAt(const int* at, int count, double* out, int total) {
  uint64_t state[4] = {s_[0], s_[1], s_[2], s_[3]};
  int step = 0;
  for (int i = 0; i < count; ++i) {
    for (; step < at[i]; ++step) Step(state);
    out[i] = UnitOf(Step(state));
    ++step;
  }
  for (; step < total; ++step) Step(state);
  std::copy(std::begin(state), std::end(state), s_);
}

void SystemRandom::skip(int count) {
  uint64_t state[4] = {s_[0], s_[1], s_[2], s_[3]};
  for (int i = 0; i < count; ++i) Step(state);
  std::copy(std::begin(state), std::end(state), s_);
}

}  // namespace velmora
