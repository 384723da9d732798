// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form1.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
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
#include "ui/screen_fit.h"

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

QFont FontOf(FontKind font) {
  switch (font) {
    case FontKind::Bold: return BoldFont();
    case FontKind::Ohm: return OhmFont();
    case FontKind::Window: break;
  }
  return WindowFont();
}

void SetFont(QWidget& widget, FontKind font) {
  // A Window control inherits the window's own font.
  if (font != FontKind::Window) widget.setFont(FontOf(font));
}

// How much the window's places grow: the font's scale, or a little more where a one-line
// caption or a result needs more at this font. Text does not grow exactly with the font
// (glyphs are fitted to whole pixels), and a note or a figure cut would lose its last
// characters. At the usual font nothing is measured and nothing moves.
double LayoutScale(const QWidget& window) {
  const double font_scale = FontScale(window);
  if (font_scale == 1) return 1;
  // The widest result: a sign, three digits and the exponent.
  const QString widest_result = QStringLiteral("-00.0E+00");
  constexpr int kOneLine = 285;  // twips: the height of an input box
  double scale = font_scale;
  for (const ControlRow& row : kControls) {
    QString text;
    double spare = 0;  // pixels the control keeps for itself at 96 dots per inch
    switch (row.kind) {
      case ControlKind::ResultLabel:
        text = widest_result;
        spare = 8;  // the frame and the indent on both sides
        break;
      case ControlKind::Button: spare = 8; [[fallthrough]];
      case ControlKind::NameLabel:
      case ControlKind::UnitLabel:
      case ControlKind::Note:
        if (row.height > kOneLine) continue;
        text = FromUtf8(row.text);
        break;
      default: continue;
    }
    const double needed = QFontMetricsF(FontOf(row.font)).horizontalAdvance(text);
    scale = std::max(
        scale, (needed + spare * font_scale) / (static_cast<double>(row.width) / kTwipsPerPixel));
  }
  return scale;
}

// Twips in pixels at the font's scale: exact at scale 1, where twips are whole pixels.
int ScaledTwips(int twips, double scale) {
  return ScaledPixels(static_cast<double>(twips) / kTwipsPerPixel, scale);
}

// A control's place at the font's scale. Its edges are scaled, not its size, so controls
// that touch at scale 1 still touch.
QRect ScaledPlace(const ControlRow& row, double scale) {
  const int left = ScaledTwips(row.left, scale);
  const int top = ScaledTwips(row.top, scale);
  return {left, top, ScaledTwips(row.left + row.width, scale) - left,
          ScaledTwips(row.top + row.height, scale) - top};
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

  // The controls stand on a face of their own in a scroll area without a frame: where the
  // screen has room for the face, the window is the face alone; on a smaller screen the
  // window fits it and the face scrolls.
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("faceScroll"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setFocusPolicy(Qt::NoFocus);  // Tab goes to the controls, which it scrolls into view
  scroll->setBackgroundRole(QPalette::Window);
  scroll->setAccessibleName(windowTitle());
  face_ = new QWidget(scroll);
  face_->setObjectName(QStringLiteral("face"));
  face_->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);

  // The fixed places grow with the text: at a larger font every control keeps the room
  // its caption or figure was laid out for, in the same proportions.
  const double scale = LayoutScale(*this);
  for (const ControlRow& row : kControls) {
    QWidget* control = MakeControl(row, scale);
    control->setObjectName(FromUtf8(row.name));
    control->setGeometry(ScaledPlace(row, scale));
    SetFont(*control, row.font);
  }
  ConnectButtons();
  OrderTabStops();
  new CheckOpener(*this);  // the design check's menu, double click and window

  // The client area holds every control; the frame opens where the platform lets a program
  // place it, moved up or left as far as the screen needs. Nothing follows a resize: the
  // controls stand at fixed places.
  face_->setFixedSize(ScaledTwips(kClientWidth, scale), ScaledTwips(kClientHeight, scale));
  scroll->setWidget(face_);
  resize(face_->size().boundedTo(ClientRoom(*this).size()));
  move(ScaledTwips(kFrameLeft, scale), ScaledTwips(kFrameTop, scale));
  KeepOnScreen(*this);

  // Start-up: the parallel model, applied as a click on Option1 applies it.
  qobject_cast<QRadioButton*>(Control(QStringLiteral("Option1")))->setChecked(true);
  Control(FromUtf8(field::kParallelRl))->setFocus(Qt::OtherFocusReason);
}

QWidget* Form1::MakeControl(const ControlRow& row, double scale) {
  switch (row.kind) {
    case ControlKind::InputBox: {
      auto* box = new QLineEdit(FromUtf8(row.text), face_);
      box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // No length limit: Qt's default of 32,767 characters would cut a long text silently.
      box->setMaxLength(std::numeric_limits<int>::max());
      box->setAccessibleName(FromUtf8(row.spoken));
      return box;
    }
    case ControlKind::ResultLabel: {
      // The value is what a screen reader should say, so the label keeps its text as its
      // accessible name and tells its quantity in the description.
      QLabel* label = MakeLabel(row, face_);
      label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
      label->setIndent(2);
      label->setAccessibleDescription(FromUtf8(row.spoken));
      OnWhite(*label);
      return label;
    }
    case ControlKind::NameLabel:
    case ControlKind::UnitLabel: return MakeLabel(row, face_);
    case ControlKind::Note: {
      QLabel* label = MakeLabel(row, face_);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setWordWrap(true);
      return label;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(FromUtf8(row.text), face_);
      // No default button: Enter in a box and Escape press nothing; Enter on a button
      // presses that one.
      button->setAutoDefault(false);
      button->setDefault(false);
      PressOnEnter(*button);
      return button;
    }
    case ControlKind::OptionButton: return new OptionButton(FromUtf8(row.text), face_);
    case ControlKind::Picture: return new CircuitPicture(face_, scale);
    case ControlKind::ContactLabel: {
      QLabel* label = MakeLabel(row, face_);
      label->setAccessibleName(FromUtf8(row.spoken));
      label->setFrameStyle(QFrame::Box | QFrame::Plain);
      Fill(*label, kCyan);
      return label;
    }
  }
  return new QWidget(face_);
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
        ApplyModelLayout(*face_, model);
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
  return face_->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

TransistorModel Form1::SelectedModel() const {
  const auto* series = qobject_cast<QAbstractButton*>(Control(QStringLiteral("Option2")));
  return series->isChecked() ? TransistorModel::SeriesModel : TransistorModel::ParallelModel;
}

void Form1::ShowMessage(const QString& message) {
  ShowMessageBox(this, message);
}

}  // namespace brevanto::ui
