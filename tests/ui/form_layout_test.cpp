// SPDX-License-Identifier: GPL-3.0-or-later
// Form1 as it opens: every control of the window with its kind, place, size, caption or
// start-up text, alignment, font and visibility, held against a table written out from
// the window's description; then the window itself, the fit of every caption, the picture
// and the fixed places under a resize.
#include <QAccessible>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QSvgRenderer>
#include <QTest>
#include <memory>

#include "offscreen_test_main.h"
#include "pictures/circuit_drawing.h"
#include "pictures/prerendered_pixels.h"
#include "ui/circuit_picture.h"
#include "ui/form1.h"
#include "ui/option_button.h"

using brevanto::ui::Form1;

namespace {

// One row of the table below, filled in by position, so the order of the members is the order of
// the columns. The same rows feed several tests: controls() compares all columns, the resize and
// proportion tests take the place, captionsFit() the text, and resultsShowWhole() the kind.
struct Expected {
  // Serves as the object name, as the key for Form1::Control() and as the tag of the test row, so
  // it has to be unique. A name listed twice would also break the comparison of lists in
  // noOtherControls().
  const char* name;
  // Picks the branch of checks in controls() by exact text. Kinds without a branch of their own,
  // such as "name label", "unit label" and "note", end in the last one, which expects a label with
  // neither frame nor filled background.
  const char* kind;
  // Relative to the face that holds the controls, not to the window. Every value in the table is a
  // multiple of 15, so it converts to whole pixels with nothing lost.
  int left, top, width, height;  // twips
  const char* text;
  // "centre" and "right" are recognised and other texts count as left. It is compared for input
  // boxes and labels; for the picture and the buttons the column is not checked.
  const char* align;
  // "bold" stands for 8.25 pt bold, "ohm face" for 9 pt bold in a font that has the omega;
  // "window" means that the control sets no font of its own.
  const char* font;
  // False for the eight controls of the series model, since the window opens in the parallel one.
  // They have a place and a caption all the same, and these are checked while they are hidden.
  bool shown_at_start_up;
  const char* quantity;  // what a screen reader says of an input box or result label
};

// clang-format off
const Expected kExpected[] = {
    {"Image1", "picture", 120, 120, 5925, 2460, "", "none", "window", true, ""},
    {"Option1", "option button", 6480, 240, 2055, 375, "Parametri del transistor parallelo", "left", "window", true, ""},
    {"Option2", "option button", 8880, 240, 2055, 375, "Parametri del transistor serie", "left", "window", true, ""},
    {"Label1", "name label", 6120, 720, 255, 255, "RL", "centre", "bold", true, ""},
    {"Text1", "input box", 6480, 720, 1095, 285, "", "right", "bold", true, "RL [ohm]"},
    {"Label11", "unit label", 7680, 720, 375, 255, "[Ω]", "left", "ohm face", true, ""},
    {"Label3", "name label", 8520, 720, 255, 255, "RL", "centre", "bold", false, ""},
    {"Text2", "input box", 8880, 720, 1095, 285, "", "right", "bold", false, "RL [ohm]"},
    {"Label6", "unit label", 10080, 720, 375, 255, "[Ω]", "left", "ohm face", false, ""},
    {"Label2", "name label", 6120, 1080, 255, 255, "CL", "centre", "bold", true, ""},
    {"Text4", "input box", 6480, 1080, 1095, 285, "", "right", "bold", true, "CL [pF]"},
    {"Label40", "unit label", 7680, 1080, 375, 255, "[pF]", "left", "bold", true, ""},
    {"Label4", "name label", 8520, 1080, 255, 255, "XL", "left", "bold", false, ""},
    {"Text5", "input box", 8880, 1080, 1095, 285, "", "right", "bold", false, "XL [ohm]"},
    {"Label5", "unit label", 10080, 1080, 375, 255, "[Ω]", "left", "ohm face", false, ""},
    {"Label12", "name label", 6120, 1440, 255, 255, "Ro", "centre", "bold", true, ""},
    {"Text3", "input box", 6480, 1440, 1095, 285, "50", "right", "bold", true, "Ro [ohm]"},
    {"Label13", "unit label", 7680, 1440, 375, 255, "[Ω]", "left", "ohm face", true, ""},
    {"Label14", "name label", 8280, 1440, 495, 255, "Lpar", "right", "bold", true, ""},
    {"Text6", "input box", 8880, 1440, 1095, 285, "6", "right", "bold", true, "Lpar [nH]"},
    {"Label15", "unit label", 10080, 1440, 375, 255, "[nH]", "centre", "bold", true, ""},
    {"Label55", "name label", 6120, 1800, 375, 255, "Ls", "centre", "bold", true, ""},
    {"Text10", "input box", 6480, 1800, 1095, 285, "0", "right", "bold", true, "Ls [nH]"},
    {"Label56", "unit label", 7680, 1800, 375, 255, "[nH]", "centre", "bold", true, ""},
    {"Label20", "name label", 8520, 1800, 255, 255, "f", "centre", "bold", true, ""},
    {"Text9", "input box", 8880, 1800, 1095, 285, "", "right", "bold", true, "f [MHz]"},
    {"Label21", "unit label", 10080, 1800, 495, 255, "[MHz]", "centre", "bold", true, ""},
    {"Command1", "button", 7560, 2160, 1935, 255, "Dimensiona RFC e L", "centre", "bold", true, ""},
    {"Label16", "name label", 6000, 2640, 375, 255, "RFC", "left", "bold", true, ""},
    {"Text7", "input box", 6480, 2640, 1095, 285, "", "right", "bold", true, "RFC [nH]"},
    {"Label17", "unit label", 7680, 2640, 375, 255, "[nH]", "right", "bold", true, ""},
    {"Label18", "name label", 8520, 2640, 255, 255, "L", "right", "bold", true, ""},
    {"Text8", "input box", 8880, 2640, 1095, 285, "", "right", "bold", true, "L [nH]"},
    {"Label19", "unit label", 10080, 2640, 375, 255, "[nH]", "right", "bold", true, ""},
    {"Command2", "button", 7560, 3000, 1935, 255, "Calcola C1 e C2", "centre", "bold", true, ""},
    {"Label27", "name label", 6120, 3360, 255, 255, "C1", "left", "bold", true, ""},
    {"Label31", "result label", 6480, 3360, 1095, 255, "", "right", "bold", true, "C1 [pF]"},
    {"Label29", "unit label", 7680, 3360, 375, 255, "[pF]", "right", "bold", true, ""},
    {"Label28", "name label", 8520, 3360, 255, 255, "C2", "right", "bold", true, ""},
    {"Label32", "result label", 8880, 3360, 1095, 255, "", "right", "bold", true, "C2 [pF]"},
    {"Label30", "unit label", 10080, 3360, 375, 255, "[pF]", "left", "bold", true, ""},
    {"Label37", "name label", 6000, 3720, 375, 255, "Req", "right", "bold", true, ""},
    {"Label33", "result label", 6480, 3720, 1095, 255, "", "right", "bold", true, "Req [ohm]"},
    {"Label42", "unit label", 7680, 3720, 375, 255, "[Ω]", "right", "ohm face", true, ""},
    {"Label38", "name label", 8400, 3720, 375, 255, "Xeq", "right", "bold", true, ""},
    {"Label34", "result label", 8880, 3720, 1095, 255, "", "right", "bold", true, "Xeq [ohm]"},
    {"Label44", "unit label", 9960, 3720, 375, 255, "[Ω]", "right", "ohm face", true, ""},
    {"Label39", "name label", 6000, 4080, 375, 255, "R", "right", "bold", true, ""},
    {"Label35", "result label", 6480, 4080, 1095, 255, "", "right", "bold", true, "R [ohm]"},
    {"Label43", "unit label", 7680, 4080, 375, 255, "[Ω]", "right", "ohm face", true, ""},
    {"Label41", "name label", 8520, 4080, 255, 255, "X", "right", "bold", true, ""},
    {"Label36", "result label", 8880, 4080, 1095, 255, "", "right", "bold", true, "X [ohm]"},
    {"Label45", "unit label", 9960, 4080, 375, 255, "[Ω]", "right", "ohm face", true, ""},
    {"Command3", "button", 7320, 4440, 735, 255, "Azzera", "centre", "bold", true, ""},
    {"Command4", "button", 8640, 4440, 735, 255, "Esci", "centre", "bold", true, ""},
    {"Label46", "name label", 7440, 4800, 375, 255, "Po", "right", "bold", true, ""},
    {"Text11", "input box", 7920, 4800, 975, 285, "", "right", "bold", true, "Po [W]"},
    {"Label47", "unit label", 9000, 4800, 375, 255, "[W]", "left", "bold", true, ""},
    {"Command5", "button", 7680, 5160, 1695, 255, "Calcola Vce e Ic", "centre", "bold", true, ""},
    {"Label50", "name label", 5520, 5640, 975, 255, "Vce picco", "right", "bold", true, ""},
    {"Label48", "result label", 6600, 5640, 975, 255, "", "right", "bold", true, "Vce picco [V]"},
    {"Label51", "unit label", 7680, 5640, 255, 255, "[V]", "right", "bold", true, ""},
    {"Label52", "name label", 8160, 5640, 735, 255, "Ic picco", "right", "bold", true, ""},
    {"Label49", "result label", 9000, 5640, 975, 255, "", "right", "bold", true, "Ic picco [A]"},
    {"Label53", "unit label", 10080, 5640, 255, 255, "[A]", "right", "bold", true, ""},
    {"Label7", "note", 120, 2640, 5655, 375, "RL= resistenza equivalente d'uscita , in parallelo con CL , fornita dal costruttore del transistor. Es : RL = 5.5 ohm", "left", "window", true, ""},
    {"Label8", "note", 120, 3120, 5535, 615, "CL = capacità equivalente d'uscita , in parallelo con RL , fornita dal costruttore del tansistor. Se negativa , dà luogo a un comportamento induttivo.                  Es : CL = -118 pF", "left", "window", true, ""},
    {"Label57", "note", 120, 3720, 4695, 255, "Ls = induttanza parassita serie di collettore. Ad es : 1nH o zero", "left", "window", true, ""},
    {"Label9", "note", 120, 4080, 5415, 375, "RL= resistenza equivalente d'uscita , in serie con XL , fornita dal costruttore del transistor. Es : RL = 2.99 ohm", "left", "window", false, ""},
    {"Label10", "note", 120, 4560, 5415, 375, "XL = reattanza equivalente d'uscita , in serie con RL , fornita dal costruttore del transistor. Es : XL = 2.74 ohm ", "left", "window", false, ""},
    {"Label22", "note", 120, 5040, 4095, 255, "Ro = resistenza di carico , antenna. Es : Ro = 50 ohm", "left", "window", true, ""},
    {"Label23", "note", 120, 5400, 6135, 255, "Lpar = induttanza parassita serie dei condensatori variabili : C1 e C2.  Es : Lpar = 6 nH", "left", "window", true, ""},
    {"Label25", "note", 120, 5760, 3015, 255, "L = induttanza con Q=7 o 8 (modificabile)", "left", "window", true, ""},
    {"Label26", "note", 120, 6120, 4575, 255, "RFC = choke a radio frequenza:  Xrfc = 7 RL (modificabile)", "left", "window", true, ""},
    {"Label24", "note", 120, 6480, 9015, 495, "f = frequenza in MHz; Po = potenza d'uscita in Watt; Vce e Ic di picco sono i valori della sola componente alternata calcolati in regime lineare sinusoidale ( classe A )", "left", "window", true, ""},
    {"Label54", "label", 9480, 6600, 1575, 375, "", "centre", "window", true, ""},
};
// clang-format on

const QColor kGrey(192, 192, 192);
const QColor kWhite(255, 255, 255);
// Expected behind the one control of kind "label", Label54.
const QColor kCyan(0, 255, 255);

// A twip is 1/1440 inch, which at 96 pixels to the inch makes 15 twips a pixel: 5925 twips give
// 395 px. The division is an integer one and would cut off the remainder of a value that is not a
// multiple of 15.
int Pixels(int twips) {
  return twips / 15;
}

// Gives the horizontal flag alone, so callers mask the vertical flags out of the control's
// alignment before they compare.
Qt::Alignment Horizontal(const QString& align) {
  if (align == "centre") return Qt::AlignHCenter;
  if (align == "right") return Qt::AlignRight;
  return Qt::AlignLeft;
}

// Radio buttons and push buttons are both reached through QAbstractButton. The picture matches
// none of the casts and gives a null string, which compares equal to the empty text of its row.
QString Caption(const QWidget* control) {
  if (auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  return {};
}

// The colour is looked up through the control's own background role, with whatever the palette
// inherits from its parents. It tells which colour would be painted, not that it is painted: for
// that the callers check autoFillBackground() as well.
QColor Background(const QWidget* control) {
  return control->palette().color(control->backgroundRole());
}

// A frame counts when it has both a shape and a width, since a shape of zero width draws nothing.
// A widget that is not a QFrame has none.
bool Framed(const QWidget* control) {
  auto* frame = qobject_cast<const QFrame*>(control);
  return frame != nullptr && frame->frameShape() != QFrame::NoFrame && frame->frameWidth() > 0;
}

}  // namespace

// Qt Test calls the private slots in the order of their declaration and pairs each test with the
// _data slot of the same name. init() and cleanup() run around every row, so each row starts from
// a newly built window and may resize it or change its texts freely.
class FormLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  // A failure here makes Qt Test skip the test function for that row. The wait matters because a
  // window that is not yet on screen may still lack its final position and its first paint.
  void init() {
    window_ = std::make_unique<Form1>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void cleanup() { window_.reset(); }

  // Has to stay the first slot declared here: plugins loaded by an earlier test would remain
  // mapped in the process and make this one fail.
  void startUpLoadsNoImagePlugins();
  void controls_data();
  void controls();
  void noOtherControls();
  void window();
  void captionsFit_data();
  void captionsFit();
  void picture();
  void pictureRenderedAtDeviceRatio();
  void picturesFromTheBuild_data();
  void picturesFromTheBuild();
  void accessibleInterfaces_data();
  void accessibleInterfaces();
  void optionButtonsReportWhatTheyDraw();
  void resizeMovesNothing_data();
  void resizeMovesNothing();
  void resultsShowWhole_data();
  void resultsShowWhole();
  void placesKeepTheirProportions();
  void fitsTheScreen();

 private:
  QWidget* Control(const char* name) const { return window_->Control(QString::fromUtf8(name)); }
  // Every control, on the face that holds them at their places.
  QList<QWidget*> Controls() const {
    // Direct children only, so that widgets nested inside a control are not taken for controls of
    // the window.
    return window_->findChild<QWidget*>(QStringLiteral("face"))
        ->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  }

  std::unique_ptr<Form1> window_;
};

// The window's pictures come from the build as raw pixels. Read through Qt's image reader
// instead, they would make it load every image-format plugin (and the icon engines) before
// the first paint, several milliseconds of the start-up. First of the tests, so that
// nothing else in this process has loaded them yet.
void FormLayoutTest::startUpLoadsNoImagePlugins() {
  // grab() renders the window and its children at once, so whatever painting loads is in the
  // process before its memory map is read below.
  QVERIFY(!window_->grab().isNull());  // the first paint, the picture's included
  // On Linux this lists the files mapped into the process with their paths, shared libraries and
  // plugins among them.
  QFile maps(QStringLiteral("/proc/self/maps"));
  QVERIFY(maps.open(QIODevice::ReadOnly));
  const QByteArray mapped = maps.readAll();
  // An empty text would contain neither directory and let the two checks below pass without having
  // looked at anything.
  QVERIFY(!mapped.isEmpty());
  // Qt keeps its plugins in one directory for each type, so the directory's name in a path is
  // enough to find any of them, whatever the format.
  QVERIFY2(!mapped.contains("/imageformats/"), "an image-format plugin is loaded");
  QVERIFY2(!mapped.contains("/iconengines/"), "an icon engine is loaded");
}

// The columns have to match, in order and type, both the values streamed into each row and the
// QFETCH lines of controls(). Places are converted to pixels here, so the test compares them
// directly.
void FormLayoutTest::controls_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QRect>("place");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("align");
  QTest::addColumn<QString>("font");
  QTest::addColumn<bool>("shown");
  QTest::addColumn<QString>("quantity");
  for (const Expected& e : kExpected) {
    QTest::newRow(e.name) << QString::fromUtf8(e.kind)
                          << QRect(Pixels(e.left), Pixels(e.top), Pixels(e.width), Pixels(e.height))
                          << QString::fromUtf8(e.text) << QString::fromUtf8(e.align)
                          << QString::fromUtf8(e.font) << e.shown_at_start_up
                          << QString::fromUtf8(e.quantity);
  }
}

// Checks first what all kinds have in common, then what belongs to the kind, then the font. The
// places are compared exactly, which holds while the layout's scale is 1;
// placesKeepTheirProportions() covers the other scales.
void FormLayoutTest::controls() {
  QFETCH(QString, kind);
  QFETCH(QRect, place);
  QFETCH(QString, text);
  QFETCH(QString, align);
  QFETCH(QString, font);
  QFETCH(bool, shown);
  QFETCH(QString, quantity);
  // The row's tag is the control's name, so no column is needed for it.
  QWidget* control = Control(QTest::currentDataTag());
  QVERIFY(control != nullptr);

  QCOMPARE(control->geometry(), place);
  QCOMPARE(Caption(control), text);
  // isVisible() is true only if all the parents are visible too, so this relies on init() having
  // shown the window.
  QCOMPARE(control->isVisible(), shown);
  QVERIFY(control->isEnabled());

  if (kind == "input box") {
    auto* box = qobject_cast<QLineEdit*>(control);
    QVERIFY(box != nullptr);
    QVERIFY(!box->isReadOnly());
    QVERIFY(box->hasFrame());
    // The box's alignment also carries a vertical flag; the mask leaves the horizontal part, the
    // one the table describes.
    QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Horizontal(align));
    // A line edit fills its field with the Base colour, so that role is asked for here instead of
    // going through Background().
    QCOMPARE(box->palette().color(QPalette::Base), kWhite);
    // The name has to begin with the quantity and its unit, as in "RL [ohm]"; what follows is left
    // free.
    QVERIFY2(box->accessibleName().startsWith(quantity), qPrintable(box->accessibleName()));
  } else if (kind == "option button") {
    QVERIFY(qobject_cast<QRadioButton*>(control) != nullptr);
  } else if (kind == "button") {
    auto* button = qobject_cast<QPushButton*>(control);
    QVERIFY(button != nullptr);
    // An auto-default button can become the default when it gets the focus, so both properties
    // have to be off for Enter in a box to press nothing.
    QVERIFY(!button->autoDefault());
    QVERIFY(!button->isDefault());
  } else if (kind == "picture") {
    QVERIFY(qobject_cast<brevanto::ui::CircuitPicture*>(control) != nullptr);
    QVERIFY(Framed(control));
  } else {
    auto* label = qobject_cast<QLabel*>(control);
    QVERIFY2(label != nullptr, "a label of some kind");
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Horizontal(align));
    // Keeps the labels out of the Tab chain and stops a click on one from taking the focus away
    // from a box.
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    QCOMPARE(label->wordWrap(), kind == "note");
    if (kind == "result label") {
      QVERIFY(Framed(label));
      QCOMPARE(Background(label), kWhite);
      // A label paints the background of its palette only with this set; without it the white
      // above would be right in the palette and yet not be seen.
      QVERIFY(label->autoFillBackground());
      // A screen reader says the value, then what it is.
      QVERIFY(label->accessibleName().isEmpty());
      QCOMPARE(label->accessibleDescription(), quantity);
    } else if (kind == "label") {
      QVERIFY(Framed(label));
      QCOMPARE(Background(label), kCyan);
      QVERIFY(label->autoFillBackground());
    } else {
      // With no fill of its own the label lets the face behind it show through, and the grey
      // compared below is the one it has from the palette.
      QVERIFY(!Framed(label));
      QVERIFY(!label->autoFillBackground());
      QCOMPARE(Background(label), kGrey);
    }
  }

  const QFont face = control->font();
  if (font == "bold") {
    // 8.25 pt is 11 px at 96 dots to the inch, and the 9 pt of the ohm face is 12 px.
    QVERIFY(face.bold());
    QCOMPARE(face.pointSizeF(), 8.25);
  } else if (font == "ohm face") {
    QVERIFY(face.bold());
    QCOMPARE(face.pointSizeF(), 9.0);
    // U+03A9 is the Greek capital omega. The font itself has to contain it, so that the sign does
    // not depend on a substitute font.
    QVERIFY(QFontMetricsF(face).inFont(QChar(0x03A9)));
  } else {
    // Qt sets this attribute when a font is given to the widget itself. Its absence shows that a
    // change of the window's font would reach this control.
    QVERIFY2(!control->testAttribute(Qt::WA_SetFont), "inherits the window's font");
    QVERIFY(!face.bold());
  }
}

// The counterpart of controls(): that one finds a control missing from the window, this one a
// control missing from the table. Sorting makes the order of creation irrelevant, while a
// duplicate still counts. A child without an object name appears as an empty string and fails the
// comparison.
void FormLayoutTest::noOtherControls() {
  QStringList expected;
  for (const Expected& e : kExpected) expected << QString::fromUtf8(e.name);
  QStringList actual;
  for (QWidget* child : Controls()) {
    actual << child->objectName();
  }
  expected.sort();
  actual.sort();
  QCOMPARE(actual, expected);
}

// In pixels the expected client area is 11175 / 15 = 745 wide and 7095 / 15 = 473 high. The
// background has to be filled as well as grey, for the same reason as with the labels.
void FormLayoutTest::window() {
  QCOMPARE(window_->windowTitle(), QStringLiteral("Brevanto : stadio finale con induttanza"));
  // The client area holds every control: Label54's right edge and the bottom edges of Label24
  // and Label54 (6975 twips), each with 120 twips to spare.
  QCOMPARE(window_->size(), QSize(Pixels(9480 + 1575 + 120), Pixels(6480 + 495 + 120)));
  // The corner of the frame, title bar included, and not of the client area: 630 and 2070 twips
  // are 42 and 138 px.
  QCOMPARE(window_->frameGeometry().topLeft(), QPoint(Pixels(630), Pixels(2070)));
  QCOMPARE(Background(window_.get()), kGrey);
  QVERIFY(window_->autoFillBackground());
  // These are the sizes the icon really holds, not those it could be scaled to;
  // picturesFromTheBuild() compares the pixels at both.
  const QList<QSize> icon_sizes = window_->windowIcon().availableSizes();
  QVERIFY(icon_sizes.contains(QSize(16, 16)));
  QVERIFY(icon_sizes.contains(QSize(32, 32)));
}

void FormLayoutTest::captionsFit_data() {
  QTest::addColumn<QString>("name");
  for (const Expected& e : kExpected) {
    // Controls that open without a text have nothing to measure. The hidden ones of the series
    // model do have captions and are measured too.
    if (*e.text != '\0') QTest::newRow(e.name) << QString::fromUtf8(e.name);
  }
}

// A caption is drawn inside its control's frame: a one-line caption keeps all its width,
// and a wrapped one (a note, an option button) keeps all its lines.
void FormLayoutTest::captionsFit() {
  QFETCH(QString, name);
  QWidget* control = window_->Control(name);
  const QString text = Caption(control);
  const QFontMetricsF metrics(control->font());
  // The starting point is the inside of the frame; the branches below take off what each kind of
  // control needs for itself.
  QRectF room = control->contentsRect();
  bool wrapped = false;
  if (auto* label = qobject_cast<QLabel*>(control)) {
    wrapped = label->wordWrap();
  } else if (qobject_cast<QRadioButton*>(control) != nullptr) {
    // An option button's caption wraps over two lines in the space to the right of the indicator,
    // so its width is reduced and its height is what gets compared.
    wrapped = true;
    room.setLeft(
        control->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, control));
  } else if (qobject_cast<QPushButton*>(control) != nullptr) {
    // Half the style's margin is left on each side. Dividing by 2.0 keeps the half pixel of an odd
    // margin: 5 gives 2.5 a side.
    const int margin = control->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, control);
    room.adjust(margin / 2.0, 0, -margin / 2.0, 0);
  } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
    room = box->contentsRect().marginsRemoved(box->textMargins());
  }
  if (wrapped) {
    // The width is fixed and the height of 1000 is more than any caption needs, so the text breaks
    // as in the control and the result tells the height it wants. The half pixel allowed below
    // absorbs fractions in the font's metrics.
    const QRectF needed = metrics.boundingRect(QRectF(0, 0, room.width(), 1000),
                                               Qt::TextWordWrap | Qt::AlignLeft, text);
    QVERIFY2(needed.height() <= room.height() + 0.5,
             qPrintable(QString("needs %1 px of %2").arg(needed.height()).arg(room.height())));
  } else {
    const qreal width = metrics.horizontalAdvance(text);
    QVERIFY2(width <= room.width(),
             qPrintable(QString("needs %1 px of %2").arg(width).arg(room.width())));
    // The line's height is held against the whole control, frame included, unlike the width, which
    // has to fit the reduced room.
    QVERIFY(metrics.height() <= control->height());
  }
}

// Image1 is 395 x 164 px in the table, 4 px more each way than the 391 x 160 of the drawing. That
// leaves room for a border of at most 2 px a side; a thicker one would cut the picture.
void FormLayoutTest::picture() {
  auto* picture = qobject_cast<brevanto::ui::CircuitPicture*>(Control("Image1"));
  QVERIFY(picture != nullptr);
  QCOMPARE(picture->NaturalSize(), QSize(391, 160));
  // Drawn at its natural size just inside the border, so all of it shows.
  QVERIFY(picture->contentsRect().width() >= 391);
  QVERIFY(picture->contentsRect().height() >= 160);
  // The contents start right after the border, which rules out any further margin that would shift
  // the drawing.
  QCOMPARE(picture->contentsRect().topLeft(), QPoint(picture->frameWidth(), picture->frameWidth()));
}

// The picture is copied from a pixmap rendered at the window's device pixel ratio, so it
// shows exactly the pixels the drawing gives at that ratio: sharp, not a scaled image.
// CTest runs this once more at scale 2 (QT_SCALE_FACTOR).
void FormLayoutTest::pictureRenderedAtDeviceRatio() {
  auto* picture = qobject_cast<brevanto::ui::CircuitPicture*>(Control("Image1"));
  const qreal ratio = picture->devicePixelRatioF();
  // grab() paints the picture and returns the image in device pixels. It comes before Rendered()
  // is read, so the pixmap examined below is one that has been used for painting.
  const QImage shown = picture->grab().toImage();
  QCOMPARE(picture->Rendered().devicePixelRatio(), ratio);

  QSvgRenderer renderer(QStringLiteral(":/brevanto/circuit.svg"));
  const QSize size = picture->NaturalSize();
  // Rounded up so that a fractional ratio loses no column: at 1.25, 391 px become 488.75 and so
  // 489, while 160 become exactly 200.
  QImage expected(QSize(qCeil(size.width() * ratio), qCeil(size.height() * ratio)),
                  QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined contents, and the drawing's soft edges blend with what lies under
  // them, so the ground has to be set before painting.
  expected.fill(Qt::white);
  QPainter painter(&expected);
  // With the scale on the painter the target rectangle below stays in logical pixels, and the SVG
  // is drawn as vectors at the full resolution.
  painter.scale(ratio, ratio);
  renderer.render(&painter, QRectF(QPointF(0, 0), size));
  painter.end();

  // The border is given in logical pixels and the grabbed image in device pixels: a border of 2
  // becomes 4 at ratio 2.
  const int inset = qRound(picture->frameWidth() * ratio);
  // Cuts the border off and brings the image to the format of the expected one, as images of
  // different formats do not compare equal.
  const QImage drawn =
      shown.copy(QRect(QPoint(inset, inset), expected.size())).convertToFormat(expected.format());
  QCOMPARE(drawn.size(), expected.size());
  QVERIFY(drawn == expected);
}

// What the build rendered is what the SVG gives now, and the window has it: a picture or an
// icon missing from the build would be rendered at run time, unseen but slow.
void FormLayoutTest::picturesFromTheBuild_data() {
  QTest::addColumn<QString>("what");
  QTest::addColumn<int>("size");  // the device pixel ratio, or the icon's side
  QTest::newRow("circuit at ratio 1") << "circuit" << 1;
  QTest::newRow("circuit at ratio 2") << "circuit" << 2;
  QTest::newRow("icon of 16 px") << "icon" << 16;
  QTest::newRow("icon of 32 px") << "icon" << 32;
}

// Each branch sets a built image against one rendered from the SVG during the test. A drawing
// changed without its prerendered copies, or copies at the wrong size, would fail here.
void FormLayoutTest::picturesFromTheBuild() {
  QFETCH(QString, what);
  QFETCH(int, size);
  QImage built;
  QImage expected;
  if (what == "circuit") {
    built =
        brevanto::PrerenderedImage(QStringLiteral(":/brevanto/circuit-%1x.gray").arg(size),
                                   brevanto::kCircuitSize * size, brevanto::kCircuitPixelFormat);
    expected = brevanto::RenderCircuit(size, Qt::white);
  } else {
    // Taken from the window's own icon and not from the resources, so this also shows that the
    // window was given it.
    built = window_->windowIcon().pixmap(QSize(size, size)).toImage();
    expected = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(BREVANTO_ICON_SVG));
    // A renderer that could not read its file draws nothing, and the expected image would stay
    // transparent; the test stops here instead of comparing with that.
    QVERIFY(renderer.isValid());
    QPainter painter(&expected);
    renderer.render(&painter);
  }
  QVERIFY(!built.isNull());
  QCOMPARE(built.size(), expected.size());
  // The stored pixels may have a format of their own, so they are converted before the comparison,
  // which is exact to the pixel.
  QVERIFY(built.convertToFormat(expected.format()) == expected);
}

void FormLayoutTest::accessibleInterfaces_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("text");  // set first, for a result label
  QTest::addColumn<int>("role");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("description");  // "" where any is fine
  QTest::newRow("picture") << "Image1"
                           << "" << int(QAccessible::Graphic) << "Schema della rete d'uscita"
                           << "";
  QTest::newRow("contact label") << "Label54"
                                 << "" << int(QAccessible::StaticText)
                                 << "Contatto, senza indirizzo"
                                 << "";
  QTest::newRow("result label: its value, then what it is")
      << "Label31"
      << "46.4E+00" << int(QAccessible::StaticText) << "46.4E+00"
      << "C1 [pF]";
  QTest::newRow("Option1") << "Option1"
                           << "" << int(QAccessible::RadioButton)
                           << "Parametri del transistor parallelo"
                           << "";
  QTest::newRow("Option2") << "Option2"
                           << "" << int(QAccessible::RadioButton)
                           << "Parametri del transistor serie"
                           << "";
}

// What a screen reader is told of a control: its role and its name.
void FormLayoutTest::accessibleInterfaces() {
  QFETCH(QString, control);
  QFETCH(QString, text);
  QFETCH(int, role);
  QFETCH(QString, name);
  QFETCH(QString, description);
  QWidget* widget = Control(qPrintable(control));
  // Set before the interface is asked, because a result label's accessible name is the text it
  // shows: with "46.4E+00" in Label31 the name is that value and "C1 [pF]" is the description.
  if (!text.isEmpty()) qobject_cast<QLabel*>(widget)->setText(text);
  // Qt keeps the interface in its own cache and owns it, so the test must not delete it.
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  QVERIFY(iface != nullptr);
  QCOMPARE(int(iface->role()), role);
  QCOMPARE(iface->text(QAccessible::Name), name);
  if (!description.isEmpty()) QCOMPARE(iface->text(QAccessible::Description), description);
}

// An option button's caption takes two lines; a screen reader's highlight covers both, and
// the checked state follows the selection.
void FormLayoutTest::optionButtonsReportWhatTheyDraw() {
  const QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(Control("Image1"));
  const QString sentence = picture->text(QAccessible::Description);
  QVERIFY(sentence.endsWith('.'));
  // A full stop followed by a space would mean a second sentence: "One. Two." fails, "One."
  // passes.
  QVERIFY2(!sentence.chopped(1).contains(QStringLiteral(". ")), qPrintable(sentence));

  for (const char* name : {"Option1", "Option2"}) {
    auto* button = qobject_cast<brevanto::ui::OptionButton*>(Control(name));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
    const QRect drawn = button->DrawnRect();
    // Accessible rectangles are in screen coordinates, so the drawn one is moved from the button's
    // own coordinates before they are compared.
    QCOMPARE(iface->rect(), QRect(button->mapToGlobal(drawn.topLeft()), drawn.size()));
    // Taller than one line of the font, which shows that the rectangle is not limited to the
    // caption's first line.
    QVERIFY2(drawn.height() > button->fontMetrics().height(), name);
    QVERIFY(button->rect().contains(drawn));
    QCOMPARE(iface->state().checked, button->isChecked());
  }
  // The loop only requires the two sources to agree, which they would also do if both said
  // unchecked. This fixes that Option1 is the selected one at the start.
  QVERIFY(QAccessible::queryAccessibleInterface(Control("Option1"))->state().checked);
}

void FormLayoutTest::resizeMovesNothing_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<bool>("maximise");
  QTest::newRow("enlarged") << QSize(1100, 800) << false;
  QTest::newRow("shrunk below the controls") << QSize(300, 200) << false;
  // The size is left invalid because this row calls showMaximized() and does not use it.
  QTest::newRow("maximised") << QSize() << true;
}

void FormLayoutTest::resizeMovesNothing() {
  QFETCH(QSize, size);
  QFETCH(bool, maximise);
  if (maximise) {
    window_->showMaximized();
  } else {
    window_->resize(size);
  }
  // Lets the pending resize and layout events arrive; read before them, the places would be the
  // old ones and the test would prove nothing.
  QCoreApplication::processEvents();
  for (const Expected& e : kExpected) {
    // The geometry is relative to the face, so scrolling the face in a window of 300 x 200 does
    // not change it.
    QCOMPARE(Control(e.name)->geometry(),
             QRect(Pixels(e.left), Pixels(e.top), Pixels(e.width), Pixels(e.height)));
  }
}

void FormLayoutTest::resultsShowWhole_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("negative X") << "-31.3E+00";
  QTest::newRow("negative, negative exponent") << "-22.1E-01";
  QTest::newRow("decimal comma") << "10,5E+00";
  QTest::newRow("widest digits") << "-88.8E+08";
}

// A result shows all its text, whatever the font: a cut sign or first digit would be a
// misreading (-31.3E+00 read as 31.3E+00). CTest runs this once more at a large font.
void FormLayoutTest::resultsShowWhole() {
  QFETCH(QString, text);
  for (const Expected& e : kExpected) {
    // All the result labels are tried with the same text. The tightest are Label48 and Label49,
    // 975 twips or 65 px wide where the others have 73 px.
    if (QString::fromUtf8(e.kind) != "result label") continue;
    auto* label = qobject_cast<QLabel*>(Control(e.name));
    label->setText(text);
    const qreal needed = QFontMetricsF(label->font()).horizontalAdvance(text);
    // The results are aligned right, and an indent set on the label keeps the text off that edge,
    // so it is taken from the width inside the frame.
    const qreal room = label->contentsRect().width() - label->indent();
    QVERIFY2(needed <= room,
             qPrintable(QString("%1 needs %2 px of %3").arg(e.name).arg(needed).arg(room)));
  }
}

// At any font the window is the table's layout grown by one factor, at least the font's:
// every control keeps its place and size in proportion to the others (within the pixel its
// edges round to). At the usual font the factor is 1 and nothing moves (controls()).
void FormLayoutTest::placesKeepTheirProportions() {
  // 96 dots to the inch count as 1, so a setting of 120 gives 1.25.
  const qreal font_scale = window_->logicalDpiY() / 96.0;
  // Found from the window's real width over the 745 px of the table. The cast keeps the division
  // from being an integer one.
  const qreal scale = window_->width() / qreal(Pixels(9480 + 1575 + 120));
  // The window may not grow less than the font, or captions would be cut; the 0.01 allows for a
  // width rounded to whole pixels. The next check keeps it from growing over a tenth more.
  QVERIFY2(scale >= font_scale - 0.01,
           qPrintable(QString("%1 at a font of %2").arg(scale).arg(font_scale)));
  QVERIFY2(scale <= font_scale * 1.1,
           qPrintable(QString("%1 at a font of %2").arg(scale).arg(font_scale)));
  QVERIFY(qAbs(window_->height() - Pixels(6480 + 495 + 120) * scale) <= 1);
  for (const Expected& e : kExpected) {
    // Scaled from the twips in floating point, without the whole pixels of Pixels(), so that
    // rounding is not added twice. At 1.25 a left edge of 6480 twips is expected at 540 px.
    const QRectF expected(e.left * scale / 15, e.top * scale / 15, e.width * scale / 15,
                          e.height * scale / 15);
    const QRect place = Control(e.name)->geometry();
    // The far edges are written as start plus size because QRect::right() and bottom() give the
    // last pixel inside, one less, while those of QRectF give the edge itself.
    for (const auto& [actual, wanted] : {std::pair{place.left(), expected.left()},
                                         {place.top(), expected.top()},
                                         {place.left() + place.width(), expected.right()},
                                         {place.top() + place.height(), expected.bottom()}}) {
      QVERIFY2(qAbs(actual - wanted) <= 1, e.name);
    }
  }
  // The picture grows with its frame.
  auto* picture = qobject_cast<brevanto::ui::CircuitPicture*>(Control("Image1"));
  // Painting comes first, so that Rendered() is the pixmap for the present size.
  picture->grab();
  // Divides the pixmap's size by its device pixel ratio, so the check is the same on any screen:
  // 782 px at ratio 2 count as 391.
  const QSizeF drawn = picture->Rendered().deviceIndependentSize();
  QVERIFY2(qAbs(drawn.width() - 391 * scale) <= 1.5,
           qPrintable(QString("%1 px wide at %2").arg(drawn.width()).arg(scale)));
}

// The window opens inside the screen's available area, at any scale and font. CTest runs
// this at scale 2 on a 1920 x 1200 screen and at a large font.
void FormLayoutTest::fitsTheScreen() {
  // The available area leaves out panels and docks, and the window is measured with its frame, so
  // the title bar has to be within reach too.
  const QRect room = window_->screen()->availableGeometry();
  QVERIFY2(room.contains(window_->frameGeometry()),
           qPrintable(QString("%1x%2+%3+%4 on %5x%6")
                          .arg(window_->frameGeometry().width())
                          .arg(window_->frameGeometry().height())
                          .arg(window_->frameGeometry().x())
                          .arg(window_->frameGeometry().y())
                          .arg(room.width())
                          .arg(room.height())));
  // Every control stays reachable at its place: where the window is smaller than the
  // face, the face scrolls as far as it needs.
  auto* scroll = window_->findChild<QScrollArea*>(QStringLiteral("faceScroll"));
  QWidget* face = scroll->widget();
  QCOMPARE(face->objectName(), QStringLiteral("face"));
  for (QWidget* control : face->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    QVERIFY2(face->rect().contains(control->geometry()), qPrintable(control->objectName()));
  }
  // The scroll bars get their ranges from layout events; these have to be handled before the
  // maxima are read.
  QApplication::processEvents();
  // The range is the part of the face that does not fit: a face 745 px wide in a viewport of 600
  // scrolls by up to 145, and one that fits by 0.
  QCOMPARE(scroll->horizontalScrollBar()->maximum(),
           std::max(0, face->width() - scroll->viewport()->width()));
  QCOMPARE(scroll->verticalScrollBar()->maximum(),
           std::max(0, face->height() - scroll->viewport()->height()));
}

// The class with Q_OBJECT is defined in this source file, so the meta-object code generated for it
// is included after it, on the next line.
BREVANTO_OFFSCREEN_TEST_MAIN(FormLayoutTest)
#include "form_layout_test.moc"
