// The about box: layout, the title line's font rule and the panel's three texts.
#include "About.h"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "engine/GameState.h"
#include "surface/Surface.h"
#include "windowkit/DialogButtons.h"
#include "windowkit/WindowPalette.h"
#include "windowkit/WindowPlacement.h"

namespace velmora {

QString About::CompanyText(const QString& newLine) {
  const QString indent(5, QLatin1Char(' '));
  const QStringList lines = {
      QStringLiteral("Velmora Games"),
      tr("Customer Service"),
      QStringLiteral("1200 Nowhere Parkway, Suite 7"),
      QStringLiteral("Fictionville, ZZ 00000"),
      QString(),
      tr("Telephone:  %1").arg(QStringLiteral("(555) 555-0147")),
      tr("Fax:  %1").arg(QStringLiteral("(555) 555-0148")),
      QString(),
      tr("Electronic mail:"),
      indent + tr("Support:  %1").arg(QStringLiteral("velmora@example.com")),
      indent + tr("Orders:  %1").arg(QStringLiteral("orders@example.org")),
  };
  return lines.join(newLine);
}

QString About::InternetText(const QString& newLine) {
  return tr("Visit the Velmora Games web site for the latest versions of all of our programs, "
            "new games and free updates:") +
         newLine + newLine + QStringLiteral("     www.velmora.example.com");
}

About::About(const GameState& state, const QIcon& icon, QWidget* parent)
    : QDialog(parent, DialogFlags(CloseBox::Without)),
      blurb_(state.ProgramBlurb),
      newLine_(state.NewLine) {
  setWindowTitle(tr("About %1").arg(state.GameInfo.ShortTitle.trimmed()));
  // Outer 6540 x 4695 twips leaves a client of 430 x 288 pixels, but the frames reach 433 by
  // 305; the client grows to hold them with the same 8-pixel margin they keep at the left.
  setFixedSize(TwipsToNearestPixels(4920) + TwipsToNearestPixels(1575) + 8,
               TwipsToNearestPixels(120) + TwipsToNearestPixels(4455) + 8);

  Frame1 = new QGroupBox(this);
  Frame1->setGeometry(TwipsRectToNearestPixels(120, 120, 4695, 4455));
  for (int i = 0; i < 2; ++i) {
    auto* image = new QLabel(Frame1);
    image->setGeometry(TwipsRectToNearestPixels(i == 0 ? 120 : 4080, 240, 480, 480));
    image->setPixmap(icon.pixmap(TwipsToNearestPixels(480), TwipsToNearestPixels(480)));
    AboutIcon[static_cast<size_t>(i)] = image;
  }

  label1[0] = new QLabel(Frame1);
  label1[0]->setGeometry(TwipsRectToNearestPixels(600, 240, 3495, 375));
  label1[0]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label1[0]->setText(state.ProgramName + QLatin1Char(' ') + state.ProgramVersion);
  // A long title line would not fit between the icons at 12 points.
  label1[0]->setFont(SansSerifFont(label1[0]->text().trimmed().size() > 20 ? 8 : 12, true));

  Text1 = new QPlainTextEdit(Frame1);
  Text1->setGeometry(TwipsRectToNearestPixels(120, 960, 4455, 3375));
  Text1->setReadOnly(true);
  // The panel's name for a screen reader; its text is what the buttons choose.
  Text1->setAccessibleName(tr("About"));
  Text1->setFont(SansSerifFont(9.75));
  Text1->setPalette(PaletteWith(
      Text1->palette(), {{QPalette::Base, QColor(0, 128, 128)}, {QPalette::Text, Qt::white}}));

  Frame2 = new QGroupBox(this);
  Frame2->setGeometry(TwipsRectToNearestPixels(4920, 120, 1575, 4455));
  const QString captions[] = {tr("&Program"), tr("&Company"), tr("&Internet"), tr("&OK")};
  for (int i = 0; i < 4; ++i) {
    auto* button = new QPushButton(captions[i], Frame2);
    button->setGeometry(TwipsRectToNearestPixels(120, 480 + 960 * i, 1335, 735));
    button->setFont(SansSerifFont(9.75));
    connect(button, &QPushButton::clicked, this, [this, i]() { Command2Click(i); });
    Command2[static_cast<size_t>(i)] = button;
  }
  Command2[3]->setDefault(true);
  Command2[3]->setFocus();

  showPanelText(blurb_);
  CentreOnScreen(this);
}

void About::Command2Click(int index) {
  switch (index) {
    case 0:
      showPanelText(blurb_);
      break;
    case 1:
      showPanelText(CompanyText(newLine_));
      break;
    case 2:
      showPanelText(InternetText(newLine_));
      break;
    default:
      accept();
      break;
  }
}

void About::showPanelText(const QString& text) {
  // The game breaks its lines with CR LF; the text box wants plain line feeds.
  QString plain = text;
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  Text1->setPlainText(plain);
}

}  // namespace velmora
