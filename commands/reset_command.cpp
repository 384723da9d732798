#include "commands/reset_command.h"

#include "commands/field_names.h"

namespace brevanto {

using namespace field;

void ResetCommand(FormFields& form) {
  for (std::string_view box :
       {kText1, kText2, kText3, kText4, kText5, kText6, kText7, kText8, kText9, kText11}) {
    form.SetText(box, "");
  }
  for (std::string_view label :
       {kLabel31, kLabel32, kLabel33, kLabel34, kLabel35, kLabel36, kLabel48, kLabel49}) {
    form.SetText(label, "");
  }
}

}  // namespace brevanto
