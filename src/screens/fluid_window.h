#pragma once
// The fluid half of the piping and fluid screen: fluid type, inlet
// temperature and pressure, viscosity and its units, specific gravity or
// density, flow rate and its units, with a Defaults column.

#include <span>

#include "model/case_record.h"
#include "platform/console/console.h"
#include "screens/entry_field.h"

namespace zelvo::screens {

// Opens the fluid window (labels, and the current values once a fluid type
// is set) and then its Defaults window.
void OpenFluidWindows(platform::Console& console, const model::CaseRecord& record);

// Fields 5 to 13 of the screen. Leaving the Viscosity field reads the
// viscosity from its text; leaving the units field with less than 51 SSU
// shows the SSU message.
std::span<const EntryField> FluidFields();

}  // namespace zelvo::screens
