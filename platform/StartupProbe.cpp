// The start-up probe: time from exec to the first painted frame, and the peak resident memory.
#include "StartupProbe.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace velmora {

long long MonotonicNanoseconds() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

namespace {

// A field of /proc/self/status in kB ("VmHWM", "VmRSS", ...), or -1.
long long StatusKilobytes(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  const QByteArray prefix = QByteArray(field) + ':';
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(prefix))
      return line.mid(prefix.size()).trimmed().split(' ')[0].toLongLong();
  }
  return -1;
}

}  // namespace

void ReportFirstPaintIfProbed() {
  static bool reported = false;
  if (reported) return;
  reported = true;
  bool given = false;
  const long long started = qEnvironmentVariable("VELMORA_STARTUP_PROBE").toLongLong(&given);
  if (!given) return;
  const double ms = double(MonotonicNanoseconds() - started) / 1e6;
  std::printf("first-paint-ms %.2f peak-rss-kb %lld\n", ms, StatusKilobytes("VmHWM"));
  std::fflush(stdout);
  QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
}

}  // namespace velmora
