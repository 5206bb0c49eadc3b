// The win-stop dialog and the banner text dialog.
#include "Dialogs.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "Banner.h"
#include "engine/GameState.h"
#include "surface/Surface.h"
#include "windowkit/DialogButtons.h"
#include "windowkit/WindowPalette.h"
#include "windowkit/WindowPlacement.h"

namespace velmora {

namespace {

void SetTextColour(QWidget* w, QColor colour) {
  w->setPalette(
      PaletteWith(w->palette(), {{QPalette::WindowText, colour}, {QPalette::Text, colour}}));
}

const Qt::WindowFlags kNoControlBox = DialogFlags(CloseBox::Without);

}  // namespace

WinStop::WinStop(QWidget* parent) : QDialog(parent, kNoControlBox) {
  setWindowTitle(tr("Win Stop Value"));
  // Two rows under the win-stop box hold Auto Spin's limits.
  setFixedSize(393, 244);
  setAutoFillBackground(true);
  setPalette(PaletteWith(palette(), {{QPalette::Window, QColor(0, 0, 128)}}));
  setFont(SansSerifFont(8.25, true));

  Label1 = new QLabel(this);
  Label1->setText(
      tr("If you would like the game to pause when you win over a certain amount on a spin, then "
         "fill in that value below.  For example:  if you would like the game to pause when you "
         "win $1,000 or more on a spin, then fill in 1000 below.  If you do not want the game to "
         "pause no matter how much you win, then enter 0 below."));
  Label1->setWordWrap(true);
  Label1->setGeometry(16, 12, 361, 96);
  SetTextColour(Label1, Qt::white);

  Label2 = new QLabel(tr("Win Stop Value:"), this);
  Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label2->setGeometry(16, 120, 177, 22);
  Label2->setFont(SansSerifFont(9.75, true));
  SetTextColour(Label2, QColor(255, 255, 0));

  Text1 = new QLineEdit(QStringLiteral("0"), this);
  Text1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Text1->setFrame(false);
  Text1->setGeometry(201, 120, 97, 22);
  Text1->setFont(SansSerifFont(9.75, true));

  // The limit rows in the win-stop row's style: a yellow caption, a borderless box.
  auto limitRow = [this](int y, const QString& caption, const QString& value, QLabel*& label,
                         QLineEdit*& box) {
    label = new QLabel(caption, this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(16, y, 177, 22);
    label->setFont(SansSerifFont(9.75, true));
    SetTextColour(label, QColor(255, 255, 0));
    box = new QLineEdit(value, this);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFrame(false);
    box->setGeometry(201, y, 97, 22);
    box->setFont(SansSerifFont(9.75, true));
    connect(box, &QLineEdit::returnPressed, this, [this] { accept(); });
  };
  limitRow(152, tr("Loss Limit:"), QStringLiteral("0"), Label3, Text2);
  limitRow(184, tr("Spins:"), QString::number(kAutoSpinLimit), Label4, Text3);
  // Each caption names its box for a screen reader.
  Label2->setBuddy(Text1);
  Label3->setBuddy(Text2);
  Label4->setBuddy(Text3);

  Command1 = new QPushButton(tr("&OK"), this);
  Command1->setGeometry(306, 116, 71, 30);
  Command1->setDefault(true);
  Command1->setAutoDefault(true);
  connect(Command1, &QPushButton::clicked, this, [this] { accept(); });
  connect(Text1, &QLineEdit::returnPressed, this, [this] { accept(); });
  // The boxes from the top down, then OK: the order they stand in on the screen's column.
  setTabOrder(Text1, Text2);
  setTabOrder(Text2, Text3);
  setTabOrder(Text3, Command1);

  // Where the focus is, on the navy ground: a yellow frame around that box or button (the
  // button's own focus mark looks like its default frame, and the boxes have no frame).
  focusMark_ = new FocusMark(this);
  for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2),
                     static_cast<QWidget*>(Text3), static_cast<QWidget*>(Command1)})
    w->installEventFilter(this);
}

bool WinStop::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) focusMark_->surround(static_cast<QWidget*>(watched));
  return QDialog::eventFilter(watched, event);
}

FocusMark::FocusMark(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void FocusMark::surround(QWidget* target) {
  setGeometry(target->geometry().adjusted(-kWidth - 1, -kWidth - 1, kWidth + 1, kWidth + 1));
  stackUnder(target);
  show();
}

void FocusMark::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 0));
  const QRect r = rect();
  painter.drawRect(0, 0, r.width(), kWidth);
  painter.drawRect(0, r.height() - kWidth, r.width(), kWidth);
  painter.drawRect(0, 0, kWidth, r.height());
  painter.drawRect(r.width() - kWidth, 0, kWidth, r.height());
}

QString WinStop::valueText() const { return Text1->text(); }

void WinStop::setLimits(const QString& lossLimit, const QString& spins) {
  Text2->setText(lossLimit);
  Text3->setText(spins);
}

QString WinStop::lossLimitText() const { return Text2->text(); }
QString WinStop::spinsText() const { return Text3->text(); }

void WinStop::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnScreen(this);
  Text1->setFocus();
  // Typing replaces the value: the whole (trimmed) text is selected when the box gets focus.
  QTimer::singleShot(0, Text1, [this] {
    Text1->setSelection(0, static_cast<int>(Text1->text().trimmed().size()));
  });
}

CustomBanner::CustomBanner(const QString& bannerText, QWidget* parent)
    : QDialog(parent, kNoControlBox) {
  setWindowTitle(tr("Change the Banner Text"));
  // Outer 491 x 150 leaves a client of 485 x 125, but the OK button ends 145 pixels down: the
  // client grows to hold it with a margin.
  setFixedSize(ClientOfOuter(491, 150).width(), 152);
  setFont(SansSerifFont(8.25, true));

  Text1 = new QPlainTextEdit(this);
  Text1->setGeometry(16, 8, 457, 97);
  Text1->setFont(SansSerifFont(12, false));
  // A multi-line box: Enter starts a new line, which the stored text turns into a blank. OK
  // (or its Alt+O) ends the dialog.
  Text1->setPlainText(bannerText);
  Text1->setTabChangesFocus(true);
  Text1->setAccessibleName(tr("Banner Text"));

  Command1 = new QPushButton(tr("&OK"), this);
  Command1->setGeometry(96, 112, 297, 33);
  Command1->setFont(SansSerifFont(12, true));
  Command1->setDefault(true);
  connect(Command1, &QPushButton::clicked, this, [this] { confirm(); });
  QTimer::singleShot(0, this, [this] { CentreOnScreen(this); });
}

void CustomBanner::confirm() {
  QString typed = Text1->toPlainText();
  typed.replace(QLatin1Char('\n'), QLatin1Char(' '));
  custom_ = CustomBannerFromTyped(typed);
  accept();
}

}  // namespace velmora
