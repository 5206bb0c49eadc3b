// The about box: caption, title line and its font rule, the panel's three texts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

#include "engine/Game.h"
#include "infowindows/About.h"
#include "infowindows/InfoWindows.h"
#include "support/ModalDriver.h"

namespace velmora {
namespace {

// Each test takes its own copy of this state, so changing the name or version in one test leaves
// the others alone. The expectations below are worked out from these texts: name, a space and
// version give the title line "Velmora v4.6", and the blurb is what the panel must show first.
GameState VelmoraState() {
  GameState state;
  state.ProgramName = QStringLiteral("Velmora");
  state.ProgramVersion = QStringLiteral("v4.6");
  state.ProgramBlurb =
      QStringLiteral("Velmora is not your grandmother's slot machine!\r\nNine wheels.");
  state.GameInfo.ShortTitle = QStringLiteral("Velmora");  // blank-padded to 30
  return state;
}

// One flat colour, so the single pixel sampled at (16, 16) is enough to tell this icon from a
// default one or an empty label.
QIcon RedIcon() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::red);
  return QIcon(pixmap);
}

TEST(About, CaptionTitleLineAndIcons) {
  const GameState state = VelmoraState();
  About about(state, RedIcon());
  EXPECT_EQ(about.windowTitle(), "About Velmora");
  EXPECT_EQ(about.label1[0]->text(), "Velmora v4.6");
  // Pixel sizes are points at 96 dots per inch: 12 x 96 / 72 = 16. The smaller 8 points give
  // 10.67, which is the 11 expected in the next test.
  EXPECT_EQ(about.label1[0]->font().pixelSize(), 16);  // 12 points
  EXPECT_TRUE(about.label1[0]->font().bold());
  for (QLabel* icon : about.AboutIcon) {
    ASSERT_FALSE(icon->pixmap().isNull());
    EXPECT_EQ(icon->pixmap().toImage().pixelColor(16, 16), QColor(Qt::red));
  }
  EXPECT_TRUE(about.Text1->isReadOnly());
  EXPECT_EQ(about.Text1->palette().color(QPalette::Base), QColor(0, 128, 128));
  EXPECT_EQ(about.Text1->palette().color(QPalette::Text), QColor(Qt::white));
  EXPECT_TRUE(about.Command2[3]->isDefault());
  // Both frames lie whole inside the window.
  EXPECT_TRUE(about.rect().contains(about.Frame1->geometry()));
  EXPECT_TRUE(about.rect().contains(about.Frame2->geometry()));
}

// The length that counts is name, one space and version together. 17 letters + 1 + 2 = 20 keeps
// the large font, and 18 + 1 + 2 = 21 drops to the small one, so the two middle cases pin both
// sides of the limit. The last case is over 20 with its blanks but 12 without them.
TEST(About, LongTitleLineDropsTo8Points) {
  struct Case {
    const char* name;
    const char* version;
    int pixels;
  } cases[] = {
      {"Velmora", "v4.6", 16},
      {"ABCDEFGHIJKLMNOPQ", "v4", 16},              // 20 characters
      {"ABCDEFGHIJKLMNOPQR", "v4", 11},             // 21 characters
      {"Velmora", "v4.6                    ", 16},  // trailing blanks do not count
  };
  for (const Case& c : cases) {
    GameState state = VelmoraState();
    state.ProgramName = QString::fromLatin1(c.name);
    state.ProgramVersion = QString::fromLatin1(c.version);
    About about(state, QIcon());
    EXPECT_EQ(about.label1[0]->font().pixelSize(), c.pixels) << c.name << " " << c.version;
  }
}

TEST(About, ProgramBringsTheDescriptionBack) {
  const GameState state = VelmoraState();
  About about(state, QIcon());
  const QString blurb =
      QStringLiteral("Velmora is not your grandmother's slot machine!\nNine wheels.");
  EXPECT_EQ(about.Text1->toPlainText(), blurb);  // CR LF became a plain line break

  // Each of the other two buttons is followed by Command2[0], so the way back to the blurb is
  // tried from both texts. Only fragments of the contact text are compared, which lets its details
  // change without breaking the test.
  about.Command2[1]->click();
  const QString company = about.Text1->toPlainText();
  EXPECT_TRUE(company.contains("(555) 555-")) << company.toStdString();
  EXPECT_TRUE(company.contains("@example.com")) << company.toStdString();
  EXPECT_GE(company.count('\n'), 5);
  EXPECT_FALSE(company.contains('\r'));
  about.Command2[0]->click();
  EXPECT_EQ(about.Text1->toPlainText(), blurb);

  about.Command2[2]->click();
  EXPECT_TRUE(about.Text1->toPlainText().contains("\n\n     www.velmora.example.com"));
  about.Command2[0]->click();
  EXPECT_EQ(about.Text1->toPlainText(), blurb);
}

TEST(About, ShowAboutOpensModallyAndOnlyOkCloses) {
  Game game;
  game.state = VelmoraState();
  QString title;
  bool clicked = false;
  bool openAfterEscape = false;
  // The handler has to be set up before ShowAbout, because it acts on the dialog while that call
  // is still running. It stores what it sees in locals that are checked after the call returns.
  testing::WhenModal([&](QWidget* dialog) {
    title = dialog->windowTitle();
    // Without a control box the window has no Cancel: Escape leaves it open.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(dialog, &escape);
    // Read before OK is clicked, since the click closes the dialog and would hide whether Escape
    // had done so already.
    openAfterEscape = dialog->isVisible();
    clicked = testing::ClickButton(dialog, "OK");
  });
  ShowAbout(game, nullptr, RedIcon());
  EXPECT_EQ(title, "About Velmora");
  EXPECT_TRUE(openAfterEscape);
  EXPECT_TRUE(clicked);
}

}  // namespace
}  // namespace velmora
