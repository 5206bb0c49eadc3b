// The pictures of the wheels: the tall strip pictures the wheel animation scrolls through,
// painted from the symbol sheet, and the nine wheels drawn from them at a frame of the spin.
#pragma once

namespace velmora {

struct GameState;
struct Graphics;
class Surface;

// Hands the three SlotWheel pictures the strips of the reel mode in the state (ReelStrips), each
// painted from Picture2 at the size of the wheel pictures when first needed and again once
// Picture2 or that size changes.
void PaintReelStrips(Graphics& graphics, const GameState& state);

// Draws frame `frame` of the planned spin (SpinFrames) on the machine face: each wheel its
// strip's rows at the frame's offset, at the frame's place.
void DrawWheelFrame(const Graphics& graphics, const GameState& state, int frame, Surface& face);

// The shown-wheels picture, which the machine's repaint draws the wheels from, takes frame
// `frame` of the planned spin: wheel j at (64j, 0).
void KeepShownWheels(Graphics& graphics, const GameState& state, int frame);

}  // namespace velmora
