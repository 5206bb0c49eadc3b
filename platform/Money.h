// An amount of money as a whole number of cents. Every amount in the game is one: the coin
// values, every pay (a whole number of coins), the pool's coins and the borrowed sums. The type
// has no conversion from or to floating point; texts come in through FromText and go out
// through FormatNumber.
#pragma once

#include <QString>
#include <compare>
#include <concepts>
#include <cstdint>

namespace velmora {

class Money {
 public:
  // The largest amount held: $9,999,999,999,999,999.99. Arithmetic that would go beyond it
  // stops at it (and at its negative), so no sum or product of amounts can overflow.
  static constexpr int64_t kMaxCents = 999'999'999'999'999'999;

  constexpr Money() = default;
  static constexpr Money FromCents(int64_t cents) { return Money(Clamped(cents)); }
  static constexpr Money FromDollars(int64_t dollars) {
    int64_t cents = 0;
    if (__builtin_mul_overflow(dollars, int64_t{100}, &cents)) {
      return Money(dollars < 0 ? -kMaxCents : kMaxCents);
    }
    return Money(Clamped(cents));
  }
  static constexpr Money Max() { return Money(kMaxCents); }

  // The amount a text starts with, as the game file and typed fields hold it: blanks skipped,
  // an optional sign, digits, an optional period and digits; anything after is ignored and a
  // text with no number reads as nothing. More than two decimals round half away from zero to
  // the cent ("2.675" is $2.68, "-0.125" is -$0.13); more than the largest amount reads as it.
  static Money FromText(const QString& text);

  constexpr int64_t Cents() const { return cents_; }

  constexpr Money operator-() const { return Money(-cents_); }
  constexpr Money& operator+=(Money other) { return *this = *this + other; }
  constexpr Money& operator-=(Money other) { return *this = *this - other; }
  friend constexpr Money operator+(Money a, Money b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a.cents_, b.cents_, &sum))
      sum = a.cents_ < 0 ? -kMaxCents : kMaxCents;
    return Money(Clamped(sum));
  }
  friend constexpr Money operator-(Money a, Money b) { return a + -b; }

  // An amount times a count: a coin value times coins, a wager times a bonus's times.
  friend constexpr Money operator*(Money amount, std::signed_integral auto count) {
    int64_t product = 0;
    if (__builtin_mul_overflow(amount.cents_, count, &product)) {
      return Money((amount.cents_ < 0) != (count < 0) ? -kMaxCents : kMaxCents);
    }
    return Money(Clamped(product));
  }
  friend constexpr Money operator*(std::signed_integral auto count, Money amount) {
    return amount * count;
  }
  // No money times a fraction: every amount the game forms is whole cents.
  friend Money operator*(Money, std::floating_point auto) = delete;
  friend Money operator*(std::floating_point auto, Money) = delete;

  friend constexpr auto operator<=>(Money, Money) = default;
  friend constexpr bool operator==(Money, Money) = default;

 private:
  constexpr explicit Money(int64_t cents) : cents_(cents) {}
  static constexpr int64_t Clamped(int64_t cents) {
    return cents > kMaxCents ? kMaxCents : cents < -kMaxCents ? -kMaxCents : cents;
  }

  int64_t cents_ = 0;
};

}  // namespace velmora
