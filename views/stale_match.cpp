// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/stale_match.h"

#include <vector>

#include "commands/form_fields.h"
#include "views/check_headings.h"
#include "views/field_listing.h"

namespace brevanto {

namespace {

std::string Change(std::string_view name, std::string_view then, std::string_view now) {
  return std::string(name) + " era " + std::string(then) + ", ora " + std::string(now);
}

// An empty box would leave a gap in "era …, ora …", so kEmptyFieldText takes its place. Otherwise
// the view points into the caller's string, which must outlive it.
std::string_view Shown(const std::string& text) {
  return text.empty() ? kEmptyFieldText : std::string_view(text);
}

}  // namespace

std::string StaleMatchLine(const MatchBelonging& belonging, const FormFields& form) {
  // Without a calculation, or with no difference to name, the sentence about other values would
  // have an empty list, so the general line is returned.
  if (!belonging.calculated || (!belonging.model_changed && belonging.changed.empty())) {
    return std::string(kNoMatchYetLine);
  }
  std::vector<std::string> changes;
  if (belonging.model_changed) {
    changes.push_back(
        Change("modello", ModelName(belonging.model), ModelName(form.SelectedModel())));
  }
  for (const ChangedInput& input : belonging.changed) {
    changes.push_back(Change(FieldName(input.control), Shown(input.then), Shown(input.now)));
  }
  std::string list;
  for (std::size_t i = 0; i < changes.size() && i < kStaleChangesShown; ++i) {
    if (i > 0) list.append("; ");
    list.append(changes[i]);
  }
  // Five changes show the first three and then "; …"; exactly three show no ellipsis.
  if (changes.size() > kStaleChangesShown) list.append("; …");
  return "C1 e C2 sono stati calcolati con altri valori (" + list +
         "): premere \"Calcola C1 e C2\"";
}

}  // namespace brevanto
