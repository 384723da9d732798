// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where each part of the network moves the impedance, for the Smith chart of the match.
// From the load to the collector at a frequency f, the impedance looking towards the load
// after each part:
//
//   P0 = Ro
//   P1 = Ro ∥ j(XC2 + XLpar)    C2 and its Lpar, shunt: along a circle of constant conductance
//   P2 = P1 + j(XC1 + XLpar)    C1 and its Lpar, series: along a circle of constant resistance
//   P3 = P2 + jXL               L, series: the same circle, run the other way
//   P4 = P3 ∥ jXRFC = Zload     RFC, shunt
//
// A conjugate match puts P4 on Zt*. Numbers only; nothing where a branch has no finite
// reactance or a node no finite impedance.
#include <array>
#include <optional>
#include <vector>

#include "calc/complex.h"
#include "check/design.h"
#include "check/match.h"

namespace brevanto::check {

enum class PathPart { C2, C1, L, Rfc };

inline constexpr int kPathNodes = 5;
inline constexpr int kPathParts = 4;
// Points of an arc, both ends included: smooth at any zoom of the chart.
inline constexpr int kArcPoints = 97;

struct PathArc {
  PathPart part = PathPart::C2;
  // Ohm, from the node before the part to the node after it: a series part's reactance, or
  // a shunt part's susceptance, taken from 0 to its value in even steps.
  std::vector<Complex> points;
};

struct MatchPath {
  double f = 0;                           // MHz
  std::array<Complex, kPathNodes> nodes;  // P0 … P4
  std::array<PathArc, kPathParts> arcs;   // C2, C1, L, RFC, in the order of the path
  std::optional<Complex> zt_conjugate;    // Zt* at f; absent where Zt has no value
};

std::optional<MatchPath> MatchPathAt(const Design& design, double f);

// True when the two designs have the same network and transistor, so the same path at
// every frequency (the output power and the coils' winding do not move it).
bool SamePath(const Design& a, const Design& b);

// The circle of the Γ plane (against Ro) where a load reaches the given VSWR against the
// transistor impedance zt: for ρ = (S − 1)/(S + 1) and Γs = (Zt − Ro)/(Zt + Ro), centre
// Γs*·(1 − ρ²)/(1 − ρ²·|Γs|²) and radius ρ·(1 − |Γs|²)/(1 − ρ²·|Γs|²). Nothing for
// Re Zt ≤ 0 (no power to match), S < 1, or Ro ≤ 0.
struct VswrCircle {
  double vswr = 0;
  Complex centre;  // Γ against Ro
  double radius = 0;
};

std::optional<VswrCircle> VswrCircleAbout(Complex zt, double ro, double vswr);

// The circles the chart draws about Zt*.
inline constexpr std::array<double, 3> kVswrCircles{1.5, 2, 3};

// Γ = (Z − Ro)/(Z + Ro), and back Z = Ro·(1 + Γ)/(1 − Γ).
std::optional<Complex> ReflectionAgainst(Complex z, double ro);
std::optional<Complex> ImpedanceOfReflection(Complex gamma, double ro);

// What the chart says of a point Z.
struct PointReading {
  Complex z;                   // ohm
  Complex gamma;               // against Ro
  double gamma_magnitude = 0;  // |Γ|
  double gamma_degrees = 0;    // its angle, −180 to 180
  std::optional<double> q;     // the node's Q, |X|/R; absent for R ≤ 0
  std::optional<double> vswr;  // against Zt, as the match at the collector reads it
};

std::optional<PointReading> ReadPoint(Complex z, double ro, std::optional<Complex> zt);

// The band's traces: Zload(f′) and Zt*(f′) of each point of a sweep, absent where it has
// none.
struct BandTraces {
  std::vector<std::optional<Complex>> zload;
  std::vector<std::optional<Complex>> zt_conjugate;
};

BandTraces TracesOf(const std::vector<MatchPoint>& sweep);

}  // namespace brevanto::check
