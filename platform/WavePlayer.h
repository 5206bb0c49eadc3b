// The wave player: plays a wave file or an in-memory wave, synchronously (returns when the
// clip has played, timed by its own length on the clock) or asynchronously (returns at once).
// A new sound cuts off the one still playing.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

namespace velmora {

class Clock;

// Decoded PCM ready for the audio device.
struct WaveData {
  int sampleRate = 22050;
  int channels = 1;
  int bitsPerSample = 16;
  QByteArray samples;  // interleaved little-endian PCM
  // The clip's length in milliseconds, from its header.
  int durationMs() const;
};

// Parses a RIFF/WAVE file image (PCM 8 or 16 bit). Returns false for anything else.
bool ParseWave(const QByteArray& bytes, WaveData& out);

// What actually makes noise. The SDL back end is the real one; tests use a recording fake.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void play(const WaveData& wave) = 0;  // start at once, cutting off anything playing
  virtual void stop() = 0;
  // A sound will soon be wanted: whatever the first one needs can be readied now.
  virtual void prepare() {}
};

enum SoundMode : unsigned {
  SoundSync = 0,
  SoundAsync = 1,
  SoundNoDefault = 2,  // a missing sound stays silent instead of playing the default sound
  SoundMemory = 4,     // the "file name" is the wave's bytes
};

class WavePlayer {
 public:
  WavePlayer(std::unique_ptr<AudioBackend> backend, Clock& clock);
  ~WavePlayer();
  // Plays a file. Returns false when nothing could be played.
  bool playFile(const QString& path, unsigned mode);
  // Plays a wave held in memory (the bytes of a wave file).
  bool playMemory(const QByteArray& wave, unsigned mode);
  void stop();
  void prepare() { backend_->prepare(); }
  AudioBackend& backend() { return *backend_; }
  // What plays for a missing or unreadable sound unless SoundNoDefault is given.
  const WaveData& defaultSound() const { return default_; }

 private:
  bool play(const WaveData* wave, unsigned mode);
  std::unique_ptr<AudioBackend> backend_;
  Clock& clock_;
  WaveData default_;
};

}  // namespace velmora
