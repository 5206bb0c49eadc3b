// A stand-in for the main window that records what the game asked of it.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "drawing/ShownGame.h"
#include "drawing/Wheels.h"
#include "engine/GameWindow.h"
#include "surface/Surface.h"

namespace velmora {

class RecordingWindow : public GameWindow {
 public:
  RecordingWindow() : surface(611, 441) {}

  bool IsMinimized() const override { return minimized; }
  bool IsClosing() const override { return closing; }
  void RunPendingEvents() override { ++eventRuns; }
  // The wheels are drawn as the main window draws them, on `surface`, once a game is shown here.
  void DrawWheelFrame(int frame) override {
    if (shows != nullptr) velmora::DrawWheelFrame(shows->graphics, shows->state, frame, surface);
  }
  void WheelsStopped(int frame) override {
    if (shows != nullptr) KeepShownWheels(shows->graphics, shows->state, frame);
  }
  void ReelStripsBuilt() override {
    if (shows != nullptr) PaintReelStrips(shows->graphics, shows->state);
  }
  void RepaintMachine() override { calls << "RepaintMachine"; }
  void DrawStatusPanel() override { calls << "DrawStatusPanel"; }
  void DrawSpinCounter() override { calls << "DrawSpinCounter"; }
  void DrawLineCoins() override { calls << "DrawLineCoins"; }
  void ClearBanner() override { calls << "ClearBanner"; }
  void StartBannerTimer() override { calls << "StartBannerTimer"; }
  void SetButtonImages(int image) override {
    calls << QStringLiteral("SetButtonImages %1").arg(image);
  }
  void SetButtonsEnabled(bool enabled) override {
    buttonsEnabled = enabled;
    calls << QStringLiteral("SetButtonsEnabled %1").arg(enabled ? 1 : 0);
  }
  void EnableMenus(bool enabled) override {
    menusEnabled = enabled;
    calls << QStringLiteral("EnableMenus %1").arg(enabled ? 1 : 0);
  }
  void MenuChecksChanged() override { calls << "MenuChecksChanged"; }
  void ShowRollCaption(const QString& text, int color) override {
    rollCaption = text;
    calls << QStringLiteral("ShowRollCaption %1 %2").arg(text).arg(color);
  }
  void HideRollCaption() override {
    rollCaption.clear();
    calls << "HideRollCaption";
  }
  void PlayStopSound() override { calls << "PlayStopSound"; }
  void PlayBetSound() override { calls << "PlayBetSound"; }
  void PlayNamedSound(int index) override {
    calls << QStringLiteral("PlayNamedSound %1").arg(index);
  }
  void PlayNumberedSound() override { calls << "PlayNumberedSound"; }
  void ShowPayoffs() override {
    calls << "ShowPayoffs";
    if (onPayoffs) onPayoffs();
  }
  void ShowMessage(const QString& text, const QString& title) override {
    messages << title + QStringLiteral(": ") + text;
    calls << QStringLiteral("ShowMessage ") + title;
  }
  void KeepGame() override { ++keeps; }
  bool ShowRealityCheck(const QString& text) override {
    realityChecks << text;
    calls << "ShowRealityCheck";
    return onRealityCheck ? onRealityCheck(text) : true;
  }
  QString ShowWinStop() override {
    calls << "ShowWinStop";
    return winStopText;
  }

  int count(const QString& call) const { return static_cast<int>(calls.count(call)); }

  Surface surface;  // the machine face
  // The game whose pictures the wheels are drawn from; none: nothing is drawn.
  ShownGame* shows = nullptr;
  QStringList calls;
  QStringList messages;
  QStringList realityChecks;
  std::function<bool(const QString&)> onRealityCheck;  // the answer: true Keep Playing
  bool minimized = false;
  bool closing = false;
  bool buttonsEnabled = true;
  bool menusEnabled = true;
  int eventRuns = 0;
  // How often the game asked to be kept (counted apart from the calls, whose order tests read).
  int keeps = 0;
  QString rollCaption;
  QString winStopText = QStringLiteral("0");
  // What the results window does when shown (for example: take the win).
  std::function<void()> onPayoffs;
};

}  // namespace velmora
