// The reel strips of the three reel modes, the kind of strip each wheel column takes in a reel
// mode, and the pay tables.
#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <iterator>

#include "GameWindow.h"
#include "Procedures.h"

namespace velmora {

namespace {

// Each strip is written as 40 digits, two per position, position 0 first, in the pieces the
// machine's strip sheet lists them. The three normal strips come first, then the one strip the
// Cherry Rolls put on every wheel and the one of the Bar Rolls.
const QString kStripTexts[kStripKinds] = {
    QStringLiteral("07020409010603") + QStringLiteral("0700050704060304") +
        QStringLiteral("0109030506"),
    QStringLiteral("07020409010603") + QStringLiteral("0700050702060905") +
        QStringLiteral("0403090206"),
    QStringLiteral("07020409010603") + QStringLiteral("0700050704050607") +
        QStringLiteral("0911050406"),
    QStringLiteral("1209120912") + QStringLiteral("0912091210") + QStringLiteral("1209120912") +
        QStringLiteral("0912091209"),
    QStringLiteral("1203120112") + QStringLiteral("0212031210") + QStringLiteral("1203120112") +
        QStringLiteral("0212031203"),
};

constexpr int16_t kLinePays[12] = {300, 150, 100, 50, 20, 15, 14, 12, 10, 10, 5, 2};
constexpr int16_t kScreenBonusPays[10] = {7, 10, 2, 5, 10, 25, 50, 100, 200, 20};
constexpr int16_t kCherryRollPays[4] = {50, 20, 10, 5};
constexpr int16_t kBarRollPays[5] = {50, 40, 20, 10, 5};

using StripCodes = std::array<int16_t, kStripPositions>;

// The symbol codes of every strip, decoded from its text once.
const std::array<StripCodes, kStripKinds>& DecodedStrips() {
  static const std::array<StripCodes, kStripKinds> decoded = [] {
    std::array<StripCodes, kStripKinds> codes{};
    for (int kind = 0; kind < kStripKinds; ++kind) {
      for (int p = 0; p < kStripPositions; ++p) {
        codes[static_cast<size_t>(kind)][static_cast<size_t>(p)] =
            static_cast<int16_t>(kStripTexts[kind].mid(2 * p, 2).toInt());
      }
    }
    return codes;
  }();
  return decoded;
}

}  // namespace

int StripKindOf(int reelMode, int column) {
  switch (reelMode) {
    case kCherryRollReels:
      return 3;
    case kBarRollReels:
      return 4;
    default:
      return column >= 0 && column < 3 ? column : 0;
  }
}

QString StripText(int reelMode, int column) { return kStripTexts[StripKindOf(reelMode, column)]; }

QString SymbolName(int code) {
  static const char* const kNames[] = {
      QT_TRANSLATE_NOOP("Symbols", "Seven"),        QT_TRANSLATE_NOOP("Symbols", "Triple Bar"),
      QT_TRANSLATE_NOOP("Symbols", "Double Bar"),   QT_TRANSLATE_NOOP("Symbols", "Single Bar"),
      QT_TRANSLATE_NOOP("Symbols", "Watermelon"),   QT_TRANSLATE_NOOP("Symbols", "Bell"),
      QT_TRANSLATE_NOOP("Symbols", "Plum"),         QT_TRANSLATE_NOOP("Symbols", "Grapes"),
      QT_TRANSLATE_NOOP("Symbols", "Any Bar"),      QT_TRANSLATE_NOOP("Symbols", "Cherry"),
      QT_TRANSLATE_NOOP("Symbols", "Triple Seven"), QT_TRANSLATE_NOOP("Symbols", "Lemon"),
      QT_TRANSLATE_NOOP("Symbols", "Blank")};
  if (code < 0 || code >= static_cast<int>(std::size(kNames))) return QString();
  return QCoreApplication::translate("Symbols", kNames[code]);
}

void BuildReelStrips(Game& game) {
  GameState& s = game.state;
  for (int i = 0; i < 3; ++i) {
    const StripCodes& codes = DecodedStrips()[static_cast<size_t>(StripKindOf(s.ReelMode, i))];
    for (int p = 0; p < kStripPositions; ++p) s.ReelStrips[p][i] = codes[static_cast<size_t>(p)];
  }

  std::copy(std::begin(kLinePays), std::end(kLinePays), s.LinePays.begin());
  std::copy(std::begin(kScreenBonusPays), std::end(kScreenBonusPays), s.ScreenBonusPays.begin());
  std::copy(std::begin(kCherryRollPays), std::end(kCherryRollPays), s.CherryRollPays.begin());
  std::copy(std::begin(kBarRollPays), std::end(kBarRollPays), s.BarRollPays.begin());
  if (game.window != nullptr) game.window->ReelStripsBuilt();
}

}  // namespace velmora
