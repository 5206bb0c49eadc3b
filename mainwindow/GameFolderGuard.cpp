// The game folder's lock and the local server that brings the running game forward.
#include "GameFolderGuard.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>

namespace velmora {

namespace {

// A second start waits this long for the running game to answer; a game busy in a spin answers
// at the next pass of its event loop, which comes within a frame.
constexpr int kAnswerMs = 3000;

const QByteArray kRaise = QByteArrayLiteral("raise\n");

}  // namespace

QString GameFolderGuard::ServerName(const QString& folder) {
  const QString absolute = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  const QByteArray hash =
      QCryptographicHash::hash(QFile::encodeName(absolute), QCryptographicHash::Sha256).toHex();
  return QStringLiteral("velmora-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash.left(24)));
}

GameFolderGuard::GameFolderGuard(const QString& folder, QObject* parent)
    : QObject(parent), folder_(folder), lock_(folder) {}

GameFolderGuard::~GameFolderGuard() { server_.close(); }

GameFolderGuard::Start GameFolderGuard::start() {
  switch (lock_.tryLock()) {
    case GameFolderLock::Result::Taken:
      listen();
      return Start::Play;
    case GameFolderLock::Result::Unavailable:
      // A folder that cannot hold the lock cannot hold the game either: the saves will say so.
      return Start::Play;
    case GameFolderLock::Result::HeldByAnother:
      break;
  }
  QLocalSocket socket;
  socket.connectToServer(ServerName(folder_));
  if (!socket.waitForConnected(kAnswerMs)) return Start::AlreadyOpen;
  socket.write(kRaise);
  // The running game answers once its window has been brought forward.
  const bool answered = socket.waitForBytesWritten(kAnswerMs) && socket.waitForReadyRead(kAnswerMs);
  socket.disconnectFromServer();
  return answered ? Start::Raised : Start::AlreadyOpen;
}

void GameFolderGuard::listen() {
  // This process holds the folder, so a socket of the name is a dead game's.
  const QString name = ServerName(folder_);
  QLocalServer::removeServer(name);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_.listen(name)) return;  // no server: a second start then says the game is open
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        // Only the one request is known; anything else is read and ignored.
        if (!socket->readAll().contains(kRaise)) return;
        bringForward();
        socket->write(QByteArrayLiteral("raised\n"));
        socket->flush();
      });
    }
  });
}

void GameFolderGuard::bringForward() {
  if (window_ != nullptr) {
    if (window_->isMinimized()) window_->showNormal();
    window_->raise();
    window_->activateWindow();
  }
  emit raiseAsked();
}

QString AlreadyOpenMessage(const GameFolderGuard& guard) {
  const qint64 pid = guard.holder();
  const QString folder = QDir::toNativeSeparators(QDir::cleanPath(guard.folder()));
  if (pid > 0) {
    return QCoreApplication::translate(
               "GameFolderGuard",
               "The game is already open: process %1 plays the game in %2.  Close it before "
               "starting the game again.")
        .arg(pid)
        .arg(folder);
  }
  return QCoreApplication::translate("GameFolderGuard",
                                     "The game is already open: another process plays the game "
                                     "in %1.  Close it before starting the game again.")
      .arg(folder);
}

}  // namespace velmora
