// Amounts in tests: written as dollars and cents (985_usd, 1.75_usd, 0.05_usd), and printed as
// dollars in failure messages.
#pragma once

#include <ostream>

#include "platform/Money.h"
#include "platform/NumberFormat.h"

namespace velmora {

inline std::ostream& operator<<(std::ostream& os, Money amount) {
  return os << FormatNumber(amount, QStringLiteral("$#,###,##0.00")).toStdString();
}
inline void PrintTo(Money amount, std::ostream* os) { *os << amount; }

// Read at compile time from the literal's own digits, so no rounding ever comes between the
// figure written and the amount; a literal with more than two decimals does not compile.
consteval Money operator""_usd(const char* text) {
  int64_t cents = 0;
  int decimals = -1;  // none yet: no point seen
  for (const char* c = text; *c; ++c) {
    if (*c == '\'') continue;
    if (*c == '.') {
      if (decimals >= 0) throw "two points in an amount";
      decimals = 0;
      continue;
    }
    if (*c < '0' || *c > '9') throw "not an amount";
    if (decimals >= 0 && ++decimals > 2) throw "an amount has at most two decimals";
    cents = cents * 10 + (*c - '0');
  }
  for (int d = decimals < 0 ? 0 : decimals; d < 2; ++d) cents *= 10;
  return Money::FromCents(cents);
}

}  // namespace velmora
