// The wave file reader and the player that times sounds on the clock: a synchronous sound holds
// the game for the clip's own length whether or not a device is really playing it.
#include "WavePlayer.h"

#include <QFile>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "Clock.h"

namespace velmora {

namespace {

uint32_t ReadU32(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

uint16_t ReadU16(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return uint16_t(b[0] | b[1] << 8);
}

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// The beep heard when a bet, win or loss sound is missing: two soft tones, a fifth apart,
// falling, with rounded edges so it never clicks.
WaveData MakeDefaultSound() {
  WaveData wave;
  wave.sampleRate = 22050;
  wave.channels = 1;
  wave.bitsPerSample = 16;
  const int toneFrames = wave.sampleRate * 60 / 1000;
  const double tones[2] = {988.0, 659.0};
  const int edge = wave.sampleRate * 6 / 1000;
  wave.samples.resize(2 * toneFrames * 2);
  auto* out = reinterpret_cast<unsigned char*>(wave.samples.data());
  for (int t = 0; t < 2; ++t) {
    for (int i = 0; i < toneFrames; ++i) {
      double gain = 1.0;
      if (i < edge) gain = 0.5 - 0.5 * std::cos(std::numbers::pi * i / edge);
      if (toneFrames - 1 - i < edge)
        gain = 0.5 - 0.5 * std::cos(std::numbers::pi * (toneFrames - 1 - i) / edge);
      const double phase = 2.0 * std::numbers::pi * tones[t] * i / wave.sampleRate;
      const double value = gain * (0.85 * std::sin(phase) + 0.15 * std::sin(2.0 * phase));
      const auto sample = static_cast<int16_t>(std::lround(value * 0.25 * 32767.0));
      const int at = (t * toneFrames + i) * 2;
      out[at] = static_cast<unsigned char>(sample & 0xFF);
      out[at + 1] = static_cast<unsigned char>((sample >> 8) & 0xFF);
    }
  }
  return wave;
}

}  // namespace

int WaveData::durationMs() const {
  const int frameBytes = channels * (bitsPerSample / 8);
  if (frameBytes <= 0 || sampleRate <= 0) return 0;
  const int64_t frames = samples.size() / frameBytes;
  // Rounded up, so a synchronous sound never hands control back before its last sample.
  return static_cast<int>((frames * 1000 + sampleRate - 1) / sampleRate);
}

bool ParseWave(const QByteArray& bytes, WaveData& out) {
  const char* data = bytes.constData();
  const int64_t size = bytes.size();
  if (size < 12 || bytes.first(4) != "RIFF" || bytes.sliced(8, 4) != "WAVE") return false;
  // The RIFF size may be wrong in files written by careless tools; the chunks themselves and
  // the end of the bytes are what count.
  int64_t pos = 12;
  bool haveFormat = false;
  WaveData wave;
  int blockAlign = 0;
  while (pos + 8 <= size) {
    const QByteArray id = bytes.sliced(pos, 4);
    const int64_t chunkSize = ReadU32(data + pos + 4);
    const int64_t body = pos + 8;
    if (id == "fmt ") {
      if (chunkSize < 16 || body + chunkSize > size) return false;
      uint16_t format = ReadU16(data + body);
      const int channels = ReadU16(data + body + 2);
      const int64_t rate = ReadU32(data + body + 4);
      blockAlign = ReadU16(data + body + 12);
      const int bits = ReadU16(data + body + 14);
      if (format == kFormatExtensible) {
        // The sub-format GUID starts with the plain format tag.
        if (chunkSize < 40) return false;
        format = ReadU16(data + body + 24);
      }
      if (format != kFormatPcm) return false;
      if (channels < 1 || channels > 2 || (bits != 8 && bits != 16)) return false;
      if (rate < 1000 || rate > 384000) return false;
      if (blockAlign != channels * bits / 8) return false;
      wave.sampleRate = static_cast<int>(rate);
      wave.channels = channels;
      wave.bitsPerSample = bits;
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat || body + chunkSize > size) return false;
      // A trailing part of a frame cannot be played.
      const int64_t usable = chunkSize - chunkSize % blockAlign;
      wave.samples = bytes.sliced(body, usable);
      out = std::move(wave);
      return true;
    }
    // Chunks are padded to an even length.
    pos = body + chunkSize + (chunkSize & 1);
  }
  return false;
}

WavePlayer::WavePlayer(std::unique_ptr<AudioBackend> backend, Clock& clock)
    : backend_(std::move(backend)), clock_(clock), default_(MakeDefaultSound()) {}

WavePlayer::~WavePlayer() {
  if (backend_) backend_->stop();
}

bool WavePlayer::playFile(const QString& path, unsigned mode) {
  QFile file(path);
  QByteArray bytes;
  if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
  return playMemory(bytes, mode);
}

bool WavePlayer::playMemory(const QByteArray& bytes, unsigned mode) {
  WaveData wave;
  if (ParseWave(bytes, wave)) return play(&wave, mode);
  return play(nullptr, mode);
}

void WavePlayer::stop() { backend_->stop(); }

bool WavePlayer::play(const WaveData* wave, unsigned mode) {
  // Whatever happens to the new sound, the old one ends here.
  backend_->stop();
  if (!wave) {
    if (mode & SoundNoDefault) return false;
    wave = &default_;
  }
  backend_->play(*wave);
  if (mode & SoundAsync) return true;
  const uint32_t end = clock_.tickCount() + static_cast<uint32_t>(wave->durationMs());
  if (!clock_.waitUntil(end)) backend_->stop();  // quitting: no sound outlives the program
  return true;
}

}  // namespace velmora
