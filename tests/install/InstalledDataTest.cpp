// Run from the bin/ folder of an installed tree (install_check.sh copies it there): the game's
// data lookup, started from that folder, finds the installed sounds and manual, and the sound
// cues and the help viewer read them from there. VELMORA_EXPECT_DATA names the folder expected.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "engine/Procedures.h"
#include "engine/SoundCues.h"
#include "infowindows/HelpViewer.h"
#include "platform/Paths.h"
#include "platform/WavePlayer.h"
#include "support/TestGame.h"

namespace velmora {
namespace {

class RecordingAudio final : public AudioBackend {
 public:
  // Only the sample bytes are kept, in call order, so entry i of played belongs to the i-th cue
  // the test sets off.
  void play(const WaveData& wave) override { played.push_back(wave.samples); }
  void stop() override {}
  std::vector<QByteArray> played;
};

// A file that cannot be opened or parsed gives an empty array, which the caller rejects before
// trusting the comparison with what was played.
QByteArray SamplesOf(const QString& path) {
  QFile file(path);
  WaveData wave;
  if (!file.open(QIODevice::ReadOnly) || !ParseWave(file.readAll(), wave)) return {};
  return wave.samples;
}

TEST(InstalledData, TheLookupFromTheInstalledProgramFindsTheInstalledData) {
  // The lookup has to work from the program's own folder, so the test stops at once if this
  // variable holds a folder.
  ASSERT_TRUE(qEnvironmentVariableIsEmpty("VELMORA_PROGRAM_DIR"));
  const QString expected = qEnvironmentVariable("VELMORA_EXPECT_DATA");
  ASSERT_FALSE(expected.isEmpty()) << "run by install_check.sh";
  EXPECT_EQ(DataDirectory(), QDir::cleanPath(expected));
}

TEST(InstalledData, TheSoundCuesPlayTheInstalledFilesNotTheBeep) {
  testing::TestGame t;
  QTemporaryDir home;
  InitializeRun(t.game, DataDirectory(), home.path());
  StartNewGame(t.game);
  auto backend = std::make_unique<RecordingAudio>();
  // The pointer is taken before the move: afterwards the player owns the backend, and audio is
  // valid only while player lives.
  RecordingAudio* audio = backend.get();
  WavePlayer player(std::move(backend), t.clock);
  t.game.sound = &player;
  t.state().SoundOn = 1;
  const QString data = t.state().AppPath;

  ASSERT_FALSE(t.state().StopSound.isEmpty()) << "VELMO4.WAV not read from " << data.toStdString();
  PlayStopSound(t.game);
  PlayBetSound(t.game);
  for (int i = 1; i <= 3; ++i) PlayNamedSound(t.game, i);
  t.random.push(0.5);  // the losing cue's draw: VELMO1
  PlayNumberedSound(t.game);

  const char* files[] = {"VELMO4", "VELMO3", "VELMOA", "VELMOB", "VELMOC", "VELMO1"};
  // One stop cue, one bet cue, three named cues and one numbered cue make six. The count is
  // asserted because the loop below indexes played by the same positions as files.
  ASSERT_EQ(audio->played.size(), std::size(files));
  for (size_t i = 0; i < std::size(files); ++i) {
    const QString path = data + QLatin1Char('/') + QLatin1String(files[i]) + QStringLiteral(".WAV");
    const QByteArray samples = SamplesOf(path);
    EXPECT_FALSE(samples.isEmpty()) << path.toStdString();
    EXPECT_EQ(audio->played[i], samples) << files[i];
    // The equality above would also pass if the installed file held the same samples as the
    // default sound, so this tells a real cue from the fallback.
    EXPECT_NE(audio->played[i], player.defaultSound().samples) << files[i] << " fell back";
  }
}

TEST(InstalledData, TheHelpViewerOpensTheInstalledManual) {
  const QString data = DataDirectory();
  EXPECT_EQ(HelpViewer::ManualFolder(data), data + QStringLiteral("/help"));
  HelpViewer viewer;
  viewer.openContents(data);
  EXPECT_EQ(viewer.browser()->source().toLocalFile(), data + QStringLiteral("/help/index.html"));
  EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Velmora Manual - Contents"));
  EXPECT_FALSE(viewer.browser()->toPlainText().trimmed().isEmpty());
}

}  // namespace
}  // namespace velmora
