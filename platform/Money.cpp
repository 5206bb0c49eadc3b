// Reading an amount from a text, to the cent.
#include "Money.h"

namespace velmora {

namespace {

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

Money Money::FromText(const QString& text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
  bool negative = false;
  if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
    negative = text[i] == QLatin1Char('-');
    ++i;
  }
  // Whole cents so far; past the largest amount the rest of the digits change nothing.
  int64_t cents = 0;
  bool anyDigit = false;
  auto add = [&cents](int64_t value) {
    if (cents <= kMaxCents) cents += value;
  };
  for (; i < n && IsDigit(text[i]); ++i) {
    anyDigit = true;
    if (cents > kMaxCents / 10) {
      cents = kMaxCents + 1;
    } else {
      cents = cents * 10 + (text[i].unicode() - '0') * 100;
    }
  }
  if (i < n && text[i] == QLatin1Char('.')) {
    ++i;
    for (int place = 0; i < n && IsDigit(text[i]); ++i, ++place) {
      anyDigit = true;
      const int digit = text[i].unicode() - '0';
      if (place == 0) add(digit * 10);
      if (place == 1) add(digit);
      // The third decimal decides the rounding: 5 or more is at least half a cent.
      if (place == 2 && digit >= 5) add(1);
    }
  }
  if (!anyDigit) return Money();
  const Money magnitude = FromCents(cents);
  return negative ? -magnitude : magnitude;
}

}  // namespace velmora
