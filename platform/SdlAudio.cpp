// The real sound output: one SDL audio device fed by its queue, on the sound worker's thread. A
// new sound clears the queue (the cut-off) and queues the clip converted to whatever format the
// device runs at. SDL is loaded by the worker when the game asks it to get ready (after the
// first frame is on the screen) or at the first sound: the library brings some thirty more
// (sound servers, codecs, display back ends), whose loading would otherwise be a third of the
// game's start-up.
#include <SDL.h>
#include <dlfcn.h>

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <tuple>
#include <vector>

#include "AudioWorker.h"

namespace velmora {

namespace {

// The SDL functions the sound output calls, from the library the worker loads.
struct SdlApi {
  decltype(&::SDL_SetHint) SetHint = nullptr;
  decltype(&::SDL_SetHintWithPriority) SetHintWithPriority = nullptr;
  decltype(&::SDL_WasInit) WasInit = nullptr;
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

// The oldest SDL with everything the sound output calls (the audio streams came with 2.0.7); the
// build's minimum, which the package's dependency names too.
constexpr SDL_version kSdlMinimum{VELMORA_SDL_MINIMUM_MAJOR, VELMORA_SDL_MINIMUM_MINOR,
                                  VELMORA_SDL_MINIMUM_PATCH};

bool AtLeast(const SDL_version& v, const SDL_version& minimum) {
  return std::tie(v.major, v.minor, v.patch) >=
         std::tie(minimum.major, minimum.minor, minimum.patch);
}

// Loads SDL once; false where it is not installed or older than the minimum, and the game then
// plays without sound. An SDL too old is said once on standard error, since the player has
// installed one and would otherwise not know why the game is silent.
bool LoadSdl() {
  static const bool loaded = [] {
    void* handle = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return false;
    const auto getVersion =
        reinterpret_cast<decltype(&::SDL_GetVersion)>(dlsym(handle, "SDL_GetVersion"));
    SDL_version found{0, 0, 0};
    if (getVersion) getVersion(&found);
    if (!AtLeast(found, kSdlMinimum)) {
      const auto text = [](const SDL_version& v) {
        return QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.patch);
      };
      std::fprintf(stderr, "%s\n",
                   qPrintable(QCoreApplication::translate(
                                  "SdlAudio",
                                  "velmora: sound needs SDL %1 or later, and this system has SDL "
                                  "%2: the game plays without sound.")
                                  .arg(text(kSdlMinimum), text(found))));
      return false;
    }
    SdlApi api;
    api.SetHint = reinterpret_cast<decltype(api.SetHint)>(dlsym(handle, "SDL_SetHint"));
    if (!api.SetHint) return false;
    api.SetHintWithPriority = reinterpret_cast<decltype(api.SetHintWithPriority)>(
        dlsym(handle, "SDL_SetHintWithPriority"));
    if (!api.SetHintWithPriority) return false;
    api.WasInit = reinterpret_cast<decltype(api.WasInit)>(dlsym(handle, "SDL_WasInit"));
    if (!api.WasInit) return false;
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

// One SDL audio device fed by its queue, driven from the sound worker's thread alone.
class SdlOutput final : public AudioOutput {
 public:
  bool load() override {
    if (!LoadSdl()) return false;
    // The Qt event loop owns Ctrl+C and the quit signals, not SDL.
    sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl.InitSubSystem(SDL_INIT_AUDIO) == 0) return true;
    return useDummyDriver();
  }

  bool open() override {
    SDL_AudioSpec have{};
    device_ = OpenOutput(have);
    // No sound server or card: the dummy driver consumes the queue in real time, so everything
    // behaves as with a device, only silently.
    if (device_ == 0 && !onDummy_ && useDummyDriver()) device_ = OpenOutput(have);
    if (device_ == 0) return false;
    if (have.format != format_.format || have.channels != format_.channels ||
        have.freq != format_.freq)
      converted_.clear();
    format_ = have;
    sdl.PauseAudioDevice(device_, 0);
    return true;
  }

  void close() override {
    if (device_ == 0) return;
    sdl.CloseAudioDevice(device_);
    device_ = 0;
  }

  void clear() override {
    if (device_ != 0) sdl.ClearQueuedAudio(device_);
  }

  void queue(const WaveData& wave) override {
    const std::vector<Uint8>& pcm = convertedFor(wave);
    if (!pcm.empty()) sdl.QueueAudio(device_, pcm.data(), static_cast<Uint32>(pcm.size()));
  }

  bool playing() override { return device_ != 0 && sdl.GetQueuedAudioSize(device_) > 0; }

  void unload() override {
    close();
    sdl.QuitSubSystem(SDL_INIT_AUDIO);
  }

 private:
  // The clip at the device's format. The wheel click plays nine times a spin and the other
  // sounds again and again: each is converted once for the device and kept.
  struct Converted {
    WaveData wave;
    std::vector<Uint8> pcm;
  };
  static constexpr size_t kKept = 16;

  const std::vector<Uint8>& convertedFor(const WaveData& wave) {
    for (auto kept = converted_.begin(); kept != converted_.end(); ++kept) {
      if (kept->wave.sampleRate == wave.sampleRate && kept->wave.channels == wave.channels &&
          kept->wave.bitsPerSample == wave.bitsPerSample && kept->wave.samples == wave.samples) {
        // The newest first, so the sounds of the moment are found at once.
        std::rotate(converted_.begin(), kept, kept + 1);
        return converted_.front().pcm;
      }
    }
    if (converted_.size() == kKept) converted_.pop_back();
    converted_.insert(converted_.begin(), Converted{wave, convert(wave)});
    return converted_.front().pcm;
  }

  std::vector<Uint8> convert(const WaveData& wave) const {
    std::vector<Uint8> pcm;
    if (wave.samples.isEmpty()) return pcm;
    const SDL_AudioFormat format = wave.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    SDL_AudioStream* stream =
        sdl.NewAudioStream(format, static_cast<Uint8>(wave.channels), wave.sampleRate,
                           format_.format, format_.channels, format_.freq);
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

  // Starts the audio subsystem again on SDL's dummy driver, named by a hint rather than the
  // environment, which the game's thread reads meanwhile; the hint outranks a driver the
  // environment names.
  bool useDummyDriver() {
    onDummy_ = true;
    if (sdl.WasInit(SDL_INIT_AUDIO) != 0) sdl.QuitSubSystem(SDL_INIT_AUDIO);
    sdl.SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return sdl.InitSubSystem(SDL_INIT_AUDIO) == 0;
  }

  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec format_{};
  bool onDummy_ = false;
  std::vector<Converted> converted_;
};

}  // namespace

std::unique_ptr<AudioWorker> CreateSdlAudioBackend() {
  return std::make_unique<AudioWorker>(std::make_unique<SdlOutput>());
}

}  // namespace velmora
