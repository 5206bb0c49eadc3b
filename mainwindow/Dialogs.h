// The main window's two small dialogs: the win-stop value and the banner text.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velmora {

// A yellow frame around the box or button that has the focus.
class FocusMark : public QWidget {
  Q_OBJECT
 public:
  explicit FocusMark(QWidget* parent);
  void surround(QWidget* target);
  static constexpr int kWidth = 2;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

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
  FocusMark* focusMark() const { return focusMark_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override {}  // no control box: only OK ends it

 private:
  FocusMark* focusMark_ = nullptr;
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

 private:
  void confirm();
  QString custom_;
};

}  // namespace velmora
