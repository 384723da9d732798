// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form1.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <array>
#include <limits>

#include "commands/clicks.h"
#include "entry/field_names.h"
#include "formats/utf8.h"
#include "pictures/prerendered_pixels.h"
#include "ui/accessibility.h"
#include "ui/check_opener.h"
#include "ui/circuit_picture.h"
#include "ui/control_table.h"
#include "ui/enter_presses.h"
#include "ui/fonts.h"
#include "ui/message_box.h"
#include "ui/model_layout.h"
#include "ui/option_button.h"

namespace brevanto::ui {

namespace {

const QColor kGrey(0xC0, 0xC0, 0xC0);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kCyan(0x00, 0xFF, 0xFF);

// The keyboard's round through the window. Qt stops on the selected button of an
// auto-exclusive group only, so the two option buttons make one stop; hidden boxes are
// skipped.
constexpr std::array<const char*, 18> kTabOrder{
    "Text1",    "Text2",    "Text3",    "Text4",    "Text5",  "Text6",
    "Option1",  "Option2",  "Text7",    "Text8",    "Text9",  "Command1",
    "Command2", "Command3", "Command4", "Command5", "Text11", "Text10"};

Qt::Alignment Alignment(TextAlign align) {
  switch (align) {
    case TextAlign::Left: return Qt::AlignLeft;
    case TextAlign::Centre: return Qt::AlignHCenter;
    case TextAlign::Right: return Qt::AlignRight;
  }
  return Qt::AlignLeft;
}

void SetFont(QWidget& widget, FontKind font) {
  switch (font) {
    case FontKind::Bold: widget.setFont(BoldFont()); break;
    case FontKind::Ohm: widget.setFont(OhmFont()); break;
    case FontKind::Window: break;  // inherits the window's own font
  }
}

// White as a text box is white: the style then draws the same frame around both, since it
// takes the frame's shade from the grey of the window behind.
void OnWhite(QWidget& widget) {
  widget.setBackgroundRole(QPalette::Base);
  widget.setAutoFillBackground(true);
}

void Fill(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, colour);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

QLabel* MakeLabel(const ControlRow& row, QWidget* parent) {
  auto* label = new QLabel(FromUtf8(row.text), parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Alignment(row.align) | Qt::AlignVCenter);
  return label;
}

// The program's icon at the two sizes a title bar and a task bar take, rendered from its
// SVG by the build.
QIcon ProgramIcon() {
  QIcon icon;
  for (int side : {16, 32}) {
    icon.addPixmap(
        QPixmap::fromImage(PrerenderedImage(QStringLiteral(":/brevanto/brevanto-%1.rgba").arg(side),
                                            QSize(side, side), kIconPixelFormat)));
  }
  return icon;
}

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent), fields_(*this) {
  setObjectName(QStringLiteral("Form1"));
  InstallAccessibleInterfaces();
  setWindowTitle(QStringLiteral("Brevanto : stadio finale con induttanza"));
  setWindowIcon(ProgramIcon());
  setFont(WindowFont());
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kGrey);
  palette.setColor(QPalette::Base, kWhite);
  setPalette(palette);
  setAutoFillBackground(true);

  for (const ControlRow& row : kControls) {
    QWidget* control = MakeControl(row);
    control->setObjectName(FromUtf8(row.name));
    control->setGeometry(Pixels(row.left), Pixels(row.top), Pixels(row.width), Pixels(row.height));
    SetFont(*control, row.font);
  }
  ConnectButtons();
  OrderTabStops();
  new CheckOpener(*this);  // the design check's menu, double click and window

  // The client area holds every control; the frame opens where the platform lets a program
  // place it. Nothing follows a resize: the controls stand at fixed places.
  resize(Pixels(kClientWidth), Pixels(kClientHeight));
  move(Pixels(kFrameLeft), Pixels(kFrameTop));

  // Start-up: the parallel model, applied as a click on Option1 applies it.
  qobject_cast<QRadioButton*>(Control(QStringLiteral("Option1")))->setChecked(true);
  Control(FromUtf8(field::kParallelRl))->setFocus(Qt::OtherFocusReason);
}

QWidget* Form1::MakeControl(const ControlRow& row) {
  switch (row.kind) {
    case ControlKind::InputBox: {
      auto* box = new QLineEdit(FromUtf8(row.text), this);
      box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // No length limit: Qt's default of 32,767 characters would cut a long text silently.
      box->setMaxLength(std::numeric_limits<int>::max());
      box->setAccessibleName(FromUtf8(row.spoken));
      return box;
    }
    case ControlKind::ResultLabel: {
      // The value is what a screen reader should say, so the label keeps its text as its
      // accessible name and tells its quantity in the description.
      QLabel* label = MakeLabel(row, this);
      label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
      label->setIndent(2);
      label->setAccessibleDescription(FromUtf8(row.spoken));
      OnWhite(*label);
      return label;
    }
    case ControlKind::NameLabel:
    case ControlKind::UnitLabel: return MakeLabel(row, this);
    case ControlKind::Note: {
      QLabel* label = MakeLabel(row, this);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setWordWrap(true);
      return label;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(FromUtf8(row.text), this);
      // No default button: Enter in a box and Escape press nothing; Enter on a button
      // presses that one.
      button->setAutoDefault(false);
      button->setDefault(false);
      PressOnEnter(*button);
      return button;
    }
    case ControlKind::OptionButton: return new OptionButton(FromUtf8(row.text), this);
    case ControlKind::Picture: return new CircuitPicture(this);
    case ControlKind::ContactLabel: {
      QLabel* label = MakeLabel(row, this);
      label->setAccessibleName(FromUtf8(row.spoken));
      label->setFrameStyle(QFrame::Box | QFrame::Plain);
      Fill(*label, kCyan);
      return label;
    }
  }
  return new QWidget(this);
}

void Form1::ConnectButtons() {
  for (const Click& click : kClicks) {
    auto* button = qobject_cast<QAbstractButton*>(Control(FromUtf8(click.control)));
    if (click.command != nullptr) {
      connect(button, &QAbstractButton::clicked, this, [this, &click] {
        RunCommand(click, fields_, records_);
        emit CommandDone();
      });
    } else {
      connect(button, &QAbstractButton::toggled, this, [this, model = click.model](bool checked) {
        if (!checked) return;
        ApplyModelLayout(*this, model);
        emit CommandDone();
      });
    }
  }
  // "Esci" ends the program at once: no question, no text kept. It closes the window
  // first, as the title bar's button does, so the check window goes with it and keeps its
  // size and place for the next run.
  connect(qobject_cast<QAbstractButton*>(Control(QStringLiteral("Command4"))),
          &QAbstractButton::clicked, this, [this] {
            close();
            QCoreApplication::exit(0);
          });
}

void Form1::OrderTabStops() {
  for (std::size_t i = 0; i + 1 < kTabOrder.size(); ++i) {
    setTabOrder(Control(QString::fromLatin1(kTabOrder[i])),
                Control(QString::fromLatin1(kTabOrder[i + 1])));
  }
}

QWidget* Form1::Control(const QString& name) const {
  return findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

TransistorModel Form1::SelectedModel() const {
  const auto* series = qobject_cast<QAbstractButton*>(Control(QStringLiteral("Option2")));
  return series->isChecked() ? TransistorModel::SeriesModel : TransistorModel::ParallelModel;
}

void Form1::ShowMessage(const QString& message) {
  ShowMessageBox(this, message);
}

}  // namespace brevanto::ui
