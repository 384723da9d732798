// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers for a person at a terminal: a fixed number of decimals and the locale's decimal
// separator, or kAbsent where the figure is absent.
#include <optional>
#include <string>
#include <string_view>

#include "calc/complex.h"
#include "entry/result_text.h"

namespace brevanto::cli {

// A value that rounds to zero shows no minus sign; one of a billion or more shows an
// exponent; one that is not finite shows the dash.
std::string FixedNumber(double value, int decimals, std::string_view separator);
std::string FixedNumber(const std::optional<double>& value, int decimals,
                        std::string_view separator);

// The shortest text that reads back to the same double (a frequency such as 136.8),
// with the separator; the dash for one that is not finite.
std::string ShortNumber(double value, std::string_view separator);

// "4.082 - j2.390", or the dash.
std::string FixedComplex(const std::optional<Complex>& value, int decimals,
                         std::string_view separator);

}  // namespace brevanto::cli
