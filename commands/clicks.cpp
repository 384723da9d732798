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
  if (click.command != nullptr) {
    click.command(table);
  } else {
    table.SelectModel(click.model);
  }
}

}  // namespace brevanto
