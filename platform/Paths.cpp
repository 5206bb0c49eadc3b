// The program directory and the directory of the game file, with the environment overrides
// that tests and portable installs use.
#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace velmora {

namespace {

QString withSlash(QString dir) {
  if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
  return dir;
}

}  // namespace

QString ProgramDirectory() {
  const QString configured = qEnvironmentVariable("VELMORA_PROGRAM_DIR");
  if (!configured.isEmpty()) return QDir::cleanPath(configured);
  if (QCoreApplication::instance() != nullptr) return QCoreApplication::applicationDirPath();
  return QFileInfo(QStringLiteral("/proc/self/exe"))
      .canonicalFilePath()
      .section(QLatin1Char('/'), 0, -2);
}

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
  return withSlash(dir);
}

}  // namespace velmora
