// The main window's two small dialogs: the win-stop value and the banner text.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velmora {

// Auto Play asks for the win at which Auto Spin waits for the player, and for the player's own
// limits on it: the loss at which it stops and how many spins it plays.
class WinStop : public QDialog {
  Q_OBJECT
 public:
  explicit WinStop(QWidget* parent = nullptr);
  QString valueText() const;
  // The two limit boxes, shown with the values the player last chose.
  void setLimits(const QString& lossLimit, const QString& spins);
  QString lossLimitText() const;
  QString spinsText() const;

  QLabel* Label1;
  QLabel* Label2;
  QLineEdit* Text1;
  QPushButton* Command1;
  QLabel* Label3;    // "Loss Limit:"
  QLineEdit* Text2;  // the loss limit in dollars
  QLabel* Label4;    // "Spins:"
  QLineEdit* Text3;  // the spin count

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override {}  // no control box: only OK ends it
};

// Options > Banner Text.
class CustomBanner : public QDialog {
  Q_OBJECT
 public:
  CustomBanner(const QString& bannerText, QWidget* parent = nullptr);
  // The confirmed text as stored: trimmed, followed by 20 blanks.
  QString customBannerText() const { return custom_; }

  QPlainTextEdit* Text1;
  QPushButton* Command1;

 protected:
  void reject() override {}

 private:
  void confirm();
  QString custom_;
};

}  // namespace velmora
