// What the results and chart windows print: each shadow text with where it stands, so the
// figures a window shows can be read back without reading pixels.
#pragma once

#include <QString>
#include <vector>

namespace velmora {

class Surface;

// One text printed by PrintShadowText: its upper left corner, its face colour, the font size
// it was printed in and its printed width in that font.
struct PrintedText {
  int x = 0;
  int y = 0;
  QString text;
  int faceColor = 0;
  double points = 0;
  bool italic = false;
  int width = 0;
  int right() const { return x + width; }
};

// Prints with PrintShadowText in the surface's current font and keeps a note of it.
class TextLog {
 public:
  void clear() { entries_.clear(); }
  void print(Surface& target, int x, int y, int firstColor, int secondColor, int thirdColor,
             const QString& text);
  // The text's left edge at `right` minus its printed width, so that columns of values of
  // different lengths end at the same place.
  void printRightAligned(Surface& target, int right, int y, int firstColor, int secondColor,
                         int thirdColor, const QString& text);
  const std::vector<PrintedText>& entries() const { return entries_; }
  // The first entry printed at (x, y), or null.
  const PrintedText* at(int x, int y) const;

 private:
  std::vector<PrintedText> entries_;
};

}  // namespace velmora
