// Where the program finds its files: the program directory (sounds, manual) and the
// directory of the game file.
#pragma once

#include <QString>

namespace velmora {

// The directory of the running program, or VELMORA_PROGRAM_DIR when set (tests).
QString ProgramDirectory();
// The directory of VELMO.INI: VELMORA_HOME when set, else the user's configuration
// directory for the game. Always ends with a slash.
QString GameFileDirectory();

}  // namespace velmora
