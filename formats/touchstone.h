// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Touchstone 1.1 file of the network's S-parameters over the band: `# MHz S RI R <Ro>`,
// then one line a frequency, S11 S21 S12 S22 each as real and imaginary part, in full
// double precision. A frequency where the S-parameters cannot be evaluated is left out.
// Text only: the caller writes the file.
#include <string>

#include "check/design.h"

namespace brevanto::formats {

// The band must be valid.
std::string Touchstone(const check::Design& design, const check::Band& band);

}  // namespace brevanto::formats
