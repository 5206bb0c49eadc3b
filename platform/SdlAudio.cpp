// The real sound output: one SDL audio device fed by its queue. A new sound clears the queue
// (the cut-off) and queues the clip converted to whatever format the device runs at. SDL is
// loaded with the first sound: the library brings some thirty more (sound servers, codecs,
// display back ends), whose loading would otherwise be a third of the game's start-up.
#include <SDL.h>
#include <dlfcn.h>

#include <QCoreApplication>
#include <QTimer>
#include <vector>

#include "WavePlayer.h"

namespace velmora {

namespace {

// The SDL functions the sound output calls, from the library loaded at the first sound.
struct SdlApi {
  decltype(&::SDL_SetHint) SetHint = nullptr;
  decltype(&::SDL_setenv) setenv = nullptr;
  decltype(&::SDL_InitSubSystem) InitSubSystem = nullptr;
  decltype(&::SDL_QuitSubSystem) QuitSubSystem = nullptr;
  decltype(&::SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
  decltype(&::SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
  decltype(&::SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
  decltype(&::SDL_ClearQueuedAudio) ClearQueuedAudio = nullptr;
  decltype(&::SDL_QueueAudio) QueueAudio = nullptr;
  decltype(&::SDL_GetQueuedAudioSize) GetQueuedAudioSize = nullptr;
  decltype(&::SDL_NewAudioStream) NewAudioStream = nullptr;
  decltype(&::SDL_AudioStreamPut) AudioStreamPut = nullptr;
  decltype(&::SDL_AudioStreamFlush) AudioStreamFlush = nullptr;
  decltype(&::SDL_AudioStreamAvailable) AudioStreamAvailable = nullptr;
  decltype(&::SDL_AudioStreamGet) AudioStreamGet = nullptr;
  decltype(&::SDL_FreeAudioStream) FreeAudioStream = nullptr;
};

SdlApi sdl;

// Loads SDL once; false where it is not installed, and the game then plays without sound.
bool LoadSdl() {
  static const bool loaded = [] {
    void* handle = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return false;
    SdlApi api;
    api.SetHint = reinterpret_cast<decltype(api.SetHint)>(dlsym(handle, "SDL_SetHint"));
    if (!api.SetHint) return false;
    api.setenv = reinterpret_cast<decltype(api.setenv)>(dlsym(handle, "SDL_setenv"));
    if (!api.setenv) return false;
    api.InitSubSystem =
        reinterpret_cast<decltype(api.InitSubSystem)>(dlsym(handle, "SDL_InitSubSystem"));
    if (!api.InitSubSystem) return false;
    api.QuitSubSystem =
        reinterpret_cast<decltype(api.QuitSubSystem)>(dlsym(handle, "SDL_QuitSubSystem"));
    if (!api.QuitSubSystem) return false;
    api.OpenAudioDevice =
        reinterpret_cast<decltype(api.OpenAudioDevice)>(dlsym(handle, "SDL_OpenAudioDevice"));
    if (!api.OpenAudioDevice) return false;
    api.CloseAudioDevice =
        reinterpret_cast<decltype(api.CloseAudioDevice)>(dlsym(handle, "SDL_CloseAudioDevice"));
    if (!api.CloseAudioDevice) return false;
    api.PauseAudioDevice =
        reinterpret_cast<decltype(api.PauseAudioDevice)>(dlsym(handle, "SDL_PauseAudioDevice"));
    if (!api.PauseAudioDevice) return false;
    api.ClearQueuedAudio =
        reinterpret_cast<decltype(api.ClearQueuedAudio)>(dlsym(handle, "SDL_ClearQueuedAudio"));
    if (!api.ClearQueuedAudio) return false;
    api.QueueAudio = reinterpret_cast<decltype(api.QueueAudio)>(dlsym(handle, "SDL_QueueAudio"));
    if (!api.QueueAudio) return false;
    api.GetQueuedAudioSize =
        reinterpret_cast<decltype(api.GetQueuedAudioSize)>(dlsym(handle, "SDL_GetQueuedAudioSize"));
    if (!api.GetQueuedAudioSize) return false;
    api.NewAudioStream =
        reinterpret_cast<decltype(api.NewAudioStream)>(dlsym(handle, "SDL_NewAudioStream"));
    if (!api.NewAudioStream) return false;
    api.AudioStreamPut =
        reinterpret_cast<decltype(api.AudioStreamPut)>(dlsym(handle, "SDL_AudioStreamPut"));
    if (!api.AudioStreamPut) return false;
    api.AudioStreamFlush =
        reinterpret_cast<decltype(api.AudioStreamFlush)>(dlsym(handle, "SDL_AudioStreamFlush"));
    if (!api.AudioStreamFlush) return false;
    api.AudioStreamAvailable = reinterpret_cast<decltype(api.AudioStreamAvailable)>(
        dlsym(handle, "SDL_AudioStreamAvailable"));
    if (!api.AudioStreamAvailable) return false;
    api.AudioStreamGet =
        reinterpret_cast<decltype(api.AudioStreamGet)>(dlsym(handle, "SDL_AudioStreamGet"));
    if (!api.AudioStreamGet) return false;
    api.FreeAudioStream =
        reinterpret_cast<decltype(api.FreeAudioStream)>(dlsym(handle, "SDL_FreeAudioStream"));
    if (!api.FreeAudioStream) return false;
    sdl = api;
    return true;
  }();
  return loaded;
}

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
  return sdl.OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_ANY_CHANGE);
}

class SdlAudio final : public AudioBackend {
 public:
  SdlAudio(SDL_AudioDeviceID device, const SDL_AudioSpec& obtained)
      : device_(device), device_format_(obtained) {
    sdl.PauseAudioDevice(device_, 0);
    // An open device keeps SDL's mixing thread waking every few milliseconds; between sounds
    // the machine sits idle for long stretches, so the device is let go after a few quiet
    // seconds and opened again by the next sound.
    idle_.setSingleShot(true);
    QObject::connect(&idle_, &QTimer::timeout, [this] { closeWhenQuiet(); });
    if (QCoreApplication::instance() != nullptr) idle_.start(kQuietMs);
  }
  ~SdlAudio() override {
    close();
    sdl.QuitSubSystem(SDL_INIT_AUDIO);
  }
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void play(const WaveData& wave) override {
    if (device_ == 0) {
      SDL_AudioSpec have{};
      device_ = OpenOutput(have);
      if (device_ == 0) return;
      device_format_ = have;
      sdl.PauseAudioDevice(device_, 0);
    }
    sdl.ClearQueuedAudio(device_);
    const std::vector<Uint8> pcm = convertForDevice(wave);
    if (!pcm.empty()) sdl.QueueAudio(device_, pcm.data(), static_cast<Uint32>(pcm.size()));
    if (QCoreApplication::instance() != nullptr) idle_.start(wave.durationMs() + kQuietMs);
  }

  void stop() override {
    if (device_ != 0) sdl.ClearQueuedAudio(device_);
  }

 private:
  static constexpr int kQuietMs = 3000;

  void closeWhenQuiet() {
    if (device_ != 0 && sdl.GetQueuedAudioSize(device_) > 0) {
      idle_.start(kQuietMs);
      return;
    }
    close();
  }

  void close() {
    if (device_ == 0) return;
    sdl.ClearQueuedAudio(device_);
    sdl.CloseAudioDevice(device_);
    device_ = 0;
  }

  std::vector<Uint8> convertForDevice(const WaveData& wave) const {
    std::vector<Uint8> pcm;
    if (wave.samples.isEmpty()) return pcm;
    const SDL_AudioFormat format = wave.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    SDL_AudioStream* stream =
        sdl.NewAudioStream(format, static_cast<Uint8>(wave.channels), wave.sampleRate,
                           device_format_.format, device_format_.channels, device_format_.freq);
    if (!stream) return pcm;
    if (sdl.AudioStreamPut(stream, wave.samples.constData(),
                           static_cast<int>(wave.samples.size())) == 0 &&
        sdl.AudioStreamFlush(stream) == 0) {
      pcm.resize(static_cast<size_t>(sdl.AudioStreamAvailable(stream)));
      const int got = sdl.AudioStreamGet(stream, pcm.data(), static_cast<int>(pcm.size()));
      pcm.resize(got > 0 ? static_cast<size_t>(got) : 0);
    }
    sdl.FreeAudioStream(stream);
    return pcm;
  }

  SDL_AudioDeviceID device_;
  SDL_AudioSpec device_format_;
  QTimer idle_;
};

// Opens the default output; on success the audio subsystem stays initialised for the backend.
std::unique_ptr<AudioBackend> OpenDevice() {
  if (sdl.InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  SDL_AudioSpec have{};
  const SDL_AudioDeviceID device = OpenOutput(have);
  if (device == 0) {
    sdl.QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_unique<SdlAudio>(device, have);
}

std::unique_ptr<AudioBackend> OpenSdlAudio() {
  if (!LoadSdl()) return std::make_unique<SilentAudio>();
  // The Qt event loop owns Ctrl+C and the quit signals, not SDL.
  sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (auto backend = OpenDevice()) return backend;
  // No sound server or card: the dummy driver consumes the queue in real time, so everything
  // behaves as with a device, only silently.
  sdl.setenv("SDL_AUDIODRIVER", "dummy", 1);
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
