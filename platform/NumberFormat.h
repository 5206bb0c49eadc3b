// Numbers formatted with the game's fixed patterns ("$#,###,##0.00", "0000000.00", "###0.00%",
// ...): 0 a digit always shown, # a digit shown when significant, a comma asks for thousands
// separators, $ and % stand where they are (% multiplies by 100), a period always.
#pragma once

#include <QString>

#include "Money.h"

namespace velmora {

// Rounds half away from zero to the pattern's decimals; a negative value gets a minus sign in
// front of the whole text (so a loss reads -$12.50).
QString FormatNumber(double value, const QString& pattern);

// An amount to the pattern, from its cents: exact at any size, rounded half away from zero
// where the pattern shows fewer than two decimals.
QString FormatNumber(Money amount, const QString& pattern);

// The exact quotient part / whole to the pattern (a percent pattern shows it in hundreds),
// rounded half away from zero; nothing over nothing shows as zero.
QString FormatRatio(Money part, Money whole, const QString& pattern);

// The leading numeric part of a text: blanks skipped, optional sign, digits, optional period
// and digits; a text that starts with no number reads as 0.
double LeadingNumber(const QString& text);

}  // namespace velmora
