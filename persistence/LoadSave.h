// File > Load and File > Save: the dialog of the ten saved-game slots.
#pragma once

class QWidget;

namespace velmora {

struct Game;

// index 0 Load, 1 Save. After a load (cancelled or not) the machine is redrawn.
void LoadSaveCommand(Game& game, int index, QWidget* parent);

}  // namespace velmora
