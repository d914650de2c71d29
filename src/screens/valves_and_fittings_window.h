#pragma once
// The counts of valves and fittings on the line, reached with F2 from the
// piping and fluid screen.

#include <span>

#include "model/case_record.h"
#include "platform/console/console.h"
#include "screens/entry_field.h"

namespace zelvo::screens {

// Opens over the screen's help window, edits the fourteen counts and the K
// of the other fittings from Gate on until Esc, and closes again. The
// values go straight into the record as they are edited.
void ValvesAndFittingsWindow(platform::Console& console, model::CaseRecord& record);

// The fields of the valves and fittings window, in their order.
std::span<const EntryField> ValvesAndFittingsFields();

}  // namespace zelvo::screens
