#pragma once
// Messages that stop the user until a key is pressed: a yellow-framed
// window over the middle of the entry screens.

#include <string_view>

#include "platform/console/console.h"

namespace zelvo::screens {

// A viscosity below 51 SSU was entered with the SSU units.
void ShowSsuMessage(platform::Console& console);

// An input the calculation cannot use; `reason` names the value and what is
// wrong with it ("Density -3 is negative"). Long reasons take two rows.
void ShowRefusedInputMessage(platform::Console& console, std::string_view reason);

}  // namespace zelvo::screens
