// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of brevanto-cli --help, made from the table of options.
#include <string>

namespace brevanto::cli {

std::string HelpText();

}  // namespace brevanto::cli
