// Where the program and its game file live, and the environment overrides.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/Paths.h"

namespace velmora {
namespace {

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnv {
 public:
  // Members are initialized in the order they are declared, so the old state is captured before
  // the body changes anything. A null value removes the variable, while an empty but non-null one
  // sets it to the empty string.
  ScopedEnv(const char* name, const QByteArray& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    if (value.isNull())
      qunsetenv(name);
    else
      qputenv(name, value);
  }
  // Guards on the same variable must end in the reverse order of their creation, as nested scopes
  // and locals do; otherwise an outer value would be put back too early.
  ~ScopedEnv() {
    if (had_)
      qputenv(name_, old_);
    else
      qunsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the guard; string literals do.
  const char* name_;
  // Keeps a variable that was unset apart from one that was set to nothing, since old_ is empty in
  // both cases.
  bool had_;
  QByteArray old_;
};

TEST(PathsTest, ProgramDirectoryFollowsTheOverrideElseTheExecutable) {
  {
    ScopedEnv env("VELMORA_PROGRAM_DIR", "/opt/velmora/bin");
    EXPECT_EQ(ProgramDirectory(), QStringLiteral("/opt/velmora/bin"));
  }
  // Unset explicitly, so that the fallback is tested even when the test run itself has the
  // override in its environment.
  ScopedEnv env("VELMORA_PROGRAM_DIR", QByteArray());
  EXPECT_EQ(ProgramDirectory(), QCoreApplication::applicationDirPath());
  // Two empty strings would pass the comparison above; this check would not.
  EXPECT_TRUE(QFileInfo(ProgramDirectory()).isDir());
}

TEST(PathsTest, GameFileDirectoryExistsAndEndsWithASlash) {
  QTemporaryDir root;
  // Neither "new" nor "new/home" exists yet, so the folder check below passes only if the call
  // creates both levels.
  const QString home = root.filePath(QStringLiteral("new/home"));
  {
    ScopedEnv env("VELMORA_HOME", home.toLocal8Bit());
    EXPECT_EQ(GameFileDirectory(), home + QLatin1Char('/'));
    EXPECT_TRUE(QFileInfo(home).isDir());
    // Hides the value set by env until the block ends. With the slash already there, the result
    // must still end in exactly one.
    ScopedEnv slashed("VELMORA_HOME", (home + QLatin1Char('/')).toLocal8Bit());
    EXPECT_EQ(GameFileDirectory(), home + QLatin1Char('/'));
  }
  // Without the override: the game's own folder in the user's configuration directory.
  ScopedEnv config("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
  ScopedEnv env("VELMORA_HOME", QByteArray());
  EXPECT_EQ(GameFileDirectory(), root.filePath(QStringLiteral("config/velmora/")));
  EXPECT_TRUE(QFileInfo(root.filePath(QStringLiteral("config/velmora"))).isDir());
}

// Makes `relative` (and its folders) under `root`, as an empty file.
void Touch(const QDir& root, const QString& relative) {
  const QString path = root.filePath(relative);
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  // A failed ASSERT leaves only this helper, not the test that called it, which goes on with the
  // failure recorded.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

TEST(PathsTest, DataSearchPathGoesFromTheProgramToTheDesktopsDataFolders) {
  QTemporaryDir root;
  const QDir dir(root.path());
  ScopedEnv dataHome("XDG_DATA_HOME", dir.filePath(QStringLiteral("home")).toLocal8Bit());
  // The second folder ends in a slash, as does the program folder passed below, to show that
  // neither slash reaches the results.
  ScopedEnv dataDirs("XDG_DATA_DIRS", (dir.filePath(QStringLiteral("a")) + QLatin1Char(':') +
                                       dir.filePath(QStringLiteral("b/")))
                                          .toLocal8Bit());
  const QStringList path = DataSearchPath(dir.filePath(QStringLiteral("usr/bin/")));
  // Stops the test here if the list is too short, because the fixed indexes below would run past
  // its end.
  ASSERT_GE(path.size(), 6);
  EXPECT_EQ(path[0], dir.filePath(QStringLiteral("usr/bin")));
  EXPECT_EQ(path[1], dir.filePath(QStringLiteral("usr/share/velmora")));
  EXPECT_TRUE(QDir::isAbsolutePath(path[2]) && path[2].endsWith(QStringLiteral("/velmora")))
      << path[2].toStdString();  // the folder the build installs to
  const qsizetype home = path.indexOf(dir.filePath(QStringLiteral("home/velmora")));
  const qsizetype a = path.indexOf(dir.filePath(QStringLiteral("a/velmora")));
  const qsizetype b = path.indexOf(dir.filePath(QStringLiteral("b/velmora")));
  // indexOf gives -1 for a folder that is not in the list, so a missing one breaks the chain as
  // surely as a wrong order: 3, 4, 5 passes, 3, -1, 5 does not.
  EXPECT_TRUE(2 < home && home < a && a < b) << path.join(QLatin1Char(' ')).toStdString();
  for (const QString& folder : path) {
    EXPECT_EQ(path.count(folder), 1) << folder.toStdString();
    EXPECT_FALSE(folder.endsWith(QLatin1Char('/'))) << folder.toStdString();
  }
}

TEST(PathsTest, FindDataDirectoryTakesTheFirstFolderWithTheSoundsOrTheManual) {
  QTemporaryDir root;
  const QDir dir(root.path());
  Touch(dir, QStringLiteral("sounds/VELMO4.WAV"));
  Touch(dir, QStringLiteral("manual/help/index.html"));
  Touch(dir, QStringLiteral("both/VELMO4.WAV"));
  Touch(dir, QStringLiteral("both/help/index.html"));
  Touch(dir, QStringLiteral("other/VELMO3.WAV"));  // neither marker: not a data folder
  QDir().mkpath(dir.filePath(QStringLiteral("empty/help/index.html")));  // a folder, not the page
  const QString sounds = dir.filePath(QStringLiteral("sounds"));
  const QString manual = dir.filePath(QStringLiteral("manual"));
  const QString both = dir.filePath(QStringLiteral("both"));
  const QString other = dir.filePath(QStringLiteral("other"));
  const QString empty = dir.filePath(QStringLiteral("empty"));
  const QString missing = dir.filePath(QStringLiteral("missing"));
  // Either marker is enough, and order decides: in the third case "empty" and "other" are passed
  // over, "manual" matches by its page alone, and "sounds" is never the answer although it would
  // match too.
  const struct {
    QStringList folders;
    QString found;
  } cases[] = {
      {{both, manual}, both},
      {{missing, sounds, both}, sounds},
      {{empty, other, manual, sounds}, manual},
      {{missing, empty, other}, missing},  // none: the first, where nothing will be found
      {{}, QString()},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindDataDirectory(c.folders), c.found)
        << c.folders.join(QLatin1Char(' ')).toStdString();
}

TEST(PathsTest, DataDirectoryFindsTheDataOfAnInstalledTreeFromItsProgramFolder) {
  QTemporaryDir root;
  const QDir dir(root.path());
  Touch(dir, QStringLiteral("usr/bin/velmora"));
  Touch(dir, QStringLiteral("usr/share/velmora/VELMO4.WAV"));
  Touch(dir, QStringLiteral("usr/share/velmora/help/index.html"));
  {
    ScopedEnv program("VELMORA_PROGRAM_DIR", dir.filePath(QStringLiteral("usr/bin")).toLocal8Bit());
    // The program folder holds only the executable, which is no marker, so the search has to move
    // on to the share folder beside bin.
    EXPECT_EQ(DataDirectory(), dir.filePath(QStringLiteral("usr/share/velmora")));
  }
  // A copy with its data beside the program keeps that data, even with an installed tree near.
  Touch(dir, QStringLiteral("usr/bin/VELMO4.WAV"));
  ScopedEnv program("VELMORA_PROGRAM_DIR", dir.filePath(QStringLiteral("usr/bin")).toLocal8Bit());
  // Same program folder as in the block above but a different answer, so the result must follow
  // the files on disk at each call and not be remembered from the first.
  EXPECT_EQ(DataDirectory(), dir.filePath(QStringLiteral("usr/bin")));
}

}  // namespace
}  // namespace velmora
