// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace brevanto::bench {

namespace {

// Form1's outer size in twips over 15, and a grid cell about the size of its boxes.
constexpr int kWidth = 743;
constexpr int kHeight = 474;
constexpr int kCellWidth = 90;
constexpr int kCellHeight = 22;
constexpr int kColumns = 8;

void Place(QWidget* widget, int index) {
  const int top = 176;  // below the picture
  widget->setGeometry(8 + (index % kColumns) * kCellWidth, top + (index / kColumns) * kCellHeight,
                      kCellWidth - 6, kCellHeight - 4);
}

}  // namespace

std::unique_ptr<QWidget> MakeReferenceWindow() {
  auto window = std::make_unique<QWidget>();
  window->resize(kWidth, kHeight);
  window->setWindowTitle(QStringLiteral("Finestra di riferimento"));

  auto* picture = new QLabel(window.get());
  QPixmap pixmap(391, 160);
  pixmap.fill(Qt::white);
  picture->setPixmap(pixmap);
  picture->setGeometry(8, 8, 395, 164);

  int index = 0;
  for (int i = 1; i <= 11; ++i) new QLineEdit(window.get());
  for (int i = 1; i <= 57; ++i) new QLabel(QStringLiteral("Etichetta %1").arg(i), window.get());
  for (int i = 1; i <= 5; ++i) new QPushButton(QStringLiteral("Pulsante %1").arg(i), window.get());
  auto* first = new QRadioButton(QStringLiteral("Prima scelta"), window.get());
  new QRadioButton(QStringLiteral("Seconda scelta"), window.get());
  first->setChecked(true);
  for (QObject* child : window->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget != nullptr && widget != picture) Place(widget, index++);
  }
  return window;
}

}  // namespace brevanto::bench
