// The help viewer and the browser that keeps it inside the manual's folder.
#include "HelpViewer.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include "windowkit/KeyTable.h"

namespace velmora {

ManualBrowser::ManualBrowser(QWidget* parent) : QTextBrowser(parent) {
  // Every link goes through doSetSource below; nothing is handed to an outside browser.
  setOpenExternalLinks(false);
  setOpenLinks(true);
  document()->setDocumentMargin(14);
}

void ManualBrowser::setFolder(const QString& folder) {
  const QString canonical = QFileInfo(folder).canonicalFilePath();
  folder_ = QFileInfo(canonical).isDir() ? canonical : QString();
}

QUrl ManualBrowser::resolve(const QUrl& url) const {
  if (!url.isRelative()) return url;
  const QUrl base = source().isValid() ? source() : QUrl::fromLocalFile(folder_ + QLatin1Char('/'));
  return base.resolved(url);
}

bool ManualBrowser::isInsideManual(const QUrl& url, bool asPage) const {
  if (folder_.isEmpty()) return false;
  const QUrl resolved = resolve(url);
  if (!resolved.isLocalFile() || !resolved.host().isEmpty()) return false;
  const QFileInfo info(resolved.toLocalFile());
  if (!info.isFile()) return false;
  // The canonical path sees through "..", symbolic links and doubled separators.
  const QString path = info.canonicalFilePath();
  if (!path.startsWith(folder_ + QLatin1Char('/'))) return false;
  if (!asPage) return true;
  const QString suffix = info.suffix().toLower();
  return suffix == QLatin1String("html") || suffix == QLatin1String("htm");
}

void ManualBrowser::doSetSource(const QUrl& url, QTextDocument::ResourceType type) {
  const QUrl resolved = resolve(url);
  if (!isInsideManual(resolved, true)) {
    emit linkRefused(url);
    return;
  }
  QTextBrowser::doSetSource(resolved, type);
}

QVariant ManualBrowser::loadResource(int type, const QUrl& name) {
  const QUrl resolved = resolve(name);
  if (!isInsideManual(resolved, type == QTextDocument::HtmlResource)) return {};
  return QTextBrowser::loadResource(type, resolved);
}

namespace {

QPointer<HelpViewer> theViewer;

void DeleteTheViewer() { delete theViewer.data(); }

}  // namespace

HelpViewer* HelpViewer::Instance() { return theViewer.data(); }

HelpViewer* HelpViewer::Shared() {
  if (!theViewer) {
    static bool cleanupArmed = false;
    theViewer = new HelpViewer;
    // Qt does not delete top-level windows when the application ends.
    if (!cleanupArmed) qAddPostRoutine(DeleteTheViewer);
    cleanupArmed = true;
  }
  return theViewer.data();
}

HelpViewer::HelpViewer(QWidget* parent) : QMainWindow(parent), browser_(new ManualBrowser(this)) {
  // The manual stays open beside the game but never keeps the program running by itself.
  setAttribute(Qt::WA_QuitOnClose, false);
  setCentralWidget(browser_);
  resize(680, 560);

  QToolBar* bar = addToolBar(tr("Navigation"));
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  back_ = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("&Back"));
  back_->setShortcut(KeySequenceOf(GameKey::kHelpBack));
  back_->setEnabled(false);
  forward_ = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("&Forward"));
  forward_->setShortcut(KeySequenceOf(GameKey::kHelpForward));
  forward_->setEnabled(false);
  contents_ = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("&Contents"));
  contents_->setShortcut(KeySequenceOf(GameKey::kHelpContents));

  // Escape puts the manual away, as it does a dialog.
  auto* closeAction = new QAction(this);
  closeAction->setShortcut(KeySequenceOf(GameKey::kHelpClose));
  addAction(closeAction);
  connect(closeAction, &QAction::triggered, this, &QWidget::close);

  connect(back_, &QAction::triggered, browser_, &QTextBrowser::backward);
  connect(forward_, &QAction::triggered, browser_, &QTextBrowser::forward);
  connect(contents_, &QAction::triggered, this, [this]() {
    if (contentsUrl_.isValid()) browser_->setSource(contentsUrl_);
  });
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::sourceChanged, this, &HelpViewer::updateTitle);
  connect(browser_, &ManualBrowser::linkRefused, this, [this](const QUrl&) {
    statusBar()->showMessage(tr("That link leads outside the manual, so it was not opened."), 6000);
  });
  statusBar();
  updateTitle();
}

QString HelpViewer::ManualFolder(const QString& appPath) {
  return QDir::cleanPath(appPath + QStringLiteral("/help"));
}

void HelpViewer::openContents(const QString& appPath) {
  const QString folder = ManualFolder(appPath);
  const QString before = browser_->folder();
  browser_->setFolder(folder);
  if (browser_->folder() != before) browser_->clearHistory();
  contentsUrl_ = QUrl::fromLocalFile(browser_->folder() + QStringLiteral("/index.html"));
  if (browser_->isInsideManual(contentsUrl_, true)) {
    browser_->setSource(contentsUrl_);
    // Every opening starts afresh at the contents page: nothing to go back or forward to.
    browser_->clearHistory();
  } else {
    contentsUrl_ = QUrl();
    showMissingManual(folder);
  }
  updateTitle();
}

void HelpViewer::hideEvent(QHideEvent* event) {
  QMainWindow::hideEvent(event);
  // Opened modally over a dialog, the viewer goes back to standing beside the game once it is
  // closed, so a later opening from the main window does not lock the machine.
  if (windowModality() != Qt::NonModal) {
    QTimer::singleShot(0, this, [this]() {
      if (!isVisible()) setWindowModality(Qt::NonModal);
    });
  }
}

void HelpViewer::showMissingManual(const QString& folder) {
  browser_->clearHistory();
  browser_->setHtml(tr("<h2>The manual is missing</h2><p>The pages of the manual "
                       "should be in the folder <b>%1</b>, beside the program, but "
                       "its contents page is not there. Installing the game again "
                       "puts them back.</p>")
                        .arg(folder.toHtmlEscaped()));
}

void HelpViewer::updateTitle() {
  const QString page = browser_->documentTitle();
  setWindowTitle(page.isEmpty() ? tr("Velmora Manual") : tr("Velmora Manual - %1").arg(page));
}

}  // namespace velmora
