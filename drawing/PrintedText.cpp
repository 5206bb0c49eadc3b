// The print log of the results and chart windows.
#include "PrintedText.h"

#include "Drawing.h"
#include "surface/Surface.h"

namespace velmora {

// Entries are appended in print order and never replaced, so a second text at the same place adds
// a second entry until clear() is called.
void TextLog::print(Surface& target, int x, int y, int firstColor, int secondColor, int thirdColor,
                    const QString& text) {
  PrintShadowText(target, x, y, firstColor, secondColor, thirdColor, text);
  entries_.push_back(PrintedText{x, y, text, thirdColor, target.font().points, target.font().italic,
                                 target.textWidth(text)});
}

void TextLog::printRightAligned(Surface& target, int right, int y, int firstColor, int secondColor,
                                int thirdColor, const QString& text) {
  // With a width of 40 and `right` at 300 the text is printed and logged at x = 260, and the
  // entry's right() gives 300 again.
  print(target, right - target.textWidth(text), y, firstColor, secondColor, thirdColor, text);
}

const PrintedText* TextLog::at(int x, int y) const {
  for (const PrintedText& entry : entries_) {
    if (entry.x == x && entry.y == y) return &entry;
  }
  // A found entry's pointer holds only until the next print() or clear() changes the list.
  return nullptr;
}

}  // namespace velmora
