// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "ui/control_table.h"
#include "ui/fonts.h"

namespace brevanto::bench {

namespace {

using ui::ControlKind;
using ui::ControlRow;
using ui::Pixels;

QString Text(const ControlRow& row) {
  // The length goes along with the pointer, so the text needs no terminating zero.
  return QString::fromUtf8(row.text.data(), static_cast<qsizetype>(row.text.size()));
}

// A label on a ground of its own, framed: Form1's result labels and picture (sunken, on
// white) and its contact label (a plain box, on cyan).
QLabel* OnGround(QLabel* label, int frame, const QColor& ground) {
  label->setFrameStyle(frame);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, ground);
  label->setPalette(palette);
  // Without this a child label leaves its background unpainted, and the window's grey would show
  // instead of the colour set in the palette.
  label->setAutoFillBackground(true);
  return label;
}

// The window is the parent of each widget made here and deletes it, so the returned pointer is
// only borrowed.
QWidget* MakeWidget(const ControlRow& row, QWidget* window) {
  constexpr int kSunken = QFrame::StyledPanel | QFrame::Sunken;
  switch (row.kind) {
    case ControlKind::InputBox: return new QLineEdit(Text(row), window);
    case ControlKind::Button: return new QPushButton(Text(row), window);
    case ControlKind::OptionButton: return new QRadioButton(Text(row), window);
    case ControlKind::Picture: {
      // The pixmap is not scaled to the label, whose own size comes later from the table row.
      QPixmap pixmap(391, 160);
      pixmap.fill(Qt::white);
      auto* picture = new QLabel(window);
      picture->setPixmap(pixmap);
      return OnGround(picture, kSunken, Qt::white);
    }
    case ControlKind::Note: {
      auto* note = new QLabel(Text(row), window);
      note->setWordWrap(true);
      return note;
    }
    case ControlKind::ResultLabel:
      return OnGround(new QLabel(Text(row), window), kSunken, Qt::white);
    case ControlKind::ContactLabel:
      return OnGround(new QLabel(Text(row), window), QFrame::Box | QFrame::Plain, Qt::cyan);
    case ControlKind::NameLabel:
    case ControlKind::UnitLabel: return new QLabel(Text(row), window);
  }
  // Reached only by a kind that matches no case. With no default in the switch, the compiler can
  // warn when a new kind is left out.
  return new QWidget(window);
}

}  // namespace

// The caller owns the window, which comes back not yet shown. A QApplication must exist before the
// call, since widgets and pixmaps need one.
std::unique_ptr<QWidget> MakeReferenceWindow() {
  auto window = std::make_unique<QWidget>();
  window->setWindowTitle(QStringLiteral("Finestra di riferimento"));
  // Font and palette are set on the window so that its children inherit them; Base is the ground
  // of the line edits. Rows with the bold or ohm face override the font below.
  window->setFont(ui::WindowFont());
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  palette.setColor(QPalette::Base, Qt::white);
  window->setPalette(palette);
  window->setAutoFillBackground(true);
  const QFont bold = ui::BoldFont();
  const QFont ohm = ui::OhmFont();
  for (const ControlRow& row : ui::kControls) {
    QWidget* widget = MakeWidget(row, window.get());
    // There is no layout: each control stands where its row puts it and does not move when the
    // window is resized.
    widget->setGeometry(Pixels(row.left), Pixels(row.top), Pixels(row.width), Pixels(row.height));
    if (row.font == ui::FontKind::Bold) widget->setFont(bold);
    if (row.font == ui::FontKind::Ohm) widget->setFont(ohm);
    // An explicit hide lasts when the window is shown later, while the other children appear with
    // it.
    if (row.shown == ui::Shown::Series) widget->hide();  // Form1 opens in the parallel model
  }
  window->resize(Pixels(ui::kClientWidth), Pixels(ui::kClientHeight));
  // findChild gives the first radio button created, so this depends on the order of the table's
  // rows and on at least one of them being an option button.
  window->findChild<QRadioButton*>()->setChecked(true);  // the first, the parallel model
  return window;
}

}  // namespace brevanto::bench
