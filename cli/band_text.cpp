// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/band_text.h"

#include "views/band_reading.h"

namespace brevanto::cli {

BandText ReadBandText(std::string_view text) {
  BandText out;
  const std::size_t first = text.find(':');
  const std::size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
  if (second == std::string_view::npos || text.find(':', second + 1) != std::string_view::npos) {
    out.why = "DA:A:PUNTI con 0 < DA < A e PUNTI intero da 2 a 10001";
    return out;
  }
  // The same reading as the check window's Da, A and Punti boxes.
  const BandReading reading = brevanto::ReadBand(
      text.substr(0, first), text.substr(first + 1, second - first - 1), text.substr(second + 1));
  out.band = reading.band;
  if (!out.band) out.why = reading.message;
  return out;
}

}  // namespace brevanto::cli
