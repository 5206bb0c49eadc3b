// The program directory and the directory of the game file, with the environment overrides
// that tests and portable installs use.
#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace velmora {

namespace {

QString WithSlash(QString dir) {
  if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
  return dir;
}

}  // namespace

// Set by the build: the data folder it installs to, and the same folder relative to the folder
// the executables are installed to.
#ifndef VELMORA_INSTALL_DATADIR
#define VELMORA_INSTALL_DATADIR "/usr/local/share/velmora"
#endif
#ifndef VELMORA_RELATIVE_DATADIR
#define VELMORA_RELATIVE_DATADIR "../share/velmora"
#endif

QString ProgramDirectory() {
  const QString configured = qEnvironmentVariable("VELMORA_PROGRAM_DIR");
  if (!configured.isEmpty()) return QDir::cleanPath(configured);
  if (QCoreApplication::instance() != nullptr) return QCoreApplication::applicationDirPath();
  return QFileInfo(QStringLiteral("/proc/self/exe"))
      .canonicalFilePath()
      .section(QLatin1Char('/'), 0, -2);
}

QStringList DataSearchPath(const QString& programDir) {
  QStringList folders;
  auto add = [&folders](const QString& folder) {
    if (folder.isEmpty()) return;
    const QString clean = QDir::cleanPath(folder);
    if (!folders.contains(clean)) folders.append(clean);
  };
  add(programDir);
  if (!programDir.isEmpty())
    add(programDir + QLatin1Char('/') + QStringLiteral(VELMORA_RELATIVE_DATADIR));
  add(QStringLiteral(VELMORA_INSTALL_DATADIR));
  for (const QString& base : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
    add(base + QStringLiteral("/velmora"));
  return folders;
}

QString FindDataDirectory(const QStringList& folders) {
  // Either the manual or the stop sound marks the folder: a copy that has only one of them is
  // still the copy the player put there.
  for (const QString& folder : folders) {
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(QStringLiteral("help/index.html"))).isFile() ||
        QFileInfo(dir.filePath(QStringLiteral("VELMO4.WAV"))).isFile()) {
      return folder;
    }
  }
  return folders.isEmpty() ? QString() : folders.front();
}

QString DataDirectory() { return FindDataDirectory(DataSearchPath(ProgramDirectory())); }

QString GameFileDirectory() {
  QString dir = qEnvironmentVariable("VELMORA_HOME");
  if (dir.isEmpty()) {
    // The game's own folder in the user's configuration directory (~/.config/velmora), the same
    // whatever the running binary is called, so the game and its tools find one file.
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
    dir = base + QStringLiteral("/velmora");
  }
  dir = QDir::cleanPath(dir);
  QDir().mkpath(dir);
  return WithSlash(dir);
}

}  // namespace velmora
