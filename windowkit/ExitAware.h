// A modal window with its own way of ending when the program ends (a win taken, a stake kept,
// a choice cancelled): the main window asks it through this before it saves the game.
#pragma once

namespace velmora {

class ExitAware {
 public:
  virtual ~ExitAware() = default;
  // End the window now as the program's end asks of it; it closes itself.
  virtual void endForExit() = 0;
};

}  // namespace velmora
