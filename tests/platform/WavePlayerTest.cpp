// The wave reader, the player's timing and cut-off with a recording back end, the SDL back end
// on its dummy driver, and the sound files the generator writes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/AudioWorker.h"
#include "platform/Clock.h"
#include "platform/WavePlayer.h"
#include "support/FakeClock.h"

namespace velmora {
namespace {

void PutU32(QByteArray& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(QByteArray& b, uint16_t v) {
  b.append(static_cast<char>(v & 0xFF));
  b.append(static_cast<char>(v >> 8));
}

QByteArray FormatChunk(uint16_t format, int channels, int rate, int bits) {
  QByteArray b = "fmt ";
  PutU32(b, 16);
  PutU16(b, format);
  PutU16(b, static_cast<uint16_t>(channels));
  PutU32(b, static_cast<uint32_t>(rate));
  PutU32(b, static_cast<uint32_t>(rate * channels * bits / 8));
  PutU16(b, static_cast<uint16_t>(channels * bits / 8));
  PutU16(b, static_cast<uint16_t>(bits));
  return b;
}

QByteArray DataChunk(const QByteArray& samples) {
  QByteArray b = "data";
  PutU32(b, static_cast<uint32_t>(samples.size()));
  return b + samples;
}

QByteArray Riff(const QByteArray& chunks) {
  QByteArray b = "RIFF";
  PutU32(b, static_cast<uint32_t>(4 + chunks.size()));
  return b + "WAVE" + chunks;
}

// A sine clip of the given length, as a wave file image.
QByteArray MakeWave(int rate, int channels, int bits, int frames) {
  QByteArray samples;
  for (int i = 0; i < frames; ++i) {
    const double v = 0.3 * std::sin(2.0 * 3.14159265 * 440.0 * i / rate);
    for (int c = 0; c < channels; ++c) {
      if (bits == 8) {
        samples.append(static_cast<char>(128 + std::lround(v * 127)));
      } else {
        PutU16(samples, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767))));
      }
    }
  }
  return Riff(FormatChunk(1, channels, rate, bits) + DataChunk(samples));
}

class RecordingAudio final : public AudioBackend {
 public:
  void play(const WaveData& wave) override {
    log << QStringLiteral("play %1").arg(wave.durationMs());
    played.push_back(wave);
  }
  void stop() override { log << QStringLiteral("stop"); }
  QStringList log;
  std::vector<WaveData> played;
};

// --- ParseWave --------------------------------------------------------------------------------

struct FormatCase {
  int rate, channels, bits, frames, durationMs;
};

TEST(ParseWave, ReadsPcmInEveryLayout) {
  const FormatCase cases[] = {
      {22050, 1, 16, 2205, 100},  // the game's own files
      {44100, 2, 16, 441, 10},   {8000, 1, 8, 4000, 500}, {11025, 2, 8, 11025, 1000},
      {8000, 1, 16, 1, 1},  // an eighth of a millisecond still counts as one
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(
        QStringLiteral("%1 Hz %2 ch %3 bit").arg(c.rate).arg(c.channels).arg(c.bits).toStdString());
    WaveData wave;
    ASSERT_TRUE(ParseWave(MakeWave(c.rate, c.channels, c.bits, c.frames), wave));
    EXPECT_EQ(wave.sampleRate, c.rate);
    EXPECT_EQ(wave.channels, c.channels);
    EXPECT_EQ(wave.bitsPerSample, c.bits);
    EXPECT_EQ(wave.samples.size(), c.frames * c.channels * c.bits / 8);
    EXPECT_EQ(wave.durationMs(), c.durationMs);
  }
}

TEST(ParseWave, SkipsOtherChunksAndPartialFrames) {
  // An odd-sized chunk before the samples (padded to even), and a data chunk ending mid-frame.
  QByteArray list = "LIST";
  PutU32(list, 3);
  list += QByteArray("abc\0", 4);
  QByteArray samples(2 * 100 + 1, '\x01');
  QByteArray bytes = Riff(FormatChunk(1, 1, 22050, 16) + list + DataChunk(samples));
  WaveData wave;
  ASSERT_TRUE(ParseWave(bytes, wave));
  EXPECT_EQ(wave.samples.size(), 200);

  // The extensible header of newer tools, with the PCM sub-format.
  QByteArray ext = "fmt ";
  PutU32(ext, 40);
  ext += FormatChunk(0xFFFE, 1, 44100, 16).mid(8);
  PutU16(ext, 22);
  PutU16(ext, 16);
  PutU32(ext, 4);               // channel mask
  PutU16(ext, 1);               // PCM
  ext += QByteArray(14, '\0');  // rest of the GUID
  ASSERT_TRUE(ParseWave(Riff(ext + DataChunk(QByteArray(882, '\0'))), wave));
  EXPECT_EQ(wave.sampleRate, 44100);
  EXPECT_EQ(wave.durationMs(), 10);
}

TEST(ParseWave, RefusesWhatItCannotPlay) {
  const QByteArray samples(400, '\0');
  QByteArray hugeData = "data";
  PutU32(hugeData, 0xFFFFFFFFu);
  QByteArray hugeChunk = "junk";
  PutU32(hugeChunk, 0xFFFFFFF0u);
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"empty", QByteArray()},
      {"not RIFF", QByteArray("RIFX") + MakeWave(22050, 1, 16, 10).mid(4)},
      {"not WAVE", QByteArray(MakeWave(22050, 1, 16, 10)).replace(8, 4, "AVI ")},
      {"float samples", Riff(FormatChunk(3, 1, 22050, 32) + DataChunk(samples))},
      {"24-bit", Riff(FormatChunk(1, 1, 22050, 24) + DataChunk(samples))},
      {"three channels", Riff(FormatChunk(1, 3, 22050, 16) + DataChunk(samples))},
      {"no channels", Riff(FormatChunk(1, 0, 22050, 16) + DataChunk(samples))},
      {"rate zero", Riff(FormatChunk(1, 1, 0, 16) + DataChunk(samples))},
      {"data before format", Riff(DataChunk(samples) + FormatChunk(1, 1, 22050, 16))},
      {"no data", Riff(FormatChunk(1, 1, 22050, 16))},
      {"data larger than the file", Riff(FormatChunk(1, 1, 22050, 16) + hugeData + samples)},
      {"chunk past the end", Riff(FormatChunk(1, 1, 22050, 16) + hugeChunk + DataChunk(samples))},
  };
  for (const auto& c : cases) {
    WaveData wave;
    EXPECT_FALSE(ParseWave(c.bytes, wave)) << c.what;
  }
}

TEST(ParseWave, EveryTruncationIsRefused) {
  const QByteArray full = MakeWave(22050, 1, 16, 64);
  WaveData wave;
  ASSERT_TRUE(ParseWave(full, wave));
  for (qsizetype n = 0; n < full.size(); ++n) {
    // A deep copy, so the sanitizers see the real end of the bytes.
    const QByteArray cut(full.constData(), n);
    EXPECT_FALSE(ParseWave(cut, wave)) << n << " bytes";
  }
}

TEST(ParseWave, GarbageNeverReadsOutOfBounds) {
  // Random chunk headers after a valid RIFF/WAVE start; run under the sanitizers this shows any
  // read past the end. The answer itself may be either.
  uint32_t s = 12345;
  auto next = [&s] {
    s = s * 1664525u + 1013904223u;
    return s >> 8;
  };
  for (int round = 0; round < 3000; ++round) {
    QByteArray body;
    const int pieces = 1 + static_cast<int>(next() % 4);
    for (int p = 0; p < pieces; ++p) {
      const char* ids[] = {"fmt ", "data", "LIST", "xyz!"};
      body += ids[next() % 4];
      PutU32(body, next() % 3 == 0 ? next() : next() % 64);
      const int fill = static_cast<int>(next() % 48);
      for (int i = 0; i < fill; ++i) body.append(static_cast<char>(next()));
    }
    const QByteArray bytes = Riff(body);
    WaveData wave;
    if (ParseWave(QByteArray(bytes.constData(), bytes.size()), wave)) {
      EXPECT_GT(wave.channels * wave.bitsPerSample, 0);
      EXPECT_LE(wave.samples.size(), bytes.size());
    }
  }
}

// --- WavePlayer -------------------------------------------------------------------------------

class WavePlayerTest : public ::testing::Test {
 protected:
  WavePlayerTest() {
    auto backend = std::make_unique<RecordingAudio>();
    audio = backend.get();
    player = std::make_unique<WavePlayer>(std::move(backend), clock);
  }
  QString writeFile(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }
  QTemporaryDir dir;
  FakeClock clock;
  RecordingAudio* audio = nullptr;
  std::unique_ptr<WavePlayer> player;
};

TEST_F(WavePlayerTest, SynchronousPlayLastsTheClip) {
  const QString path = writeFile("WIN.WAV", MakeWave(22050, 1, 16, 22050 * 3 / 4));  // 750 ms
  const uint32_t start = clock.now;
  EXPECT_TRUE(player->playFile(path, SoundSync));
  EXPECT_EQ(clock.now, start + 750);
  EXPECT_EQ(clock.waits, 1);
  EXPECT_EQ(audio->log, QStringList({"stop", "play 750"}));
}

TEST_F(WavePlayerTest, AsynchronousPlayReturnsAtOnce) {
  const uint32_t start = clock.now;
  EXPECT_TRUE(player->playMemory(MakeWave(22050, 1, 16, 22050), SoundAsync | SoundMemory));
  EXPECT_EQ(clock.now, start);
  EXPECT_EQ(clock.waits, 0);
  EXPECT_EQ(audio->log, QStringList({"stop", "play 1000"}));
}

TEST_F(WavePlayerTest, EachSoundCutsOffTheOneBefore) {
  const QByteArray click = MakeWave(22050, 1, 16, 1102);  // 50 ms
  const QString bet = writeFile("BET.WAV", MakeWave(22050, 1, 16, 4410));
  player->playFile(bet, SoundAsync);
  for (int i = 0; i < 3; ++i) player->playMemory(click, SoundAsync | SoundMemory | SoundNoDefault);
  EXPECT_EQ(audio->log, QStringList({"stop", "play 200", "stop", "play 50", "stop", "play 50",
                                     "stop", "play 50"}));
}

TEST_F(WavePlayerTest, MissingOrBrokenSoundPlaysTheDefaultUnlessTold) {
  const QString missing = dir.filePath("NONE.WAV");
  const QString broken = writeFile("BROKEN.WAV", "this is no wave file");
  const int beep = player->defaultSound().durationMs();
  ASSERT_GT(beep, 50);
  ASSERT_LT(beep, 300);
  for (const QString& path : {missing, broken}) {
    SCOPED_TRACE(path.toStdString());
    audio->log.clear();
    audio->played.clear();
    uint32_t start = clock.now;
    EXPECT_FALSE(player->playFile(path, SoundAsync | SoundNoDefault));
    EXPECT_TRUE(audio->played.empty());
    EXPECT_EQ(clock.now, start);

    EXPECT_TRUE(player->playFile(path, SoundAsync));
    ASSERT_EQ(audio->played.size(), 1u);
    EXPECT_EQ(audio->played.back().samples, player->defaultSound().samples);
    EXPECT_EQ(clock.now, start);

    // Synchronous: the default sound holds the game for its own length.
    EXPECT_TRUE(player->playFile(path, SoundSync));
    EXPECT_EQ(clock.now, start + static_cast<uint32_t>(beep));
  }
  // An empty in-memory sound (the wheel click when its file was missing) is silent.
  audio->played.clear();
  EXPECT_FALSE(player->playMemory(QByteArray(), SoundMemory | SoundAsync | SoundNoDefault));
  EXPECT_TRUE(audio->played.empty());
}

TEST_F(WavePlayerTest, QuittingEndsASynchronousSound) {
  clock.quitting = true;
  EXPECT_TRUE(player->playMemory(MakeWave(22050, 1, 16, 44100), SoundSync | SoundMemory));
  EXPECT_EQ(audio->log, QStringList({"stop", "play 2000", "stop"}));
}

// --- The SDL back end ---------------------------------------------------------------------------

// Where this machine has real audio it would be heard; the dummy driver keeps CI quiet and
// exercises the same queue and conversion code, on the sound worker's thread.
TEST(SdlAudio, PlaysAndStopsOnTheDummyDriver) {
  qputenv("SDL_AUDIODRIVER", "dummy");
  {
    std::unique_ptr<AudioWorker> backend = CreateSdlAudioBackend();
    ASSERT_TRUE(backend);
    // SDL is loaded when the game gets ready for sound or at the first sound, not before.
    backend->stop();  // nothing to stop yet, and nothing loaded for it
    backend->settle();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    backend->prepare();
    backend->settle();
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    for (const QByteArray& bytes : {MakeWave(22050, 1, 16, 2205), MakeWave(11025, 2, 8, 1100),
                                    MakeWave(48000, 2, 16, 4800), MakeWave(22050, 1, 16, 2205)}) {
      WaveData wave;
      ASSERT_TRUE(ParseWave(bytes, wave));
      backend->play(wave);
      backend->settle();
      EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
    }
    // A long clip is still queued on the game's device (the first one SDL opens) when the stop
    // comes, and the stop empties the queue.
    WaveData longClip;
    ASSERT_TRUE(ParseWave(MakeWave(22050, 1, 16, 22050 * 5), longClip));
    backend->play(longClip);
    backend->settle();
    EXPECT_GT(SDL_GetQueuedAudioSize(2), 0u);
    backend->stop();
    backend->settle();
    EXPECT_EQ(SDL_GetQueuedAudioSize(2), 0u);
    backend->play(WaveData{});  // no samples: nothing queued, nothing breaks
    backend->settle();
    EXPECT_EQ(SDL_GetQueuedAudioSize(2), 0u);
    FakeClock clock;
    WavePlayer player(std::move(backend), clock);
    EXPECT_TRUE(player.playMemory(MakeWave(22050, 1, 16, 2205), SoundSync | SoundMemory));
    EXPECT_TRUE(player.playFile(QStringLiteral("/no/such/file.wav"), SoundAsync));
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);  // the back end gave the subsystem back
}

TEST(SdlAudio, FallsBackToTheDummyDriverWhenNoDeviceOpens) {
  qputenv("SDL_AUDIODRIVER", "no-such-driver");
  std::unique_ptr<AudioWorker> backend = CreateSdlAudioBackend();
  ASSERT_TRUE(backend);
  WaveData wave;
  ASSERT_TRUE(ParseWave(MakeWave(22050, 1, 16, 441), wave));
  backend->play(wave);
  backend->settle();
  EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
  backend->stop();
}

// --- The game's sound files -------------------------------------------------------------------

TEST(SoundFiles, EachFitsItsCue) {
  // The program directory of the build: named by the test environment, else beside tests/.
  QString dirName = qEnvironmentVariable("VELMORA_PROGRAM_DIR");
  if (dirName.isEmpty())
    dirName = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
  const QDir programDir(dirName);
  if (!programDir.exists(QStringLiteral("VELMO4.WAV"))) GTEST_SKIP() << "sounds not built";
  const struct {
    const char* name;
    int minMs, maxMs;
  } files[] = {
      {"VELMO3.WAV", 150, 900},  // coin into the tray
      {"VELMO4.WAV", 20, 80},    // wheel click: nine must fit in a fast spin
      {"VELMOA.WAV", 1000, 2000}, {"VELMOB.WAV", 1000, 2000}, {"VELMOC.WAV", 1000, 2000},
      {"VELMO0.WAV", 400, 800},   {"VELMO1.WAV", 400, 800},   {"VELMO2.WAV", 400, 800},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    QFile file(programDir.filePath(QString::fromLatin1(f.name)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    WaveData wave;
    ASSERT_TRUE(ParseWave(file.readAll(), wave));
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.bitsPerSample, 16);
    EXPECT_TRUE(wave.sampleRate == 22050 || wave.sampleRate == 44100);
    EXPECT_GE(wave.durationMs(), f.minMs);
    EXPECT_LE(wave.durationMs(), f.maxMs);
    const auto* pcm = reinterpret_cast<const int16_t*>(wave.samples.constData());
    const qsizetype n = wave.samples.size() / 2;
    int peak = 0;
    for (qsizetype i = 0; i < n; ++i) peak = std::max(peak, std::abs(int(pcm[i])));
    EXPECT_GT(peak, 32767 / 8);       // audible: above -18 dBFS
    EXPECT_LT(peak, 32767 * 6 / 10);  // headroom: below about -4.4 dBFS
    // Both ends at rest, so starting or cutting the sound does not click.
    EXPECT_LT(std::abs(int(pcm[0])), 64);
    EXPECT_LT(std::abs(int(pcm[n - 1])), 64);
  }
}

}  // namespace
}  // namespace velmora
