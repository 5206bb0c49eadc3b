// The sound output's own thread: the sound library is loaded, the device opened and fed, and let
// go after a quiet spell, all there, so none of it can hold up a frame of the game's thread,
// which only hands over what should be heard.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "WavePlayer.h"

namespace velmora {

// The sound library and its output device, driven by the worker from its own thread only.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Loads the library and readies its sound; false where there is none (the game then plays
  // silently and the worker asks no more).
  virtual bool load() = 0;
  virtual bool open() = 0;  // opens the device; false when none opens
  virtual void close() = 0;
  virtual void clear() = 0;                      // drops what is still queued: the cut-off
  virtual void queue(const WaveData& wave) = 0;  // converted to the device's format
  virtual bool playing() = 0;                    // something queued is still to be heard
  virtual void unload() = 0;                     // gives the library's sound back
};

class AudioWorker final : public AudioBackend {
 public:
  // An open device keeps the library's mixing thread waking every few milliseconds, and the
  // machine sits idle for long stretches between sounds: the device is let go after this long
  // without a sound and opened again by the next one.
  static constexpr std::chrono::milliseconds kQuiet{3000};

  explicit AudioWorker(std::unique_ptr<AudioOutput> output,
                       std::chrono::milliseconds quiet = kQuiet);
  ~AudioWorker() override;
  AudioWorker(const AudioWorker&) = delete;
  AudioWorker& operator=(const AudioWorker&) = delete;

  // Each hands the request over and returns at once.
  void play(const WaveData& wave) override;
  void stop() override;
  void prepare() override;

  // Returns once every request made before the call has been carried out.
  void settle();

 private:
  void run();
  // Carries out one batch of requests, the lock not held.
  void carryOut(std::optional<WaveData> wave, bool clear, bool load);
  bool ensureLoaded();

  std::unique_ptr<AudioOutput> output_;
  const std::chrono::milliseconds quiet_;

  // Shared with the worker, under mutex_.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable settled_;
  std::optional<WaveData> wave_;  // the sound to start; a newer one replaces it unheard
  bool clear_ = false;
  bool load_ = false;
  bool quit_ = false;
  uint64_t asked_ = 0;    // requests made
  uint64_t carried_ = 0;  // requests carried out

  // The worker's own.
  enum class Library : uint8_t { NotLoaded, Loaded, Missing };
  Library library_ = Library::NotLoaded;
  bool open_ = false;
  std::chrono::steady_clock::time_point closeAt_;

  std::thread thread_;  // last: started once everything above is in place
};

// SDL2 audio on the worker; falls back to SDL's dummy driver where no device exists.
std::unique_ptr<AudioWorker> CreateSdlAudioBackend();

}  // namespace velmora
