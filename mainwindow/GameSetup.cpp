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

void LoadMachineArt(Graphics& graphics) {
  graphics.Picture2.setImage(SymbolSheetOf(64));
  graphics.Picture3.setImage(SymbolSheetOf(32));
  graphics.Digits.setImage(DigitSheetOf());
  graphics.Coins.setImage(CoinSheetOf());
  QImage eraser(32, 32, QImage::Format_RGB32);
  eraser.fill(qRgb(0, 0, 0));
  graphics.BlankSpace.setImage(eraser);
  for (int face = 0; face < 3; ++face) {
    const auto f = static_cast<size_t>(face);
    graphics.spin[f].setImage(ButtonFaceOf(Slots::kSpinButton, face));
    graphics.Bet1[f].setImage(ButtonFaceOf(Slots::kBet1Button, face));
    graphics.Bet8[f].setImage(ButtonFaceOf(Slots::kBet8Button, face));
  }
  graphics.Logo.setImage(LogoOf());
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
