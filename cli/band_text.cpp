// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/band_text.h"

#include "views/band_reading.h"

namespace brevanto::cli {

std::optional<check::Band> ReadBand(std::string_view text) {
  const std::size_t first = text.find(':');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = text.find(':', first + 1);
  if (second == std::string_view::npos || text.find(':', second + 1) != std::string_view::npos) {
    return std::nullopt;
  }
  // The same reading as the check window's Da, A and Punti boxes.
  return brevanto::ReadBand(text.substr(0, first), text.substr(first + 1, second - first - 1),
                            text.substr(second + 1))
      .band;
}

}  // namespace brevanto::cli
