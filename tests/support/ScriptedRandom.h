// A scripted random source for tests.
#pragma once

#include <deque>
#include <initializer_list>

#include "platform/Random.h"

namespace velmora {

// Tests: hands out the scripted values in order, then repeats the last one (0 when empty);
// counts reseeds.
class ScriptedRandom final : public Random {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<double> values) : values_(values) {}
  void push(double value) { values_.push_back(value); }
  void reseed() override { ++reseeds; }
  double next() override {
    ++draws;
    if (!values_.empty()) {
      last_ = values_.front();
      values_.pop_front();
    }
    return last_;
  }
  int reseeds = 0;
  int draws = 0;

 private:
  std::deque<double> values_;
  double last_ = 0.0;
};

}  // namespace velmora
