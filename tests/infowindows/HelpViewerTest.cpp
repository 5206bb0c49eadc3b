// The help viewer: opening at the contents page (ShowManual, F1), moving between pages, links
// that would leave the manual, and the manual's own links.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "infowindows/HelpViewer.h"
#include "infowindows/InfoWindows.h"
#include "support/ModalDriver.h"

namespace velmora {
namespace {

// The program's folder, not help/ itself: ShowManual, InstallHelpKey and openContents take this
// path, whereas ManualBrowser::setFolder further down is given the help folder directly.
const QString kAppPath = QStringLiteral(VELMORA_ASSETS_DIR);  // holds help/

// Compares by file name alone, so folder and fragment drop out: sub/deep.html gives deep.html, and
// index.html#top gives index.html.
QString PageShown(const QTextBrowser* browser) { return browser->source().fileName(); }

// sendEvent returns once the event has been handled, so callers can check the page on the very
// next line without running the event loop.
void SendF1(QWidget* target) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QApplication::sendEvent(target, &release);
}

class SharedViewer : public ::testing::Test {
 protected:
  // The shared viewer outlives a single test, so it is closed here even when an ASSERT ended the
  // test early. Instance() is tested for null because a test may fail before any viewer exists.
  void TearDown() override {
    if (HelpViewer* viewer = HelpViewer::Instance()) viewer->close();
  }
};

TEST_F(SharedViewer, ShowManualOpensTheOneViewerAtItsContentsPage) {
  ShowManual(kAppPath, nullptr);
  HelpViewer* viewer = HelpViewer::Instance();
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_EQ(PageShown(viewer->browser()), "index.html");
  EXPECT_EQ(viewer->windowTitle(), "Velmora Manual - Contents");

  // Leaves the contents page first; otherwise the second ShowManual would seem to work even if it
  // did nothing.
  viewer->browser()->setSource(QUrl("pays.html"));
  ASSERT_EQ(PageShown(viewer->browser()), "pays.html");
  ShowManual(kAppPath, nullptr);  // again: the same window, back at the contents page
  EXPECT_EQ(HelpViewer::Instance(), viewer);
  EXPECT_EQ(PageShown(viewer->browser()), "index.html");
}

TEST_F(SharedViewer, F1InAnyWindowOpensTheContentsPage) {
  // Installed in each F1 test so that either can run alone, which means it is called more than
  // once when they share a process.
  InstallHelpKey(kAppPath);
  QWidget window;
  window.show();
  SendF1(&window);
  HelpViewer* viewer = HelpViewer::Instance();
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_EQ(PageShown(viewer->browser()), "index.html");
  EXPECT_EQ(viewer->windowModality(), Qt::NonModal);  // beside the game, not over it

  viewer->browser()->setSource(QUrl("bank.html"));
  SendF1(viewer->browser());  // F1 in the viewer itself returns to the contents
  EXPECT_EQ(PageShown(viewer->browser()), "index.html");
}

TEST_F(SharedViewer, F1OverAModalDialogGivesAViewerThatTakesInput) {
  InstallHelpKey(kAppPath);
  QDialog dialog;
  bool shown = false;
  QWidget* topModal = nullptr;
  // This runs inside dialog.exec(), so the results go into locals for checking afterwards.
  // dialog.accept() is what ends exec(); without it the test would hang.
  testing::WhenModal([&](QWidget* modal) {
    SendF1(modal);
    HelpViewer* viewer = HelpViewer::Instance();
    shown = viewer && viewer->isVisible() && PageShown(viewer->browser()) == "index.html";
    // Has to be read while the viewer is still open, as closing it changes which modal widget is
    // active. Closing does not delete the viewer, so the pointer can still be compared with
    // Instance() after exec() returns.
    topModal = QApplication::activeModalWidget();
    if (viewer) viewer->close();
    dialog.accept();
  });
  dialog.exec();
  EXPECT_TRUE(shown);
  // The dialog does not block the viewer: the viewer is the window on top.
  EXPECT_EQ(topModal, HelpViewer::Instance());
  // Lets pending events run before the modality is checked, so the viewer has its chance to go
  // back to non-modal after closing.
  testing::Pump(20);
  EXPECT_EQ(HelpViewer::Instance()->windowModality(), Qt::NonModal);  // once closed again
}

// Each opening starts at the contents page with no history to go back to, and the viewer wears
// the icon of the window it was opened from, the game's.
TEST_F(SharedViewer, EachOpeningIsFreshAndWearsTheGamesIcon) {
  QWidget game;
  QImage picture(32, 32, QImage::Format_ARGB32);
  picture.fill(qRgb(200, 20, 20));
  game.setWindowIcon(QIcon(QPixmap::fromImage(picture)));
  game.show();
  ShowManual(kAppPath, &game);
  HelpViewer* viewer = HelpViewer::Instance();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->windowIcon().pixmap(32).toImage().pixel(16, 16), qRgb(200, 20, 20));
  // Two moves away from the contents page build up a history. The assertion that Back is enabled
  // proves there is something for the next opening to clear.
  viewer->browser()->setSource(QUrl("pays.html"));
  viewer->browser()->setSource(QUrl("bank.html"));
  ASSERT_TRUE(viewer->backAction()->isEnabled());
  viewer->close();

  ShowManual(kAppPath, &game);
  EXPECT_EQ(PageShown(viewer->browser()), "index.html");
  EXPECT_FALSE(viewer->backAction()->isEnabled());
  EXPECT_FALSE(viewer->browser()->isBackwardAvailable());
  EXPECT_FALSE(viewer->forwardAction()->isEnabled());
}

TEST(HelpViewer, BackForwardAndContents) {
  // A viewer of its own rather than the shared one, so no earlier test's history can affect Back
  // and Forward. The walk is index, playing, bets, back to playing, forward to bets, then
  // contents.
  HelpViewer viewer;
  viewer.openContents(kAppPath);
  ManualBrowser* browser = viewer.browser();
  EXPECT_FALSE(viewer.backAction()->isEnabled());
  browser->setSource(QUrl("playing.html"));
  browser->setSource(QUrl("bets.html"));
  EXPECT_EQ(viewer.windowTitle(), "Velmora Manual - Bets and Coin Values");
  ASSERT_TRUE(viewer.backAction()->isEnabled());
  viewer.backAction()->trigger();
  EXPECT_EQ(PageShown(browser), "playing.html");
  ASSERT_TRUE(viewer.forwardAction()->isEnabled());
  viewer.forwardAction()->trigger();
  EXPECT_EQ(PageShown(browser), "bets.html");
  viewer.contentsAction()->trigger();
  EXPECT_EQ(PageShown(browser), "index.html");
}

TEST(HelpViewer, AMissingManualSaysSoAndOpensNothing) {
  QTemporaryDir empty;
  HelpViewer viewer;
  viewer.openContents(empty.path());
  EXPECT_TRUE(viewer.browser()->toPlainText().contains("The manual is missing"));
  // The contents action is tried as well as the opening, since it is a second way to ask for the
  // missing page; the source must stay empty after both.
  viewer.contentsAction()->trigger();
  EXPECT_TRUE(viewer.browser()->source().isEmpty());
}

// A small manual in a temporary folder, with a page outside it and a link that points out.
class FencedBrowser : public ::testing::Test {
 protected:
  // mkpath comes first because write() does not create folders; making app/help/sub also makes
  // app, where outside.html goes. The files outside the manual really exist, so a refusal of them
  // is due to where they lie and not to their being missing.
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    QDir dir(root.path());
    ASSERT_TRUE(dir.mkpath("app/help/sub"));
    write("app/help/index.html", "<html><body><a name=\"top\">Contents</a></body></html>");
    write("app/help/playing.html", "<html><body>How to play</body></html>");
    write("app/help/sub/deep.html", "<html><body>Deep</body></html>");
    write("app/help/notes.txt", "not a page");
    write("app/help/picture.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    write("app/outside.html", "<html><body>Outside</body></html>");
    write("outside.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    // The second argument is the link's own name: link.html sits among the pages and ends like
    // one, but leads to app/outside.html.
    ASSERT_TRUE(
        QFile::link(root.filePath("app/outside.html"), root.filePath("app/help/link.html")));
    // The folder is set before the first page is loaded, because the browser judges each address
    // against it. The counter is connected before that load too, so a refused start page would
    // upset the counts checked later.
    browser.setFolder(root.filePath("app/help"));
    QObject::connect(&browser, &ManualBrowser::linkRefused, [this](const QUrl&) { ++refusals; });
    browser.setSource(QUrl::fromLocalFile(root.filePath("app/help/index.html")));
    ASSERT_EQ(PageShown(&browser), "index.html");
  }
  // An ASSERT in here leaves only this helper, not SetUp, so after a failed write the set-up
  // carries on with the failure recorded.
  void write(const QString& path, const QByteArray& text) {
    QFile file(root.filePath(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  // Declared before the browser and so destroyed after it: the folder stays on disk as long as the
  // browser exists.
  QTemporaryDir root;
  ManualBrowser browser;
  int refusals = 0;
};

TEST_F(FencedBrowser, FollowsLinksOnlyBetweenPagesOfTheManual) {
  struct Case {
    QString link;
    QString shown;  // the page shown afterwards; index.html where the link is refused
  } cases[] = {
      {"playing.html", "playing.html"},
      {"sub/deep.html", "deep.html"},
      {"index.html#top", "index.html"},
      {"../outside.html", "index.html"},
      {QUrl::fromLocalFile(root.filePath("app/outside.html")).toString(), "index.html"},
      {"sub/../../outside.html", "index.html"},
      {"link.html", "index.html"},  // a symbolic link out of the folder
      {"http://example.com/index.html", "index.html"},
      {"mailto:player@example.com", "index.html"},
      {"notes.txt", "index.html"},  // inside, but not a page
      {"missing.html", "index.html"},
  };
  int expectedRefusals = 0;
  for (const Case& c : cases) {
    // Back to the contents page before each case, so relative links resolve from help/ and not
    // from sub/, where the deep.html case ends.
    browser.setSource(QUrl::fromLocalFile(root.filePath("app/help/index.html")));
    browser.setSource(QUrl(c.link));
    EXPECT_EQ(PageShown(&browser), c.shown) << c.link.toStdString();
    if (c.shown == "index.html" && !c.link.startsWith("index")) ++expectedRefusals;
    EXPECT_EQ(refusals, expectedRefusals) << c.link.toStdString();
  }
  EXPECT_FALSE(browser.toPlainText().contains("Outside"));
}

TEST_F(FencedBrowser, LoadsPicturesOnlyFromInside) {
  EXPECT_TRUE(browser.loadResource(QTextDocument::ImageResource, QUrl("picture.svg")).isValid());
  // Seen from app/help/index.html, two steps up is the temporary root, where outside.svg exists.
  // The refused picture is therefore one that could have been loaded.
  EXPECT_FALSE(
      browser.loadResource(QTextDocument::ImageResource, QUrl("../../outside.svg")).isValid());
  EXPECT_FALSE(browser
                   .loadResource(QTextDocument::ImageResource,
                                 QUrl::fromLocalFile(root.filePath("outside.svg")))
                   .isValid());
  EXPECT_FALSE(
      browser.loadResource(QTextDocument::StyleSheetResource, QUrl("http://example.com/style.css"))
          .isValid());
}

// Every link and picture of the shipped manual (as the build lays it out, with its worked-out
// pay-back page) stays inside it and leads somewhere, every anchor named by a link exists, and
// every page can be reached from the contents.
TEST(Manual, LinksAndPicturesAllResolve) {
  const QString folder = HelpViewer::ManualFolder(QStringLiteral(VELMORA_BUILT_PROGRAM_DIR));
  ManualBrowser browser;
  browser.setFolder(folder);
  // The backslash before the closing quote is needed: a bracket followed directly by a quote would
  // end the raw string early. In the pattern it still matches a plain quote. Capture 1 is the
  // attribute and capture 2 the target; only double-quoted values are found.
  const QRegularExpression reference(R"((href|src)="([^"]+)\")");
  const QRegularExpression anchor(R"(\b(?:id|name)="([^"]+)\")");

  QMap<QString, QString> pages;  // file name -> text
  // Lists the top folder only, without subfolders, so a file name is a unique key.
  QDirIterator it(folder, {"*.html"}, QDir::Files);
  while (it.hasNext()) {
    QFile file(it.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    pages[QFileInfo(file).fileName()] = QString::fromUtf8(file.readAll());
  }
  ASSERT_TRUE(pages.contains("index.html"));
  ASSERT_TRUE(pages.contains("payback.html"));
  // Keeps the test from passing on a nearly empty folder, where there would be few links to fail.
  ASSERT_GE(pages.size(), 8);

  QMap<QString, QSet<QString>> linksFrom;
  for (auto page = pages.cbegin(); page != pages.cend(); ++page) {
    const QUrl base = QUrl::fromLocalFile(folder + "/" + page.key());
    for (const auto& match : reference.globalMatch(page.value())) {
      const bool isLink = match.captured(1) == "href";
      // Resolving against the page's own address turns a bare "#top" into that page plus a
      // fragment, so links within a page have their anchors checked too.
      const QUrl target = base.resolved(QUrl(match.captured(2)));
      const bool isPage = isLink && !target.fileName().endsWith(".css");
      EXPECT_TRUE(browser.isInsideManual(target, isPage))
          << page.key().toStdString() << ": " << match.captured(2).toStdString();
      // Pictures and style sheets need only lie inside the manual; they have no anchors to check
      // and play no part in reaching pages.
      if (!isPage) continue;
      const QString name = target.fileName();
      linksFrom[page.key()].insert(name);
      // The contains() test matters beyond the check itself: operator[] on a missing name would
      // insert an empty page into the map being iterated.
      if (target.hasFragment() && pages.contains(name)) {
        QSet<QString> ids;
        for (const auto& id : anchor.globalMatch(pages[name])) ids.insert(id.captured(1));
        EXPECT_TRUE(ids.contains(target.fragment()))
            << page.key().toStdString() << ": " << match.captured(2).toStdString();
      }
    }
  }
  // Walks the links outward from the contents page. A page is marked when it is queued, not when
  // it is taken out, so pages that link to each other enter the queue once and the loop ends. A
  // name without recorded links yields an empty set and adds nothing.
  QSet<QString> reached = {"index.html"};
  QStringList queue = {"index.html"};
  while (!queue.isEmpty()) {
    for (const QString& next : linksFrom.value(queue.takeFirst())) {
      if (!reached.contains(next)) {
        reached.insert(next);
        queue << next;
      }
    }
  }
  for (const QString& page : pages.keys())
    EXPECT_TRUE(reached.contains(page)) << page.toStdString();
}

}  // namespace
}  // namespace velmora
