// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/clicks.h"

#include "commands/field_table.h"

namespace brevanto {

const Click* FindClick(std::string_view control) {
  for (const Click& click : kClicks) {
    if (click.control == control) return &click;
  }
  return nullptr;
}

void RunClick(const Click& click, FieldTable& table) {
  RunClick(click, table, table);
}

void RunClick(const Click& click, FieldTable& table, FormFields& form) {
  if (click.command != nullptr) {
    click.command(form);
  } else {
    table.SelectModel(click.model);
  }
}

}  // namespace brevanto
