// A spin's symbols and pays in words.
#include "SpokenSpin.h"

#include <QCoreApplication>

#include "Procedures.h"
#include "platform/NumberFormat.h"

namespace velmora {

namespace {

// Looks the text up at run time in the "SpokenSpin" context. Callers wrap their literals in
// QT_TRANSLATE_NOOP with the same context, so that Qt's string extraction finds them.
QString Tr(const char* text) { return QCoreApplication::translate("SpokenSpin", text); }

}  // namespace

QString SpokenAmount(Money amount) { return FormatNumber(amount, QStringLiteral("$#,###,##0.00")); }

// `line` counts from 0 but is spoken from 1, and it indexes the table unchecked, so it must be
// below kLines.
QString SpokenLine(const SpinRecord& spin, int line) {
  QStringList names;
  for (int wheel : kPayLineWheels[line])
    names << SymbolName(spin.symbols[static_cast<size_t>(wheel)]);
  return Tr(QT_TRANSLATE_NOOP("SpokenSpin", "Line %1: %2"))
      .arg(line + 1)
      .arg(names.join(QStringLiteral(", ")));
}

QString SpokenLinePay(const SpinRecord& spin, int line) {
  const Money won = spin.lineWins[static_cast<size_t>(line)];
  if (won <= Money()) return Tr(QT_TRANSLATE_NOOP("SpokenSpin", "Line %1: no win")).arg(line + 1);
  // Both values go in with one arg call, so a percent sign in the first is not taken for a
  // placeholder.
  return Tr(QT_TRANSLATE_NOOP("SpokenSpin", "%1: %2"))
      .arg(SpokenLine(spin, line), SpokenAmount(won));
}

QString SpokenWheels(const SpinRecord& spin) {
  QStringList rows;
  for (int row = 0; row < 3; ++row) rows << SpokenLine(spin, row) + QLatin1Char('.');
  return rows.join(QLatin1Char(' '));
}

QStringList SpokenPays(const SpinRecord& spin) {
  QStringList pays;
  for (int line = 0; line < kLines; ++line) {
    if (spin.lineWins[static_cast<size_t>(line)] > Money()) pays << SpokenLinePay(spin, line);
  }
  // Captions stay untranslated here and are looked up in the loop, in the language then in use.
  const struct {
    const char* caption;
    Money amount;
  } bonuses[] = {{QT_TRANSLATE_NOOP("SpokenSpin", "Sevens"), spin.sevens + spin.rollSevens},
                 {QT_TRANSLATE_NOOP("SpokenSpin", "All Fruit"), spin.allFruit},
                 {QT_TRANSLATE_NOOP("SpokenSpin", "Bell Pool"), spin.pool}};
  for (const auto& bonus : bonuses) {
    if (bonus.amount > Money())
      pays << Tr(QT_TRANSLATE_NOOP("SpokenSpin", "%1: %2"))
                  .arg(Tr(bonus.caption), SpokenAmount(bonus.amount));
  }
  return pays;
}

QString SpokenOutcome(const SpinRecord& spin) {
  if (spin.win <= Money())
    return Tr(QT_TRANSLATE_NOOP("SpokenSpin", "No win.")) + QLatin1Char(' ') + SpokenWheels(spin);
  QString outcome = Tr(QT_TRANSLATE_NOOP("SpokenSpin", "Won %1.")).arg(SpokenAmount(spin.win));
  for (const QString& pay : SpokenPays(spin)) outcome += QLatin1Char(' ') + pay + QLatin1Char('.');
  return outcome;
}

}  // namespace velmora
