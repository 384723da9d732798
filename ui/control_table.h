// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every control of Form1, as the window builds it: one row a control, in twips from the
// top-left corner of the client area (15 twips make one pixel at 96 dots per inch). The
// window is made by one loop over this table; each widget's objectName is its name here,
// which is also the field name the commands use.
#include <algorithm>
#include <array>
#include <string_view>

#include "commands/start_up_texts.h"

namespace brevanto::ui {

enum class ControlKind {
  InputBox,      // single-line box, editable, white, right-aligned, bold
  ResultLabel,   // framed white label written by the commands, never takes the focus
  NameLabel,     // one line on grey, no border
  UnitLabel,     // one line on grey, no border
  Note,          // wrapped text on grey in the window's own font
  Button,        // push button, caption centred, bold
  OptionButton,  // one of the two model buttons, caption wrapped to the right
  Picture,       // the circuit diagram at its natural size inside a thin border
  ContactLabel,  // cyan, thin border
};

enum class TextAlign { Left, Centre, Right };

// Bold is "MS Sans Serif" 8.25 pt bold; Ohm is 9 pt bold, for the [Ω] labels; Window is
// the window's own font, set on no control.
enum class FontKind { Bold, Ohm, Window };

// The transistor model in which a control shows once the window is open.
enum class Shown { Both, Parallel, Series };

struct ControlRow {
  std::string_view name;
  ControlKind kind;
  int left;
  int top;
  int width;
  int height;
  std::string_view text;  // caption or start-up text, UTF-8
  TextAlign align;
  FontKind font;
  Shown shown;
  // For a screen reader: the quantity and unit that are an input box's accessible name and
  // a result label's accessible description (its name stays its text, the value), and the
  // contact label's name.
  std::string_view spoken = {};
};

inline constexpr int kTwipsPerPixel = 15;

inline constexpr std::string_view kOhm = "[\u03A9]";

// clang-format off
inline constexpr std::array<ControlRow, 76> kControls = [] {
  using enum ControlKind;
  using enum TextAlign;
  using enum FontKind;
  return std::array<ControlRow, 76>{{
    // Model selection and picture.
    {"Image1",  Picture,      120,  120, 5925, 2460, "", Left, Window, Shown::Both},
    {"Option1", OptionButton, 6480, 240, 2055, 375, "Parametri del transistor parallelo", Left, Window, Shown::Both},
    {"Option2", OptionButton, 8880, 240, 2055, 375, "Parametri del transistor serie", Left, Window, Shown::Both},

    // Transistor and circuit inputs: name label, input box, unit label. The rows of one
    // model stand in the order a layout shows or hides them (ui/model_layout.cpp).
    {"Text1",   InputBox,  6480,  720, 1095, 285, "",   Right,  Bold, Shown::Parallel, "RL [ohm], modello parallelo"},
    {"Label1",  NameLabel, 6120,  720, 255,  255, "RL", Centre, Bold, Shown::Parallel},
    {"Label11", UnitLabel, 7680,  720, 375,  255, kOhm, Left,   Ohm,  Shown::Parallel},
    {"Label2",  NameLabel, 6120,  1080, 255,  255, "CL",   Centre, Bold, Shown::Parallel},
    {"Label40", UnitLabel, 7680,  1080, 375,  255, "[pF]", Left,   Bold, Shown::Parallel},
    {"Text4",   InputBox,  6480,  1080, 1095, 285, "",     Right,  Bold, Shown::Parallel, "CL [pF]"},
    {"Label3",  NameLabel, 8520,  720, 255,  255, "RL", Centre, Bold, Shown::Series},
    {"Text2",   InputBox,  8880,  720, 1095, 285, "",   Right,  Bold, Shown::Series, "RL [ohm], modello serie"},
    {"Label6",  UnitLabel, 10080, 720, 375,  255, kOhm, Left,   Ohm,  Shown::Series},
    {"Label4",  NameLabel, 8520,  1080, 255,  255, "XL",   Left,   Bold, Shown::Series},
    {"Text5",   InputBox,  8880,  1080, 1095, 285, "",     Right,  Bold, Shown::Series, "XL [ohm]"},
    {"Label5",  UnitLabel, 10080, 1080, 375,  255, kOhm,   Left,   Ohm,  Shown::Series},
    {"Label12", NameLabel, 6120,  1440, 255,  255, "Ro",   Centre, Bold, Shown::Both},
    {"Text3",   InputBox,  6480,  1440, 1095, 285, StartUpTextOf(field::kLoad), Right, Bold, Shown::Both, "Ro [ohm]"},
    {"Label13", UnitLabel, 7680,  1440, 375,  255, kOhm,   Left,   Ohm,  Shown::Both},
    {"Label14", NameLabel, 8280,  1440, 495,  255, "Lpar", Right,  Bold, Shown::Both},
    {"Text6",   InputBox,  8880,  1440, 1095, 285, StartUpTextOf(field::kLpar), Right, Bold, Shown::Both, "Lpar [nH]"},
    {"Label15", UnitLabel, 10080, 1440, 375,  255, "[nH]", Centre, Bold, Shown::Both},
    {"Text10",  InputBox,  6480,  1800, 1095, 285, StartUpTextOf(field::kParallelLs), Right, Bold, Shown::Parallel, "Ls [nH]"},
    {"Label55", NameLabel, 6120,  1800, 375,  255, "Ls",    Centre, Bold, Shown::Parallel},
    {"Label56", UnitLabel, 7680,  1800, 375,  255, "[nH]",  Centre, Bold, Shown::Parallel},
    {"Label20", NameLabel, 8520,  1800, 255,  255, "f",     Centre, Bold, Shown::Both},
    {"Text9",   InputBox,  8880,  1800, 1095, 285, "",      Right,  Bold, Shown::Both, "f [MHz]"},
    {"Label21", UnitLabel, 10080, 1800, 495,  255, "[MHz]", Centre, Bold, Shown::Both},

    // Sizing of RFC and L.
    {"Command1", Button,    7560,  2160, 1935, 255, "Dimensiona RFC e L", Centre, Bold, Shown::Both},
    {"Label16",  NameLabel, 6000,  2640, 375,  255, "RFC",  Left,  Bold, Shown::Both},
    {"Text7",    InputBox,  6480,  2640, 1095, 285, "",     Right, Bold, Shown::Both, "RFC [nH]"},
    {"Label17",  UnitLabel, 7680,  2640, 375,  255, "[nH]", Right, Bold, Shown::Both},
    {"Label18",  NameLabel, 8520,  2640, 255,  255, "L",    Right, Bold, Shown::Both},
    {"Text8",    InputBox,  8880,  2640, 1095, 285, "",     Right, Bold, Shown::Both, "L [nH]"},
    {"Label19",  UnitLabel, 10080, 2640, 375,  255, "[nH]", Right, Bold, Shown::Both},

    // Matching results.
    {"Command2", Button,      7560,  3000, 1935, 255, "Calcola C1 e C2", Centre, Bold, Shown::Both},
    {"Label27",  NameLabel,   6120,  3360, 255,  255, "C1",   Left,  Bold, Shown::Both},
    {"Label31",  ResultLabel, 6480,  3360, 1095, 255, "",     Right, Bold, Shown::Both, "C1 [pF]"},
    {"Label29",  UnitLabel,   7680,  3360, 375,  255, "[pF]", Right, Bold, Shown::Both},
    {"Label28",  NameLabel,   8520,  3360, 255,  255, "C2",   Right, Bold, Shown::Both},
    {"Label32",  ResultLabel, 8880,  3360, 1095, 255, "",     Right, Bold, Shown::Both, "C2 [pF]"},
    {"Label30",  UnitLabel,   10080, 3360, 375,  255, "[pF]", Left,  Bold, Shown::Both},
    {"Label37",  NameLabel,   6000,  3720, 375,  255, "Req",  Right, Bold, Shown::Both},
    {"Label33",  ResultLabel, 6480,  3720, 1095, 255, "",     Right, Bold, Shown::Both, "Req [ohm]"},
    {"Label42",  UnitLabel,   7680,  3720, 375,  255, kOhm,   Right, Ohm,  Shown::Both},
    {"Label38",  NameLabel,   8400,  3720, 375,  255, "Xeq",  Right, Bold, Shown::Both},
    {"Label34",  ResultLabel, 8880,  3720, 1095, 255, "",     Right, Bold, Shown::Both, "Xeq [ohm]"},
    {"Label44",  UnitLabel,   9960,  3720, 375,  255, kOhm,   Right, Ohm,  Shown::Both},
    {"Label39",  NameLabel,   6000,  4080, 375,  255, "R",    Right, Bold, Shown::Both},
    {"Label35",  ResultLabel, 6480,  4080, 1095, 255, "",     Right, Bold, Shown::Both, "R [ohm]"},
    {"Label43",  UnitLabel,   7680,  4080, 375,  255, kOhm,   Right, Ohm,  Shown::Both},
    {"Label41",  NameLabel,   8520,  4080, 255,  255, "X",    Right, Bold, Shown::Both},
    {"Label36",  ResultLabel, 8880,  4080, 1095, 255, "",     Right, Bold, Shown::Both, "X [ohm]"},
    {"Label45",  UnitLabel,   9960,  4080, 375,  255, kOhm,   Right, Ohm,  Shown::Both},

    // Reset, exit, output power and peak values.
    {"Command3", Button,      7320,  4440, 735,  255, "Azzera",           Centre, Bold, Shown::Both},
    {"Command4", Button,      8640,  4440, 735,  255, "Esci",             Centre, Bold, Shown::Both},
    {"Label46",  NameLabel,   7440,  4800, 375,  255, "Po",               Right,  Bold, Shown::Both},
    {"Text11",   InputBox,    7920,  4800, 975,  285, "",                 Right,  Bold, Shown::Both, "Po [W]"},
    {"Label47",  UnitLabel,   9000,  4800, 375,  255, "[W]",              Left,   Bold, Shown::Both},
    {"Command5", Button,      7680,  5160, 1695, 255, "Calcola Vce e Ic", Centre, Bold, Shown::Both},
    {"Label50",  NameLabel,   5520,  5640, 975,  255, "Vce picco",        Right,  Bold, Shown::Both},
    {"Label48",  ResultLabel, 6600,  5640, 975,  255, "",                 Right,  Bold, Shown::Both, "Vce picco [V]"},
    {"Label51",  UnitLabel,   7680,  5640, 255,  255, "[V]",              Right,  Bold, Shown::Both},
    {"Label52",  NameLabel,   8160,  5640, 735,  255, "Ic picco",         Right,  Bold, Shown::Both},
    {"Label49",  ResultLabel, 9000,  5640, 975,  255, "",                 Right,  Bold, Shown::Both, "Ic picco [A]"},
    {"Label53",  UnitLabel,   10080, 5640, 255,  255, "[A]",              Right,  Bold, Shown::Both},

    // Notes, top to bottom.
    {"Label7",  Note, 120, 2640, 5655, 375, "RL= resistenza equivalente d'uscita , in parallelo con CL , fornita dal costruttore del transistor. Es : RL = 5.5 ohm", Left, Window, Shown::Parallel},
    {"Label8",  Note, 120, 3120, 5535, 615, "CL = capacit\u00E0 equivalente d'uscita , in parallelo con RL , fornita dal costruttore del tansistor. Se negativa , d\u00E0 luogo a un comportamento induttivo.                  Es : CL = -118 pF", Left, Window, Shown::Parallel},
    {"Label57", Note, 120, 3720, 4695, 255, "Ls = induttanza parassita serie di collettore. Ad es : 1nH o zero", Left, Window, Shown::Parallel},
    {"Label9",  Note, 120, 4080, 5415, 375, "RL= resistenza equivalente d'uscita , in serie con XL , fornita dal costruttore del transistor. Es : RL = 2.99 ohm", Left, Window, Shown::Series},
    {"Label10", Note, 120, 4560, 5415, 375, "XL = reattanza equivalente d'uscita , in serie con RL , fornita dal costruttore del transistor. Es : XL = 2.74 ohm ", Left, Window, Shown::Series},
    {"Label22", Note, 120, 5040, 4095, 255, "Ro = resistenza di carico , antenna. Es : Ro = 50 ohm", Left, Window, Shown::Both},
    {"Label23", Note, 120, 5400, 6135, 255, "Lpar = induttanza parassita serie dei condensatori variabili : C1 e C2.  Es : Lpar = 6 nH", Left, Window, Shown::Both},
    {"Label25", Note, 120, 5760, 3015, 255, "L = induttanza con Q=7 o 8 (modificabile)", Left, Window, Shown::Both},
    {"Label26", Note, 120, 6120, 4575, 255, "RFC = choke a radio frequenza:  Xrfc = 7 RL (modificabile)", Left, Window, Shown::Both},
    {"Label24", Note, 120, 6480, 9015, 495, "f = frequenza in MHz; Po = potenza d'uscita in Watt; Vce e Ic di picco sono i valori della sola componente alternata calcolati in regime lineare sinusoidale ( classe A )", Left, Window, Shown::Both},

    // Contact label: the stand stays, with no address on it.
    {"Label54", ContactLabel, 9480, 6600, 1575, 375, "", Centre, Window, Shown::Both, "Contatto, senza indirizzo"},
  }};
}();
// clang-format on

consteval const ControlRow& Control(std::string_view name) {
  for (const ControlRow& c : kControls) {
    if (c.name == name) return c;
  }
  throw "no such control";  // a compile error, since this runs only at compile time
}

// Every place and size is a whole number of pixels, so twips / 15 loses nothing.
constexpr bool WholePixels() {
  for (const ControlRow& c : kControls) {
    for (int twips : {c.left, c.top, c.width, c.height}) {
      if (twips % kTwipsPerPixel != 0) return false;
    }
  }
  return true;
}
static_assert(WholePixels());

// The client area reaches 120 twips past the right edge of Label54 and past the bottom
// edges of Label24 and Label54, the lowest controls.
inline constexpr int kClientMargin = 120;
inline constexpr int kClientWidth =
    Control("Label54").left + Control("Label54").width + kClientMargin;
inline constexpr int kClientHeight = std::max(Control("Label24").top + Control("Label24").height,
                                              Control("Label54").top + Control("Label54").height) +
                                     kClientMargin;
static_assert(kClientWidth % kTwipsPerPixel == 0 && kClientHeight % kTwipsPerPixel == 0);

// Where the window's frame opens, from the screen's top-left corner.
inline constexpr int kFrameLeft = 630;
inline constexpr int kFrameTop = 2070;

constexpr int Pixels(int twips) {
  return twips / kTwipsPerPixel;
}

}  // namespace brevanto::ui
