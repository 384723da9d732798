// SPDX-License-Identifier: GPL-3.0-or-later
#include "start_up_child.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "reference_window.h"
#ifdef BREVANTO_BENCH_FORM1
#include "ui/form1.h"
#endif

namespace brevanto::bench {

namespace {

using Clock = std::chrono::steady_clock;

// Takes VmHWM, the kernel's high-water mark, from the process's own status text. The substr drops
// the six characters of the label, and stol skips the padding and stops before the unit. Gives -1
// when no such line is found.
long PeakResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// Ends the event loop once the first paint of the window has gone through: the zero
// timer fires only after the whole frame, children included, has been painted.
class FirstPaint final : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Later paints must not queue a second exit.
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

// Null for an unknown name, and for "form" in a build without BREVANTO_BENCH_FORM1; the caller
// turns that into exit code 2.
std::unique_ptr<QWidget> MakeWindow(std::string_view window) {
#ifdef BREVANTO_BENCH_FORM1
  if (window == "form") return std::make_unique<ui::Form1>();
#endif
  if (window == "reference") return MakeReferenceWindow();
  return nullptr;
}

}  // namespace

int RunStartUpChild(std::string_view window, int argc, char** argv) {
  // Must come before QApplication is constructed, which is when Qt picks its platform plugin. A
  // value already set by the caller stays.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const Clock::time_point start = Clock::now();
  QApplication app(argc, argv);
  std::unique_ptr<QWidget> shown = MakeWindow(window);
  if (!shown) return 2;
  FirstPaint first_paint;
  shown->installEventFilter(&first_paint);
  shown->show();
  QApplication::exec();
  // The clock is read before the status file is, so that reading is not timed.
  const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start);
  std::printf("%lld %ld\n", static_cast<long long>(elapsed.count()), PeakResidentKilobytes());
  return 0;
}

}  // namespace brevanto::bench
