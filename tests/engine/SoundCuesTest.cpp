// The sound cues: which file each plays and in which mode, the silences (sound off, window
// minimised, no player), missing files, and the reseed of the losing cue.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "engine/SoundCues.h"
#include "platform/WavePlayer.h"
#include "support/TestGame.h"

namespace velmora {
namespace {

void PutU32(QByteArray& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A silent 22050 Hz 16-bit mono wave lasting `ms`: the cues are told apart by their lengths.
QByteArray WaveOfLength(int ms) {
  const uint32_t dataBytes = static_cast<uint32_t>(22050 * ms / 1000 * 2);
  QByteArray b = "RIFF";
  PutU32(b, 36 + dataBytes);
  b += "WAVEfmt ";
  PutU32(b, 16);
  b += QByteArray("\x01\x00\x01\x00", 4);
  PutU32(b, 22050);
  PutU32(b, 44100);
  b += QByteArray("\x02\x00\x10\x00", 4);
  b += "data";
  PutU32(b, dataBytes);
  return b + QByteArray(static_cast<qsizetype>(dataBytes), '\0');
}

class RecordingAudio final : public AudioBackend {
 public:
  void play(const WaveData& wave) override {
    log << QStringLiteral("play %1").arg(wave.durationMs());
  }
  void stop() override { log << QStringLiteral("stop"); }
  QStringList played() const { return log.filter(QStringLiteral("play")); }
  QStringList log;
};

class SoundCuesTest : public ::testing::Test {
 protected:
  SoundCuesTest() {
    auto backend = std::make_unique<RecordingAudio>();
    audio = backend.get();
    player = std::make_unique<WavePlayer>(std::move(backend), t.clock);
    beepMs = player->defaultSound().durationMs();
    t.game.sound = player.get();
    GameState& s = t.state();
    s.AppPath = dir.path();
    s.StopSound = WaveOfLength(50);
    for (int i = 1; i <= 5; ++i) s.SoundNames[i] = QStringLiteral("VELMO") + QChar(u'A' + i - 1);
    s.SoundNames[6] = QStringLiteral("VELMO");
    s.SoundNames[2] = QStringLiteral("VELMOB  ");  // readers trim the padding
    const struct {
      const char* name;
      int ms;
    } files[] = {{"VELMO3", 400}, {"VELMOA", 300}, {"VELMOB", 310}, {"VELMOC", 320},
                 {"VELMO0", 200}, {"VELMO1", 210}, {"VELMO2", 220}};
    for (const auto& f : files) {
      QFile file(dir.filePath(QString::fromLatin1(f.name) + ".WAV"));
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(WaveOfLength(f.ms));
    }
  }
  uint32_t elapsed() const { return t.clock.now - start; }

  testing::TestGame t;
  QTemporaryDir dir;
  RecordingAudio* audio = nullptr;
  std::unique_ptr<WavePlayer> player;
  int beepMs = 0;
  const uint32_t start = t.clock.now;
};

TEST_F(SoundCuesTest, EachCuePlaysItsFileInItsMode) {
  PlayStopSound(t.game);
  PlayBetSound(t.game);
  EXPECT_EQ(audio->played(), QStringList({"play 50", "play 400"}));
  EXPECT_EQ(elapsed(), 0u) << "stop and bet sounds do not hold the game";

  const struct { int index, ms; } named[] = {{1, 300}, {2, 310}, {3, 320}};
  for (const auto& n : named) {
    audio->log.clear();
    const uint32_t before = t.clock.now;
    PlayNamedSound(t.game, n.index);
    EXPECT_EQ(audio->played(), QStringList{QStringLiteral("play %1").arg(n.ms)}) << n.index;
    EXPECT_EQ(t.clock.now - before, static_cast<uint32_t>(n.ms)) << "the win cue holds the game";
  }
}

TEST_F(SoundCuesTest, NumberedSoundReseedsThenPicksOneOfThree) {
  const struct {
    double random;
    int ms;
  } cases[] = {{0.0, 200}, {0.3333, 200}, {0.3334, 210}, {0.6667, 220}, {0.9999, 220}};
  for (const auto& c : cases) {
    audio->log.clear();
    t.random.push(c.random);
    const int reseeds = t.random.reseeds, draws = t.random.draws;
    const uint32_t before = t.clock.now;
    PlayNumberedSound(t.game);
    EXPECT_EQ(t.random.reseeds, reseeds + 1);
    EXPECT_EQ(t.random.draws, draws + 1);
    EXPECT_EQ(audio->played(), QStringList{QStringLiteral("play %1").arg(c.ms)}) << c.random;
    EXPECT_EQ(t.clock.now - before, static_cast<uint32_t>(c.ms));
  }
}

TEST_F(SoundCuesTest, WinCueIsOneDrawPickingOneOfTheFirstThreeNames) {
  // Every draw in [0, 1) picks by thirds; a draw outside it is kept within 1 to 3.
  const struct {
    double random;
    int cue, ms;
  } cases[] = {{0.0, 1, 300},    {0.3333, 1, 300}, {0.3334, 2, 310}, {0.6666, 2, 310},
               {0.6667, 3, 320}, {0.9999, 3, 320}, {1.0, 3, 320},    {-0.5, 1, 300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.random);
    ScriptedRandom random{c.random};
    EXPECT_EQ(DrawWinCue(random), c.cue);
    EXPECT_EQ(random.draws, 1);
    EXPECT_EQ(random.reseeds, 0);

    audio->log.clear();
    t.random.push(c.random);
    const int draws = t.random.draws;
    PlayWinCue(t.game);
    EXPECT_EQ(t.random.draws, draws + 1);
    EXPECT_EQ(audio->played(), QStringList{QStringLiteral("play %1").arg(c.ms)});
  }
  // Silent, the draw is still made: the stream does not depend on the sound switch.
  t.state().SoundOn = 0;
  audio->log.clear();
  const int draws = t.random.draws;
  PlayWinCue(t.game);
  EXPECT_EQ(t.random.draws, draws + 1);
  EXPECT_TRUE(audio->log.isEmpty());
}

TEST_F(SoundCuesTest, SilentWhenSoundOffMinimisedOrNoPlayer) {
  const struct {
    const char* what;
    int16_t soundOn;
    bool minimized;
    bool player;
  } cases[] = {
      {"sound off", 0, false, true}, {"minimised", 1, true, true}, {"no player", 1, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    audio->log.clear();
    t.state().SoundOn = c.soundOn;
    t.window.minimized = c.minimized;
    t.game.sound = c.player ? player.get() : nullptr;
    const int reseeds = t.random.reseeds, draws = t.random.draws;
    const uint32_t before = t.clock.now;
    PlayStopSound(t.game);
    PlayBetSound(t.game);
    PlayNamedSound(t.game, 1);
    PlayNumberedSound(t.game);
    EXPECT_TRUE(audio->log.isEmpty()) << audio->log.join(", ").toStdString();
    EXPECT_EQ(t.clock.now, before);
    // The losing cue still reseeds, and draws nothing, so the game's random stream is the
    // same with sound on or off.
    EXPECT_EQ(t.random.reseeds, reseeds + 1);
    EXPECT_EQ(t.random.draws, draws);
  }
}

TEST_F(SoundCuesTest, MissingFiles) {
  // No VELMO4.WAV at start-up: the wheels land in silence.
  t.state().StopSound.clear();
  PlayStopSound(t.game);
  EXPECT_TRUE(audio->played().isEmpty());

  // A missing bet, win or loss file gives the default sound, in the cue's own mode.
  QFile::remove(dir.filePath("VELMO3.WAV"));
  QFile::remove(dir.filePath("VELMO1.WAV"));
  PlayBetSound(t.game);
  EXPECT_EQ(elapsed(), 0u);
  PlayNamedSound(t.game, 4);  // VELMOD: no such file
  EXPECT_EQ(elapsed(), static_cast<uint32_t>(beepMs));
  PlayNamedSound(t.game, 6);  // VELMO
  t.random.push(0.5);
  PlayNumberedSound(t.game);  // VELMO1
  const QString beep = QStringLiteral("play %1").arg(beepMs);
  EXPECT_EQ(audio->played(), QStringList({beep, beep, beep, beep}));
  EXPECT_EQ(elapsed(), static_cast<uint32_t>(3 * beepMs));
}

TEST_F(SoundCuesTest, IndexOutsideTheNamesIsIgnored) {
  for (int index : {0, 7, -1, 1000}) PlayNamedSound(t.game, index);
  EXPECT_TRUE(audio->log.isEmpty()) << audio->log.join(", ").toStdString();
  EXPECT_EQ(elapsed(), 0u);
}

TEST_F(SoundCuesTest, NineWheelStopsEachCutOffTheLast) {
  for (int wheel = 0; wheel < 9; ++wheel) PlayStopSound(t.game);
  QStringList expected;
  for (int wheel = 0; wheel < 9; ++wheel)
    expected << "stop"
             << "play 50";
  EXPECT_EQ(audio->log, expected);
}

}  // namespace
}  // namespace velmora
