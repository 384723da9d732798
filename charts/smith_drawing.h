// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Smith chart of the match shows, in the plane of Γ against Ro (x = Re Γ,
// y = Im Γ): the design's path P0 … P4 with each part's arc, Zt*, the band's traces of
// Zload and Zt*, the circles of VSWR 1.5, 2 and 3 about Zt*, and the trimmers' settings
// as a second path. The window and the design sheet paint the same drawing, and a test
// reads its points back.
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/complex.h"
#include "check/design.h"
#include "check/match_path.h"
#include "tuning/tuning_inputs.h"

namespace brevanto::charts {

struct SmithNode {
  Complex z;      // ohm
  QPointF gamma;  // against Ro
};

struct SmithArc {
  check::PathPart part = check::PathPart::C2;
  std::vector<QPointF> gamma;
};

// A path from Ro to the collector, and the transistor it is read against.
struct SmithPath {
  std::array<SmithNode, check::kPathNodes> nodes;
  std::array<SmithArc, check::kPathParts> arcs;
  std::optional<Complex> zt;              // the transistor's Zt at f
  std::optional<SmithNode> zt_conjugate;  // where the path should end
};

struct SmithCircle {
  double vswr = 0;
  QPointF centre;  // Γ
  double radius = 0;
};

struct SmithDrawing {
  double ro = 0;  // ohm, the chart's normalisation
  double f = 0;   // MHz
  std::string separator = ",";
  std::optional<SmithPath> design;    // absent where the network has no path at f
  std::optional<SmithPath> settings;  // the trimmers as set, when they differ from the design
  // The band's traces in stretches, broken where a point has no value.
  std::vector<std::vector<QPointF>> zload_trace;
  std::vector<std::vector<QPointF>> zt_trace;
  std::vector<SmithCircle> circles;  // VSWR 1.5, 2, 3 about the design's Zt*
  // Zt* at f of the transistors of the spread's grid (RL and CL or XL at each level), when
  // the spread is shown.
  std::vector<SmithNode> spread;
  QString summary;  // the path in one line, for a screen reader
};

// The drawing of the design over the band.
SmithDrawing SmithDrawingOf(const check::Design& design, const check::Band& band,
                            std::string_view separator);

// A path of a network (the design, or the design with its trimmers as set) at f.
std::optional<SmithPath> SmithPathOf(const check::Design& design, double f);

// Zt* at f of each transistor of the grid of the spread, RL's levels by CL's (or XL's).
std::vector<SmithNode> SpreadOf(const check::Design& design, const check::Band& band,
                                const tuning::TuningInputs& inputs);

// Γ against Ro of an impedance; nothing where it has none.
std::optional<QPointF> GammaOf(Complex z, double ro);

// The part of the Γ plane that holds the path from P1 on, Zt*, the circles and the traces
// near f, with a margin: where the chart opens. The whole chart where there is no path.
QRectF PathWindow(const SmithDrawing& drawing);

// The whole chart, with room for the rim's labels.
inline const QRectF kWholeWindow(-1.1, -1.1, 2.2, 2.2);

// The colour of each part's arc, and of the settings' path.
QColor PartColour(check::PathPart part);
QColor SettingsColour();

}  // namespace brevanto::charts
