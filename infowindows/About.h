// The about box: the program's name and version between two copies of its icon, a text panel
// that switches between the description and the maker's contact details, and OK.
#pragma once

#include <QDialog>
#include <array>

class QGroupBox;
class QIcon;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace velmora {

struct GameState;

class About : public QDialog {
  Q_OBJECT
 public:
  About(const GameState& state, const QIcon& icon, QWidget* parent = nullptr);

  // The panel texts behind the Company and Internet buttons, with `newLine` as line break.
  static QString CompanyText(const QString& newLine);
  static QString InternetText(const QString& newLine);

  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  std::array<QLabel*, 2> AboutIcon{};
  std::array<QLabel*, 1> label1{};  // the title line
  QPlainTextEdit* Text1 = nullptr;
  std::array<QPushButton*, 4> Command2{};  // Program, Company, Internet, OK

 protected:
  void reject() override {}  // no control box: only OK ends it

 private:
  void Command2Click(int index);
  void showPanelText(const QString& text);

  QString blurb_;
  QString newLine_;
};

}  // namespace velmora
