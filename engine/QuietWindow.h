// A main window that shows and plays nothing, for a machine nobody watches: the simulator, the
// save benchmark, and tests that need a window to answer. Each asks nothing more than it needs,
// overriding the few calls it cares about (a win taken, a message counted).
#pragma once

#include "GameWindow.h"

namespace velmora {

class QuietWindow : public GameWindow {
 public:
  bool IsMinimized() const override { return false; }
  bool IsClosing() const override { return false; }
  void RunPendingEvents() override {}
  void RepaintMachine() override {}
  void DrawStatusPanel() override {}
  void DrawSpinCounter() override {}
  void DrawLineCoins() override {}
  void ClearBanner() override {}
  void StartBannerTimer() override {}
  void SetButtonImages(int) override {}
  void SetButtonsEnabled(bool) override {}
  void EnableMenus(bool) override {}
  void MenuChecksChanged() override {}
  void ShowRollCaption(const QString&, int) override {}
  void HideRollCaption() override {}
  void PlayStopSound() override {}
  void PlayBetSound() override {}
  void PlayNamedSound(int) override {}
  void PlayNumberedSound() override {}
  void ShowPayoffs() override {}
  void ShowMessage(const QString&, const QString&) override {}
  // No win-stop value: Auto Spin pauses on no win.
  QString ShowWinStop() override { return QStringLiteral("0"); }
};

}  // namespace velmora
