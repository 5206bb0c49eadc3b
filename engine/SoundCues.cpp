// The game's sound cues: which file plays for which event, and in which mode.
#include "SoundCues.h"

#include <algorithm>
#include <cmath>

#include "Game.h"
#include "GameWindow.h"
#include "platform/Random.h"
#include "platform/WavePlayer.h"

namespace velmora {

namespace {

// Sound is heard only when switched on and while the machine is on screen.
bool SoundMayPlay(const Game& game) {
  return game.sound && game.state.SoundOn == 1 && !(game.window && game.window->IsMinimized());
}

QString SoundFile(const Game& game, const QString& stem) {
  return game.state.AppPath + QLatin1Char('/') + stem + QStringLiteral(".WAV");
}

}  // namespace

void PlayStopSound(Game& game) {
  if (!SoundMayPlay(game)) return;
  // A missing VELMO4.WAV left StopSound empty: the wheels then land in silence.
  game.sound->playMemory(game.state.StopSound, SoundMemory | SoundAsync | SoundNoDefault);
}

void PlayBetSound(Game& game) {
  if (!SoundMayPlay(game)) return;
  game.sound->playFile(SoundFile(game, QStringLiteral("VELMO3")), SoundAsync);
}

void PlayNamedSound(Game& game, int index) {
  if (!SoundMayPlay(game)) return;
  // Callers pass 1 to 3; an index outside entries 1 to 6 names no sound at all.
  if (index < 1 || index >= static_cast<int>(game.state.SoundNames.size())) return;
  game.sound->playFile(SoundFile(game, game.state.SoundNames[static_cast<size_t>(index)].trimmed()),
                       SoundSync);
}

void PlayNumberedSound(Game& game) {
  // The reseed happens whether or not a sound follows: the draws after it depend on it.
  if (game.random) game.random->reseed();
  if (!SoundMayPlay(game) || !game.random) return;
  const int k = static_cast<int>(std::floor(game.random->next() * 3.0));
  game.sound->playFile(SoundFile(game, QStringLiteral("VELMO") + QString::number(k)), SoundSync);
}

int DrawWinCue(Random& random) {
  // Kept within 1 to 3 should a draw ever reach 1.
  return std::clamp(1 + static_cast<int>(random.next() * 3), 1, 3);
}

void PlayWinCue(Game& game) { PlayNamedSound(game, DrawWinCue(*game.random)); }

}  // namespace velmora
