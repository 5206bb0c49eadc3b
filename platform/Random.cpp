// The production random source (xoshiro256**, mixed with the time at every reseed) and the
// scripted source the tests hand out.
#include "Random.h"

#include <chrono>
#include <random>

namespace velmora {

namespace {

uint64_t splitMix64(uint64_t& state) {
  uint64_t z = (state += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

uint64_t rotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint64_t timeNow() {
  const auto steady = std::chrono::steady_clock::now().time_since_epoch();
  const auto system = std::chrono::system_clock::now().time_since_epoch();
  const auto a =
      static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(steady).count());
  const auto b =
      static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(system).count());
  return a ^ rotateLeft(b, 32);
}

}  // namespace

SystemRandom::SystemRandom() : SystemRandom(0) {
  std::random_device device;
  const uint64_t entropy = (static_cast<uint64_t>(device()) << 32) ^ device();
  mix(entropy);
  mix(timeNow());
}

SystemRandom::SystemRandom(uint64_t seed) {
  uint64_t state = seed;
  for (uint64_t& word : s_) word = splitMix64(state);
}

void SystemRandom::mix(uint64_t value) {
  // Folded into the running state, never replacing it: the same value mixed twice (two reseeds
  // within one tick) still moves the generator on to fresh draws.
  uint64_t state = value ^ s_[0];
  for (uint64_t& word : s_) {
    uint64_t fold = word + splitMix64(state);
    word = splitMix64(fold);
  }
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 0x9e3779b97f4a7c15ull;
  nextBits();
}

void SystemRandom::reseed() { mix(timeNow()); }

uint64_t SystemRandom::nextBits() {
  const uint64_t result = rotateLeft(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotateLeft(s_[3], 45);
  return result;
}

double SystemRandom::next() { return static_cast<double>(nextBits() >> 11) * 0x1.0p-53; }

}  // namespace velmora
