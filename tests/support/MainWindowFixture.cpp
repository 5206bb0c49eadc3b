// The main window's test fixture.
#include "MainWindowFixture.h"

#include "platform/ProfileFile.h"
#include "support/ModalDriver.h"

namespace velmora::testing {

MainWindowFixture::MainWindowFixture() {
  // WindowsDir carries a trailing slash, AppPath does not.
  tg.state().WindowsDir = home.path() + QLatin1Char('/');
  tg.state().AppPath = home.path();
  window = std::make_unique<Slots>(tg.game);
  window->Load();
  window->endProgram = [this] { ++ends; };
  tg.state().BannerItem = 1;
}

QString MainWindowFixture::stored(const QString& section, const QString& key) const {
  return ProfileFile(home.path() + QStringLiteral("/VELMO.INI"))
      .read(section, key, QStringLiteral("(none)"), 254);
}

// Pumps up to 200 times for 10 ms, stopping once endProgram has raised ends. A timeout returns
// just the same, so the test must check ends itself.
void MainWindowFixture::waitForTheEnd() {
  for (int i = 0; i < 200 && ends == 0; ++i) Pump(10);
}

}  // namespace velmora::testing
