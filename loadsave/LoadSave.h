// File > Load and File > Save: the dialog of the ten saved-game slots.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace velmora {

struct Game;

// index 0 Load, 1 Save. After a load (cancelled or not) the machine is redrawn.
void LoadSaveCommand(Game& game, int index, QWidget* parent);

// The ten slot buttons captioned with the slots' names. The caption is the mode: "Save a Game"
// asks for a name and saves into the clicked slot, anything else loads the clicked slot (the
// caller does the loading once the dialog has closed, from SaveSlot).
class LoadSave : public QDialog {
  Q_OBJECT

 public:
  // Creating the dialog is its Load: the slot names are read from the game file, ChosenSlot
  // and SaveSlot are cleared and the dialog is centred on the screen.
  LoadSave(Game& game, const QString& caption, QWidget* parent = nullptr);

  bool IsSaveMode() const;

  void Command1Click(int index);  // a slot button
  void Command2Click();           // Cancel
  void Command3Click();           // OK
  void Text1GotFocus();

  QLabel* Label1 = nullptr;
  QLineEdit* Text1 = nullptr;
  std::array<QPushButton*, 10> Command1{};
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;

  // The slot picked in Save mode, -1 until a slot button is clicked.
  int16_t ChosenSlot = -1;

 private:
  Game& game_;
};

}  // namespace velmora
