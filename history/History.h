// The Game History window: the last ten spin sequences, one at a time, drawn in the machine's
// look: the paid spin's screen with its winning lines, its pays item by item, the free rolls
// as small screens and the card game as a row of small cards.
#pragma once

#include <QDialog>
#include <QPoint>

#include "drawing/Drawing.h"
#include "drawing/PrintedText.h"
#include "platform/Money.h"
#include "surface/Surface.h"

class QLabel;
class QScrollArea;
class QPushButton;

namespace velmora {

struct ShownGame;
struct SequenceRecord;
class SpokenText;

// The rolls and card games of the record shown, below its summary: the part that scrolls.
class HistorySections : public QWidget {
  Q_OBJECT
 public:
  HistorySections(const Surface& surface, QWidget* parent);
  // The first row of the record it shows (counted at 100 %).
  void setTop(int top) { top_ = top; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Surface& surface_;
  int top_ = 0;
};

class History : public QDialog {
  Q_OBJECT
 public:
  explicit History(ShownGame& game, QWidget* parent = nullptr);

  // The sequence shown: 0 the newest.
  int shown() const { return shown_; }
  int count() const;
  void showRecord(int index);
  void showPrevious();  // an older one
  void showNext();      // a newer one

  const Surface& surface() const { return surface_; }
  const TextLog& printed() const { return printed_; }

  // Where the paid spin's screen puts wheel w's 32-pixel symbol (its top-left corner), and the
  // centre of that cell, which the pay lines join.
  static QPoint CellOf(int wheel);
  static QPoint CellCentreOf(int wheel);

  QPushButton* Command1;  // Previous
  QPushButton* Command2;  // Next
  QPushButton* Command3;  // OK
  QLabel* Label1;         // "1 of 10"
  QScrollArea* scroll() const { return scroll_; }
  // The record shown, as a text a screen reader reads, over the place it is drawn.
  const SpokenText* spokenRecord() const { return spokenRecord_; }

  static constexpr int kClientWidth = 600;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Draws the record into the surface and sizes the window to it; returns the height used.
  int drawRecord(const SequenceRecord& record);
  // A sequence the game includes whose record was lost between the two files' commits.
  int drawNotKept(const SequenceRecord& r);
  int drawEmpty();
  void layOut(int contentHeight);
  // Pieces of text in one line with a drawn arrow between each two.
  void printWithArrows(int x, int y, int color, const QStringList& pieces);
  void drawDigits(int x, int y, Money value, const QString& pattern, ZeroStyle zeroStyle);

  ShownGame& game_;
  Surface surface_;
  Surface smallSymbols_;  // the 32-pixel symbols at half size, same layout
  TextLog printed_;
  int shown_ = 0;
  int summaryHeight_ = 0;  // the rows above the part that scrolls
  QScrollArea* scroll_ = nullptr;
  HistorySections* sections_ = nullptr;
  SpokenText* spokenRecord_ = nullptr;
};

// File > Game History: the window, modally.
void ShowHistory(ShownGame& game, QWidget* parent);

}  // namespace velmora
