// The sound worker: requests handed over at once however long the device takes, the newest
// sound heard after a burst, the device let go after a quiet spell, the library loaded ahead of
// need and once, and given back at the end.
#include <gtest/gtest.h>

#include <QStringList>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/AudioWorker.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

// A clip of `ms` milliseconds whose first sample tells it apart from the others.
WaveData Clip(int ms, char mark) {
  WaveData wave;
  wave.sampleRate = 1000;
  wave.channels = 1;
  wave.bitsPerSample = 16;
  wave.samples = QByteArray(2 * ms, mark);
  return wave;
}

// What the worker asked of the output, and how the output behaves, kept apart from the output
// itself (which the worker owns) so that it outlives the worker.
struct OutputLog {
  std::mutex mutex;
  std::condition_variable changed;
  QStringList log;
  bool loads = true;
  bool holdOpen = false;  // opening waits until the test lets it through
  int stillPlaying = 0;   // looks at which the device reports a sound still playing

  void note(const QString& what) {
    std::lock_guard lock(mutex);
    log << what;
    changed.notify_all();
  }
  // Waits (ten seconds at most) until the log holds `what`.
  bool waitFor(const QString& what) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, 10s, [&] { return log.contains(what); });
  }
  void letOpen() {
    std::lock_guard lock(mutex);
    holdOpen = false;
    changed.notify_all();
  }
  QStringList logged() {
    std::lock_guard lock(mutex);
    return log;
  }
};

class LoggingOutput final : public AudioOutput {
 public:
  explicit LoggingOutput(OutputLog& log) : log_(log) {}
  bool load() override {
    log_.note(QStringLiteral("load"));
    return log_.loads;
  }
  bool open() override {
    log_.note(QStringLiteral("open"));
    std::unique_lock lock(log_.mutex);
    log_.changed.wait(lock, [&] { return !log_.holdOpen; });
    return true;
  }
  void close() override { log_.note(QStringLiteral("close")); }
  void clear() override { log_.note(QStringLiteral("clear")); }
  void queue(const WaveData& wave) override {
    log_.note(QStringLiteral("queue %1").arg(QLatin1Char(wave.samples.at(0))));
  }
  bool playing() override {
    bool still = false;
    {
      std::lock_guard lock(log_.mutex);
      still = log_.stillPlaying > 0;
      if (still) --log_.stillPlaying;
    }
    log_.note(still ? QStringLiteral("playing") : QStringLiteral("quiet"));
    return still;
  }
  void unload() override { log_.note(QStringLiteral("unload")); }

 private:
  OutputLog& log_;
};

struct Worker {
  explicit Worker(std::chrono::milliseconds quiet = AudioWorker::kQuiet)
      : worker(std::make_unique<AudioWorker>(std::make_unique<LoggingOutput>(out), quiet)) {}
  OutputLog out;
  std::unique_ptr<AudioWorker> worker;
};

TEST(AudioWorker, HandsEveryRequestOverWhileTheDeviceIsOpening) {
  Worker w;
  w.out.holdOpen = true;
  w.worker->play(Clip(50, 'a'));
  ASSERT_TRUE(w.out.waitFor(QStringLiteral("open")));
  // The device is still opening: none of these may wait for it. Had one of them waited, the
  // test would hang here, since the device opens only once they are all made.
  w.worker->play(Clip(50, 'b'));
  w.worker->stop();
  w.worker->play(Clip(50, 'c'));
  w.worker->play(Clip(50, 'd'));
  w.out.letOpen();
  w.worker->settle();
  // The sounds asked for while it opened cut each other off unheard: only the newest plays.
  EXPECT_EQ(w.out.logged(), QStringList({"load", "open", "clear", "queue d"}));
}

TEST(AudioWorker, EachSoundCutsOffTheOneBeforeAndAStopSilences) {
  Worker w;
  w.worker->play(Clip(50, 'a'));
  w.worker->settle();
  w.worker->play(Clip(50, 'b'));
  w.worker->settle();
  w.worker->stop();
  w.worker->settle();
  EXPECT_EQ(w.out.logged(), QStringList({"load", "open", "queue a", "clear", "queue b", "clear"}));
}

TEST(AudioWorker, LetsTheDeviceGoAfterAQuietSpellAndOpensItAgain) {
  Worker w(20ms);
  w.out.stillPlaying = 1;  // the sound has not quite ended at the first look
  w.worker->play(Clip(10, 'a'));
  ASSERT_TRUE(w.out.waitFor(QStringLiteral("close")));
  w.worker->play(Clip(10, 'b'));
  w.worker->settle();
  EXPECT_EQ(w.out.logged(), QStringList({"load", "open", "queue a", "playing", "quiet", "close",
                                         "open", "queue b"}));
}

TEST(AudioWorker, LoadsAheadOfTheFirstSoundOnceAndOpensNothingForAStop) {
  Worker w;
  w.worker->prepare();
  w.worker->settle();
  EXPECT_EQ(w.out.logged(), QStringList({"load"}));
  w.worker->stop();  // nothing plays yet: no device is opened to be silenced
  w.worker->prepare();
  w.worker->settle();
  EXPECT_EQ(w.out.logged(), QStringList({"load"}));
  w.worker->play(Clip(50, 'a'));
  w.worker->settle();
  EXPECT_EQ(w.out.logged(), QStringList({"load", "open", "queue a"}));
}

TEST(AudioWorker, StaysSilentWithoutTheLibraryAndAsksForItOnce) {
  Worker w;
  w.out.loads = false;
  w.worker->prepare();
  w.worker->play(Clip(50, 'a'));
  w.worker->settle();
  w.worker->play(Clip(50, 'b'));
  w.worker->stop();
  w.worker->settle();
  EXPECT_EQ(w.out.logged(), QStringList({"load"}));
}

TEST(AudioWorker, TheEndSilencesClosesAndGivesTheLibraryBack) {
  Worker w;
  w.worker->play(Clip(5000, 'a'));
  w.worker->settle();
  w.worker.reset();
  EXPECT_EQ(w.out.logged(), QStringList({"load", "open", "queue a", "clear", "close", "unload"}));

  // A worker that never needed the library gives nothing back.
  Worker idle;
  idle.worker.reset();
  EXPECT_TRUE(idle.out.logged().isEmpty());
}

}  // namespace
}  // namespace velmora
