#pragma once
// The piping half of the piping and fluid screen: nominal size, schedule,
// absolute roughness and straight length, with a Defaults column.

#include <span>

#include "model/case_record.h"
#include "platform/console/console.h"
#include "screens/entry_field.h"

namespace zelvo::screens {

// Opens the piping window (labels, and the current values once a size is
// set) and then its Defaults window.
void OpenPipingWindows(platform::Console& console, const model::CaseRecord& record);

// Fields 1 to 4 of the screen.
std::span<const EntryField> PipingFields();

}  // namespace zelvo::screens
