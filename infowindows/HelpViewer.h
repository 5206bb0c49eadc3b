// The program's own help viewer: the manual's HTML pages in a browser that follows links only
// between the pages of the manual's folder, with Back, Forward and Contents.
#pragma once

#include <QMainWindow>
#include <QTextBrowser>

class QAction;

namespace velmora {

// A text browser fenced into one folder: pages, pictures and style sheets load only from
// inside it, so no link reaches another folder, another scheme or an outside program.
class ManualBrowser : public QTextBrowser {
  Q_OBJECT
 public:
  explicit ManualBrowser(QWidget* parent = nullptr);
  void setFolder(const QString& folder);
  QString folder() const { return folder_; }
  // Whether `url` (relative to the page shown) names a file inside the folder; pages must
  // also be HTML.
  bool isInsideManual(const QUrl& url, bool asPage) const;
  QVariant loadResource(int type, const QUrl& name) override;

 signals:
  void linkRefused(const QUrl& url);

 protected:
  void doSetSource(const QUrl& url, QTextDocument::ResourceType type) override;

 private:
  QUrl resolve(const QUrl& url) const;
  QString folder_;  // canonical, no trailing slash
};

class HelpViewer : public QMainWindow {
  Q_OBJECT
 public:
  explicit HelpViewer(QWidget* parent = nullptr);
  // The manual of the program in `appPath` (its "help" folder), at its contents page.
  void openContents(const QString& appPath);
  static QString ManualFolder(const QString& appPath);

  ManualBrowser* browser() const { return browser_; }
  QAction* backAction() const { return back_; }
  QAction* forwardAction() const { return forward_; }
  QAction* contentsAction() const { return contents_; }

  // The one viewer of the program: Instance() is null until Shared() has made it.
  static HelpViewer* Instance();
  static HelpViewer* Shared();

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void showMissingManual(const QString& folder);
  void updateTitle();

  ManualBrowser* browser_;
  QAction* back_;
  QAction* forward_;
  QAction* contents_;
  QUrl contentsUrl_;
};

}  // namespace velmora
