// Where the program and its game file live, and the environment overrides.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/Paths.h"

namespace velmora {
namespace {

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const QByteArray& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    if (value.isNull())
      qunsetenv(name);
    else
      qputenv(name, value);
  }
  ~ScopedEnv() {
    if (had_)
      qputenv(name_, old_);
    else
      qunsetenv(name_);
  }

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

TEST(PathsTest, ProgramDirectoryFollowsTheOverrideElseTheExecutable) {
  {
    ScopedEnv env("VELMORA_PROGRAM_DIR", "/opt/velmora/bin");
    EXPECT_EQ(ProgramDirectory(), QStringLiteral("/opt/velmora/bin"));
  }
  ScopedEnv env("VELMORA_PROGRAM_DIR", QByteArray());
  EXPECT_EQ(ProgramDirectory(), QCoreApplication::applicationDirPath());
  EXPECT_TRUE(QFileInfo(ProgramDirectory()).isDir());
}

TEST(PathsTest, GameFileDirectoryExistsAndEndsWithASlash) {
  QTemporaryDir root;
  const QString home = root.filePath(QStringLiteral("new/home"));
  {
    ScopedEnv env("VELMORA_HOME", home.toLocal8Bit());
    EXPECT_EQ(GameFileDirectory(), home + QLatin1Char('/'));
    EXPECT_TRUE(QFileInfo(home).isDir());
    ScopedEnv slashed("VELMORA_HOME", (home + QLatin1Char('/')).toLocal8Bit());
    EXPECT_EQ(GameFileDirectory(), home + QLatin1Char('/'));
  }
  // Without the override: the game's own folder in the user's configuration directory.
  ScopedEnv config("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
  ScopedEnv env("VELMORA_HOME", QByteArray());
  EXPECT_EQ(GameFileDirectory(), root.filePath(QStringLiteral("config/velmora/")));
  EXPECT_TRUE(QFileInfo(root.filePath(QStringLiteral("config/velmora"))).isDir());
}

}  // namespace
}  // namespace velmora
