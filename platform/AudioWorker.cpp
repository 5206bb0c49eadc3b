// The sound output's thread: requests from the game's thread wait in three fields (the sound to
// start, a cut-off, a load ahead of need) that the worker takes in one go, so a burst of wheel
// clicks while the device is still opening ends with the newest one heard, as the cut-off asks.
#include "AudioWorker.h"

#include <utility>

namespace velmora {

AudioWorker::AudioWorker(std::unique_ptr<AudioOutput> output, std::chrono::milliseconds quiet)
    : output_(std::move(output)), quiet_(quiet), thread_([this] { run(); }) {}

AudioWorker::~AudioWorker() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void AudioWorker::play(const WaveData& wave) {
  {
    std::lock_guard lock(mutex_);
    wave_ = wave;  // shares the samples, copies nothing
    ++asked_;
  }
  wake_.notify_one();
}

void AudioWorker::stop() {
  {
    std::lock_guard lock(mutex_);
    // A sound not yet started is not started at all.
    wave_.reset();
    clear_ = true;
    ++asked_;
  }
  wake_.notify_one();
}

void AudioWorker::prepare() {
  {
    std::lock_guard lock(mutex_);
    load_ = true;
    ++asked_;
  }
  wake_.notify_one();
}

void AudioWorker::settle() {
  std::unique_lock lock(mutex_);
  const uint64_t asked = asked_;
  settled_.wait(lock, [&] { return carried_ >= asked || quit_; });
}

void AudioWorker::run() {
  std::unique_lock lock(mutex_);
  while (!quit_) {
    if (carried_ < asked_) {
      std::optional<WaveData> wave = std::exchange(wave_, std::nullopt);
      const bool clear = std::exchange(clear_, false);
      const bool load = std::exchange(load_, false);
      const uint64_t asked = asked_;
      lock.unlock();
      carryOut(std::move(wave), clear, load);
      lock.lock();
      carried_ = asked;
      settled_.notify_all();
      continue;
    }
    if (!open_) {
      wake_.wait(lock);
      continue;
    }
    if (wake_.wait_until(lock, closeAt_) == std::cv_status::no_timeout) continue;
    if (quit_ || carried_ < asked_ || std::chrono::steady_clock::now() < closeAt_) continue;
    lock.unlock();
    if (output_->playing()) {
      closeAt_ = std::chrono::steady_clock::now() + quiet_;
    } else {
      output_->close();
      open_ = false;
    }
    lock.lock();
  }
  lock.unlock();
  // No sound outlives the program.
  if (open_) {
    output_->clear();
    output_->close();
  }
  if (library_ == Library::Loaded) output_->unload();
  lock.lock();
  settled_.notify_all();
}

void AudioWorker::carryOut(std::optional<WaveData> wave, bool clear, bool load) {
  if (load) ensureLoaded();
  if (open_ && (clear || wave)) output_->clear();
  if (!wave || !ensureLoaded()) return;
  if (!open_) {
    open_ = output_->open();
    if (!open_) return;
    // Opening takes a while: a sound asked for meanwhile cuts this one off before it starts.
    std::lock_guard lock(mutex_);
    if (wave_ || clear_) return;
  }
  output_->queue(*wave);
  closeAt_ =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(wave->durationMs()) + quiet_;
}

bool AudioWorker::ensureLoaded() {
  if (library_ == Library::NotLoaded)
    library_ = output_->load() ? Library::Loaded : Library::Missing;
  return library_ == Library::Loaded;
}

}  // namespace velmora
