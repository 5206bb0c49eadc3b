// Help > Keyboard Shortcuts: every key of every window, listed from the table that binds them.
#pragma once

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace velmora {

class KeyboardShortcuts : public QDialog {
  Q_OBJECT
 public:
  explicit KeyboardShortcuts(QWidget* parent = nullptr);

  QTableWidget* Table1 = nullptr;   // window, keys, what they do: one row per table entry
  QPushButton* Command1 = nullptr;  // OK
};

}  // namespace velmora
