#pragma once
// The second entry screen of every case: the piping window above the fluid
// window, one loop over their thirteen fields, F2 for the valves and
// fittings.

#include "model/case_record.h"
#include "platform/console/console.h"

namespace zelvo::screens {

// The error window's location for a failure inside the fittings window.
inline constexpr int kFittingsHandlerLocation = 2002;

// Edits the thirteen fields until Esc, with F2 bound to the valves and
// fittings window while the screen runs. When it ends: an SSU viscosity of
// 50 or less becomes 51, then the roughness, the specific gravity and the
// density are read from their texts. Closes its windows before it returns.
void PipingAndFluidScreen(platform::Console& console, model::CaseRecord& record);

}  // namespace zelvo::screens
