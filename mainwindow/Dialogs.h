// The main window's two small dialogs: the win-stop value and the banner text.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velmora {

// Auto Play asks for the win at which Auto Spin waits for the player.
class WinStop : public QDialog {
  Q_OBJECT
 public:
  explicit WinStop(QWidget* parent = nullptr);
  QString valueText() const;

  QLabel* Label1;
  QLabel* Label2;
  QLineEdit* Text1;
  QPushButton* Command1;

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
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override {}

 private:
  void confirm();
  QString custom_;
};

}  // namespace velmora
