// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The builds' random numbers: SplitMix64, addressed by draw number, so that each build's
// draws depend only on the seed and the build's number, on every machine and at any
// number of threads.
#include <cstdint>

namespace brevanto::tuning {

// Draw number n (from 1) of seed s: mix(s + n·0x9E3779B97F4A7C15), mod 2⁶⁴.
constexpr std::uint64_t SplitMix64(std::uint64_t seed, std::uint64_t n) {
  std::uint64_t z = seed + n * 0x9E3779B97F4A7C15u;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

// The inputs a random build draws, two numbers each.
enum class DrawnInput : std::uint64_t {
  Rl = 0,
  ClOrXl = 1,
  L = 2,
  Rfc = 3,
  Lpar = 4,
  C1 = 5,
  C2 = 6
};
inline constexpr std::uint64_t kInputsPerBuild = 8;  // 7 unused

// Draw j (0 or 1) of input k of build i (from 0) as a double strictly between 0 and 1:
// ((x >> 12) + 0.5)·2⁻⁵², exact.
constexpr double UniformDraw(std::uint64_t seed, std::uint64_t build, DrawnInput input,
                             std::uint64_t j) {
  const std::uint64_t n =
      ((kInputsPerBuild * build + static_cast<std::uint64_t>(input)) * 2) + j + 1;
  const std::uint64_t x = SplitMix64(seed, n);
  constexpr double kTwoToMinus52 = 1.0 / 4503599627370496.0;
  return (static_cast<double>(x >> 12) + 0.5) * kTwoToMinus52;
}

}  // namespace brevanto::tuning
