// SPDX-License-Identifier: GPL-3.0-or-later
// The circuit picture's repaint: what every later paint of the window pays for it once the
// first paint is done (an expose, a window dragged over it, a change of model).
#ifdef BREVANTO_BENCH_FORM1
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include "ui/form1.h"

namespace brevanto::bench {
namespace {

QApplication& Application() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "brevanto-bench";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

void BM_PictureRepaint(benchmark::State& state) {
  Application();
  ui::Form1 window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) state.SkipWithError("window not exposed");
  QWidget* picture = window.Control(QStringLiteral("Image1"));
  picture->repaint();  // the first paint, outside the measure
  for (auto _ : state) picture->repaint();
}
BENCHMARK(BM_PictureRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brevanto::bench
#endif
