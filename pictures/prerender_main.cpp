// SPDX-License-Identifier: GPL-3.0-or-later
// brevanto-prerender: a build tool. It renders the circuit drawing and the program's icon
// into raw pixel files once, at build time (pictures/prerendered_pixels.h), so that the
// window copies finished pixels at its first paint instead of parsing and rendering SVG
// while the user waits.
//   brevanto-prerender circuit RATIO OUT   the drawing at an integer device pixel ratio
//   brevanto-prerender icon SVG SIDE OUT   an icon SVG on a transparent square of SIDE px
// Each image is rendered exactly as the window would render it at run time, so the pixels
// on the screen do not depend on which of the two made them.
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "pictures/circuit_drawing.h"
#include "pictures/prerendered_pixels.h"

namespace {

bool ReadCount(const char* text, int most, int& value) {
  const char* end = text + std::strlen(text);
  const auto [last, error] = std::from_chars(text, end, value);
  return error == std::errc() && last == end && value > 0 && value <= most;
}

bool Save(const QImage& image, const char* path) {
  QFile file(QString::fromLocal8Bit(path));
  const QByteArray bytes = brevanto::PrerenderedBytes(image);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

int Circuit(const char* ratio_text, const char* out) {
  int ratio = 0;
  if (!ReadCount(ratio_text, 8, ratio)) {
    std::fprintf(stderr, "brevanto-prerender: bad ratio %s\n", ratio_text);
    return 2;
  }
  if (brevanto::CircuitNaturalSize() != brevanto::kCircuitSize) {
    std::fprintf(stderr, "brevanto-prerender: circuit.svg is not %dx%d px\n",
                 brevanto::kCircuitSize.width(), brevanto::kCircuitSize.height());
    return 1;
  }
  // The drawing's own white background covers the paper at an integer ratio.
  const QImage image = brevanto::RenderCircuit(ratio, Qt::white);
  if (!image.allGray()) {
    std::fprintf(stderr,
                 "brevanto-prerender: circuit.svg renders in colour; the window keeps it grey\n");
    return 1;
  }
  return Save(image.convertToFormat(brevanto::kCircuitPixelFormat), out) ? 0 : 1;
}

int Icon(const char* svg, const char* side_text, const char* out) {
  int side = 0;
  QSvgRenderer renderer(QString::fromLocal8Bit(svg));
  if (!renderer.isValid() || !ReadCount(side_text, 256, side)) {
    std::fprintf(stderr, "brevanto-prerender: cannot render %s at %s px\n", svg, side_text);
    return 2;
  }
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  return Save(image.convertToFormat(brevanto::kIconPixelFormat), out) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Fonts for the drawing's labels need a GUI application, never a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc == 4 && std::strcmp(argv[1], "circuit") == 0) return Circuit(argv[2], argv[3]);
  if (argc == 5 && std::strcmp(argv[1], "icon") == 0) return Icon(argv[2], argv[3], argv[4]);
  std::fprintf(stderr,
               "usage: brevanto-prerender circuit RATIO OUT\n"
               "       brevanto-prerender icon SVG SIDE OUT\n");
  return 2;
}
