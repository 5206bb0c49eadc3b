// The game's sound cues: a bet, a wheel coming to rest, a win and a loss. Each is silent when
// sound is off or the main window is minimised.
#pragma once

namespace velmora {

struct Game;
class Random;

void PlayStopSound(Game& game);              // the in-memory click, asynchronous, no default sound
void PlayBetSound(Game& game);               // VELMO3.WAV, asynchronous
void PlayNamedSound(Game& game, int index);  // SoundNames(index) + ".WAV", synchronous
void PlayNumberedSound(Game& game);          // reseeds; then VELMO0..2.WAV at random, synchronous

// The win cue, after a winning spin or a right guess: one draw picks SoundNames 1, 2 or 3.
int DrawWinCue(Random& random);
void PlayWinCue(Game& game);  // PlayNamedSound with DrawWinCue; the draw is made even when silent

}  // namespace velmora
