// The game's number patterns, rounded on the decimal digits of the value rather than on its
// binary form, and the reading of a number from the start of a text.
#include "NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace velmora {

namespace {

// What a pattern asks for.
struct Pattern {
  QString prefix;      // text before the first digit ("$")
  QString suffix;      // text after the last digit ("%")
  int minInteger = 0;  // integer digits always shown (the 0s from the first 0 onward)
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouping = false;
  bool percent = false;
};

bool IsPlaceholder(QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#'); }

Pattern ParsePattern(const QString& text) {
  Pattern p;
  int first = -1;
  int last = -1;
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (IsPlaceholder(c) || c == QLatin1Char('.') || (c == QLatin1Char(',') && first >= 0)) {
      if (first < 0) first = i;
      last = i;
    }
  }
  if (first < 0) {
    p.prefix = text;
    p.percent = text.contains(QLatin1Char('%'));
    return p;
  }
  p.prefix = text.left(first);
  p.suffix = text.mid(last + 1);
  p.percent = text.contains(QLatin1Char('%'));
  bool inDecimals = false;
  bool zeroSeen = false;
  for (int i = first; i <= last; ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('.')) {
      inDecimals = true;
    } else if (c == QLatin1Char(',')) {
      if (!inDecimals) p.grouping = true;
    } else if (inDecimals) {
      ++p.maxDecimals;
      if (c == QLatin1Char('0') && p.minDecimals == p.maxDecimals - 1) ++p.minDecimals;
    } else {
      if (c == QLatin1Char('0')) zeroSeen = true;
      if (zeroSeen) ++p.minInteger;
    }
  }
  return p;
}

// A value as decimal digits: value = 0.digits x 10^pointPos, no leading zeros in digits.
struct Decimal {
  std::string digits;
  int pointPos = 0;
};

// The decimal digits the value stands for. A value that is exactly a single-precision number
// is taken to two places beyond what the pattern shows, rounded from its
// exact binary value, so 2.675f reads 2.6750 (and rounds to 2.68) while every digit a large
// amount really holds stays (2226767.25f keeps its .25). Other values take fifteen significant
// digits, which hides the noise of double arithmetic.
Decimal ToDecimal(double magnitude, int decimalsShown) {
  Decimal d;
  if (!std::isfinite(magnitude) || magnitude == 0.0) return d;
  char buffer[400];
  const auto single = static_cast<float>(magnitude);
  if (std::isfinite(single) && static_cast<double>(single) == magnitude) {
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::fixed, decimalsShown + 2);
    const std::string text(buffer, result.ptr);
    const auto point = text.find('.');
    d.pointPos = static_cast<int>(point == std::string::npos ? text.size() : point);
    for (char c : text) {
      if (c != '.') d.digits.push_back(c);
    }
    size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
    d.digits.erase(0, lead);
    d.pointPos -= static_cast<int>(lead);
  } else {
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    const std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    for (char c : text.substr(0, e)) {
      if (c != '.') d.digits.push_back(c);
    }
    d.pointPos = std::stoi(text.substr(e + 1)) + 1;
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.pointPos = 0;
  return d;
}

// Rounds half away from zero to `decimals` places (the digits are the magnitude).
void RoundTo(Decimal& d, int decimals) {
  const int keep = d.pointPos + decimals;
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
      d.digits[static_cast<size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.digits[static_cast<size_t>(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.pointPos;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.pointPos = 0;
}

// The decimal digits of a whole number, with the point `decimals` places from the right.
Decimal FromDigits(std::string digits, int decimals) {
  Decimal d;
  d.digits = std::move(digits);
  d.pointPos = static_cast<int>(d.digits.size()) - decimals;
  size_t lead = 0;
  while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
  d.digits.erase(0, lead);
  d.pointPos -= static_cast<int>(lead);
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.pointPos = 0;
  return d;
}

// Lays out a magnitude's digits in the pattern, rounding them half away from zero to its
// decimals (a percent pattern's value is already in hundreds).
QString LayOut(Decimal d, bool negative, const Pattern& p) {
  RoundTo(d, p.maxDecimals);

  const int length = static_cast<int>(d.digits.size());
  auto digitAt = [&](int position) {  // position 0 is the first digit after the point's left
    return position >= 0 && position < length ? d.digits[static_cast<size_t>(position)] : '0';
  };

  std::string whole;
  for (int i = 0; i < d.pointPos; ++i) whole.push_back(digitAt(i));
  const size_t firstSignificant = whole.find_first_not_of('0');
  whole = firstSignificant == std::string::npos ? std::string() : whole.substr(firstSignificant);
  if (static_cast<int>(whole.size()) < p.minInteger) {
    whole.insert(0, static_cast<size_t>(p.minInteger) - whole.size(), '0');
  }
  if (p.grouping) {
    for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) {
      whole.insert(static_cast<size_t>(i), 1, ',');
    }
  }

  std::string fraction;
  for (int i = 0; i < p.maxDecimals; ++i) fraction.push_back(digitAt(d.pointPos + i));
  while (static_cast<int>(fraction.size()) > p.minDecimals && fraction.back() == '0') {
    fraction.pop_back();
  }

  QString out;
  // A value that rounds to nothing shows no sign.
  if (negative && !d.digits.empty()) out += QLatin1Char('-');
  out += p.prefix;
  out += QString::fromLatin1(whole.data(), static_cast<qsizetype>(whole.size()));
  if (p.maxDecimals > 0 && !fraction.empty()) {
    out += QLatin1Char('.');
    out += QString::fromLatin1(fraction.data(), static_cast<qsizetype>(fraction.size()));
  }
  out += p.suffix;
  return out;
}

uint64_t MagnitudeOf(int64_t value) {
  return value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

}  // namespace

QString FormatNumber(double value, const QString& pattern) {
  const Pattern p = ParsePattern(pattern);
  Decimal d = ToDecimal(std::fabs(value), p.maxDecimals + (p.percent ? 2 : 0));
  if (p.percent && !d.digits.empty()) d.pointPos += 2;
  return LayOut(d, value < 0, p);
}

QString FormatNumber(Money amount, const QString& pattern) {
  const Pattern p = ParsePattern(pattern);
  Decimal d = FromDigits(std::to_string(MagnitudeOf(amount.Cents())), 2);
  if (p.percent && !d.digits.empty()) d.pointPos += 2;
  return LayOut(d, amount.Cents() < 0, p);
}

QString FormatRatio(Money part, Money whole, const QString& pattern) {
  const Pattern p = ParsePattern(pattern);
  if (whole.Cents() == 0) return LayOut(Decimal{}, false, p);
  // The quotient to the decimals shown (a percent's two more), rounded half away from zero on
  // the exact remainder. Amounts stay below 10^18 cents, so the scaled part fits in 128 bits
  // for any pattern of up to 18 decimals.
  const int decimals = std::min(p.maxDecimals + (p.percent ? 2 : 0), 18);
  __extension__ using Wide = unsigned __int128;
  Wide scaled = MagnitudeOf(part.Cents());
  for (int i = 0; i < decimals; ++i) scaled *= 10;
  const Wide divisor = MagnitudeOf(whole.Cents());
  Wide quotient = scaled / divisor;
  if (2 * (scaled % divisor) >= divisor) ++quotient;
  std::string digits;
  for (Wide q = quotient; q > 0; q /= 10) digits.insert(digits.begin(), char('0' + int(q % 10)));
  Decimal d = FromDigits(std::move(digits), decimals);
  if (p.percent && !d.digits.empty()) d.pointPos += 2;
  const bool negative = (part.Cents() < 0) != (whole.Cents() < 0);
  return LayOut(d, negative, p);
}

double LeadingNumber(const QString& text) {
  int i = 0;
  const int n = static_cast<int>(text.size());
  while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
  const int start = i;
  if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) ++i;
  const int digitsStart = i;
  while (i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) ++i;
  bool anyDigit = i > digitsStart;
  if (i < n && text[i] == QLatin1Char('.')) {
    const int afterPoint = ++i;
    while (i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) ++i;
    anyDigit = anyDigit || i > afterPoint;
  }
  if (!anyDigit) return 0.0;
  bool ok = false;
  // QString::toDouble reads with a period whatever the locale.
  const double number = text.mid(start, i - start).toDouble(&ok);
  return ok && std::isfinite(number) ? number : 0.0;
}

}  // namespace velmora
