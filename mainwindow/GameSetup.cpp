// Wiring the game to its services, its artwork and its main window.
#include "GameSetup.h"

#include <QImage>

#include "BakedArt.h"
#include "Slots.h"
#include "art/Art.h"
#include "cardgame/CardArt.h"
#include "engine/Procedures.h"
#include "infowindows/InfoWindows.h"

namespace velmora {

void LoadMachineArt(Graphics& graphics, double ratio) {
  graphics.Picture2.setImage(SymbolSheetOf(64, ratio));
  graphics.Picture3.setImage(SymbolSheetOf(32, ratio));
  graphics.Digits.setImage(DigitSheetOf(ratio));
  graphics.Coins.setImage(CoinSheetOf(ratio));
  graphics.BlankSpace = Surface(32, 32, qRgb(0, 0, 0), ratio);
  for (int face = 0; face < 3; ++face) {
    const auto f = static_cast<size_t>(face);
    graphics.spin[f].setImage(ButtonFaceOf(Slots::kSpinButton, face, ratio));
    graphics.Bet1[f].setImage(ButtonFaceOf(Slots::kBet1Button, face, ratio));
    graphics.Bet8[f].setImage(ButtonFaceOf(Slots::kBet8Button, face, ratio));
  }
  graphics.Logo.setImage(LogoOf(ratio));
  // The pictures the game draws itself follow: the banner is built again at its next tick,
  // the strips when the game next builds them from the new symbol sheet, and the shown wheels
  // keep their picture, resampled, until the next spin draws them.
  graphics.Banner.setScale(ratio);
  for (Surface& wheel : graphics.SlotWheel) wheel.setScale(ratio);
  graphics.ShownWheels.setScale(ratio);
}

RunningGame::RunningGame(const QString& programDir, const QString& gameFileDir)
    : sound_(CreateSdlAudioBackend(), clock_) {
  // VELMORA_SEED plays a reproducible game: the same seed deals the same spins and cards.
  bool seedGiven = false;
  const qulonglong seed = qEnvironmentVariable("VELMORA_SEED").toULongLong(&seedGiven);
  if (seedGiven) seeded_ = std::make_unique<SeededRandom>(seed);
  Random& random = seeded_ ? static_cast<Random&>(*seeded_) : systemRandom_;
  ConnectServices(game_, random, clock_, &sound_);
  InitializeRun(game_, programDir, gameFileDir);
  LoadMachineArt(game_.graphics);
  InstallHelpKey(game_.state.AppPath);
  window_ = std::make_unique<Slots>(game_);
  window_->Load();
  // The sound library is loaded on the sound's own thread once the machine is on the screen:
  // after the first frame, so the start is not slowed, and well before a first spin needs it.
  QObject::connect(
      window_->faceView(), &SurfaceView::firstPainted, window_.get(), [this] { sound_.prepare(); },
      Qt::QueuedConnection);
}

RunningGame::~RunningGame() = default;

}  // namespace velmora
