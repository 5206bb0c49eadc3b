// The real sound output: one SDL audio device fed by its queue. A new sound clears the queue
// (the cut-off) and queues the clip converted to whatever format the device runs at.
#include <SDL.h>

#include <QCoreApplication>
#include <QTimer>
#include <vector>

#include "WavePlayer.h"

namespace velmora {

namespace {

// Where SDL cannot open even its dummy driver the game simply plays without sound.
class SilentAudio final : public AudioBackend {
 public:
  void play(const WaveData&) override {}
  void stop() override {}
};

// Opens the default output at the format the game asks for; 0 when none opens.
SDL_AudioDeviceID OpenOutput(SDL_AudioSpec& have) {
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  // A short device buffer keeps the cut-off of one wheel click by the next one crisp.
  want.samples = 512;
  return SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_ANY_CHANGE);
}

class SdlAudio final : public AudioBackend {
 public:
  SdlAudio(SDL_AudioDeviceID device, const SDL_AudioSpec& obtained)
      : device_(device), device_format_(obtained) {
    SDL_PauseAudioDevice(device_, 0);
    // An open device keeps SDL's mixing thread waking every few milliseconds; between sounds
    // the machine sits idle for long stretches, so the device is let go after a few quiet
    // seconds and opened again by the next sound.
    idle_.setSingleShot(true);
    QObject::connect(&idle_, &QTimer::timeout, [this] { closeWhenQuiet(); });
    if (QCoreApplication::instance() != nullptr) idle_.start(kQuietMs);
  }
  ~SdlAudio() override {
    close();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void play(const WaveData& wave) override {
    if (device_ == 0) {
      SDL_AudioSpec have{};
      device_ = OpenOutput(have);
      if (device_ == 0) return;
      device_format_ = have;
      SDL_PauseAudioDevice(device_, 0);
    }
    SDL_ClearQueuedAudio(device_);
    const std::vector<Uint8> pcm = convertForDevice(wave);
    if (!pcm.empty()) SDL_QueueAudio(device_, pcm.data(), static_cast<Uint32>(pcm.size()));
    if (QCoreApplication::instance() != nullptr) idle_.start(wave.durationMs() + kQuietMs);
  }

  void stop() override {
    if (device_ != 0) SDL_ClearQueuedAudio(device_);
  }

 private:
  static constexpr int kQuietMs = 3000;

  void closeWhenQuiet() {
    if (device_ != 0 && SDL_GetQueuedAudioSize(device_) > 0) {
      idle_.start(kQuietMs);
      return;
    }
    close();
  }

  void close() {
    if (device_ == 0) return;
    SDL_ClearQueuedAudio(device_);
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }

  std::vector<Uint8> convertForDevice(const WaveData& wave) const {
    std::vector<Uint8> pcm;
    if (wave.samples.isEmpty()) return pcm;
    const SDL_AudioFormat format = wave.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    SDL_AudioStream* stream =
        SDL_NewAudioStream(format, static_cast<Uint8>(wave.channels), wave.sampleRate,
                           device_format_.format, device_format_.channels, device_format_.freq);
    if (!stream) return pcm;
    if (SDL_AudioStreamPut(stream, wave.samples.constData(),
                           static_cast<int>(wave.samples.size())) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
      pcm.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
      const int got = SDL_AudioStreamGet(stream, pcm.data(), static_cast<int>(pcm.size()));
      pcm.resize(got > 0 ? static_cast<size_t>(got) : 0);
    }
    SDL_FreeAudioStream(stream);
    return pcm;
  }

  SDL_AudioDeviceID device_;
  SDL_AudioSpec device_format_;
  QTimer idle_;
};

// Opens the default output; on success the audio subsystem stays initialised for the backend.
std::unique_ptr<AudioBackend> OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  SDL_AudioSpec have{};
  const SDL_AudioDeviceID device = OpenOutput(have);
  if (device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_unique<SdlAudio>(device, have);
}

std::unique_ptr<AudioBackend> OpenSdlAudio() {
  // The Qt event loop owns Ctrl+C and the quit signals, not SDL.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (auto backend = OpenDevice()) return backend;
  // No sound server or card: the dummy driver consumes the queue in real time, so everything
  // behaves as with a device, only silently.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (auto backend = OpenDevice()) return backend;
  return std::make_unique<SilentAudio>();
}

// Finding and opening a device takes tens of milliseconds (more where SDL probes for a card
// that is not there), and many games start and end without a sound: the device is opened by
// the first sound, not at start-up.
class DeferredAudio final : public AudioBackend {
 public:
  void play(const WaveData& wave) override {
    if (!opened_) opened_ = OpenSdlAudio();
    opened_->play(wave);
  }
  void stop() override {
    if (opened_) opened_->stop();
  }

 private:
  std::unique_ptr<AudioBackend> opened_;
};

}  // namespace

std::unique_ptr<AudioBackend> CreateSdlAudioBackend() { return std::make_unique<DeferredAudio>(); }

}  // namespace velmora
