// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace brevanto::ui {

namespace {

constexpr double kBaseDotsPerInch = 96;

// The frame's width and the title bar's height, as shown or else as the style has them.
QMargins FrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  if (window.isVisible() && frame != client) {
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
  }
  const int border =
      window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
  const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
  return {border, border + title, border, border};
}

// The screen's area that windows may take, the panels' left out.
QRect AvailableArea(const QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {0, 0, 1 << 14, 1 << 14};
  return screen->availableGeometry();
}

}  // namespace

double FontScale(const QWidget& widget) {
  return widget.logicalDpiY() / kBaseDotsPerInch;
}

int ScaledPixels(double pixels, double scale) {
  return static_cast<int>(std::lround(pixels * scale));
}

QRect ClientRoom(const QWidget& window) {
  return AvailableArea(window).marginsRemoved(FrameMargins(window));
}

void KeepOnScreen(QWidget& window) {
  const QRect area = AvailableArea(window);
  // A window's pos() is its frame's place on the desktop, shown or not.
  const QSize outer = window.size().grownBy(FrameMargins(window));
  const QPoint at = window.pos();
  const int x = std::max(area.left(), std::min(at.x(), area.right() + 1 - outer.width()));
  const int y = std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer.height()));
  if (x != at.x() || y != at.y()) window.move(x, y);
}

}  // namespace brevanto::ui
