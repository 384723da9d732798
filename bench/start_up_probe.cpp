// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded (LD_PRELOAD) into a program whose start-up is measured, so that the program
// itself is the one the user starts, unchanged. When the program's QApplication is made,
// the probe watches for the first paint of a window; once that paint has gone through
// (a zero timer fires only after the whole frame, children included, is painted) it
// writes the CLOCK_MONOTONIC time in nanoseconds and the peak resident memory in kB to the
// file descriptor named by BREVANTO_PROBE_FD, and ends the event loop, so the program
// returns from main as usual.
#include <unistd.h>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace {

// The peak resident memory of this process so far. The mm's own high-water mark, fresh at
// the exec: a spawning parent's memory, which rusage's maxrss carries over, is not in it.
long PeakResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

void Report() {
  const char* fd_text = std::getenv("BREVANTO_PROBE_FD");
  if (fd_text == nullptr) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const long long nanoseconds = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
  const std::string line =
      std::to_string(nanoseconds) + " " + std::to_string(PeakResidentKilobytes()) + "\n";
  const ssize_t written = write(std::atoi(fd_text), line.data(), line.size());
  static_cast<void>(written);  // the runner finds a missing line itself
}

class FirstPaint final : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!seen_ && event->type() == QEvent::Paint && widget != nullptr && widget->isWindow()) {
      seen_ = true;
      QTimer::singleShot(0, [] {
        Report();
        QCoreApplication::exit(0);
      });
    }
    return false;
  }

 private:
  bool seen_ = false;
};

void WatchFirstPaint() {
  QCoreApplication* app = QCoreApplication::instance();
  app->installEventFilter(new FirstPaint(app));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchFirstPaint)
