// The sound output on a system whose SDL is too old (the stand-in library of OldSdl.cpp, found
// first through LD_LIBRARY_PATH): it says so once, on standard error, and the game plays on
// silently instead of calling functions the library lacks.
#include <gtest/gtest.h>

#include <QByteArray>
#include <string>

#include "platform/AudioWorker.h"
#include "platform/WavePlayer.h"

namespace velmora {
namespace {

QByteArray ShortWave() {
  // 16-bit mono at 22050 Hz, 100 samples of silence.
  QByteArray data(200, '\0');
  QByteArray w("RIFF");
  auto put32 = [&w](uint32_t v) {
    for (int i = 0; i < 4; ++i) w.append(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto put16 = [&w](uint16_t v) {
    w.append(static_cast<char>(v & 0xff));
    w.append(static_cast<char>(v >> 8));
  };
  put32(36 + static_cast<uint32_t>(data.size()));
  w.append("WAVEfmt ");
  put32(16);
  put16(1);
  put16(1);
  put32(22050);
  put32(44100);
  put16(2);
  put16(16);
  w.append("data");
  put32(static_cast<uint32_t>(data.size()));
  return w + data;
}

TEST(SdlAudio, AnSdlOlderThanTheMinimumIsNamedOnceAndTheGameIsSilent) {
  testing::internal::CaptureStderr();
  {
    std::unique_ptr<AudioWorker> backend = CreateSdlAudioBackend();
    ASSERT_TRUE(backend);
    backend->prepare();
    backend->settle();
    WaveData wave;
    ASSERT_TRUE(ParseWave(ShortWave(), wave));
    for (int i = 0; i < 3; ++i) {
      backend->play(wave);
      backend->settle();
    }
    backend->stop();
    backend->settle();
  }
  const std::string err = testing::internal::GetCapturedStderr();
  const std::string line =
      "velmora: sound needs SDL 2.0.7 or later, and this system has SDL 2.0.5: the game plays "
      "without sound.\n";
  EXPECT_EQ(err, line);
}

}  // namespace
}  // namespace velmora
