// Where the program finds its files: the program directory, the folder of its data (sound
// files, the manual) and the directory of the game file.
#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// The directory of the running program, or VELMORA_PROGRAM_DIR when set (tests).
QString ProgramDirectory();

// The folders that may hold the game's data (the sound files and the manual's help/ folder), in
// the order they are searched: `programDir` itself (the build tree, a portable copy), the data
// folder relative to it (../share/velmora beside bin/: a relocated or DESTDIR install), the
// folder the build installs to, then the desktop's data locations, each with velmora/
// appended (~/.local/share/velmora, /usr/local/share/velmora, /usr/share/velmora, ...).
// Cleaned, without trailing slashes, each named once.
QStringList DataSearchPath(const QString& programDir);

// The first of `folders` that holds the game's data, or the first folder when none does (the
// game then runs with its built-in beep and without a manual, as it always has when files
// were missing).
QString FindDataDirectory(const QStringList& folders);

// The folder of the game's data for the running program: FindDataDirectory(DataSearchPath(
// ProgramDirectory())). The sound cues, the stop sound's wave file and the help viewer all
// read their files from it.
QString DataDirectory();
// The directory of VELMO.INI: VELMORA_HOME when set, else the user's configuration
// directory for the game. Always ends with a slash.
QString GameFileDirectory();

}  // namespace velmora
