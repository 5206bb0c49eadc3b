// One running game for a game folder: the folder's lock, held for the whole run, and a local
// server on which a second start asks the running game's window to come forward.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/GameFolderLock.h"

namespace velmora {

class GameFolderGuard : public QObject {
  Q_OBJECT

 public:
  enum class Start {
    Play,         // this process holds the folder (or the folder cannot hold a lock at all)
    Raised,       // another process plays it and was asked to bring its window forward
    AlreadyOpen,  // another process plays it and could not be reached
  };

  explicit GameFolderGuard(const QString& folder, QObject* parent = nullptr);
  ~GameFolderGuard() override;

  // Takes the folder, or asks the game that holds it to come forward.
  Start start();
  // The window a second start brings forward.
  void setWindow(QWidget* window) { window_ = window; }
  // The process that holds the folder, when another one does.
  qint64 holder() const { return lock_.holder(); }
  const QString& folder() const { return folder_; }

  // The local server's name for a folder: one per user and folder.
  static QString ServerName(const QString& folder);

 signals:
  // A second start asked for the window (emitted after it was brought forward).
  void raiseAsked();

 private:
  void listen();
  void bringForward();

  QString folder_;
  GameFolderLock lock_;
  QLocalServer server_;
  QPointer<QWidget> window_;
};

// The message of a second start that cannot reach the running game; it then ends at once.
QString AlreadyOpenMessage(const GameFolderGuard& guard);

}  // namespace velmora
