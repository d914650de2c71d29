#pragma once
// The form for a pipe the table does not hold: two of outside diameter,
// inside diameter and wall thickness define it.

#include <span>

#include "model/case_record.h"
#include "platform/console/console.h"
#include "screens/entry_field.h"
#include "screens/lookup_outcome.h"

namespace zelvo::screens {

// Edits the three texts until Esc. With two or three of them given the pipe
// is defined (kContinue); with fewer, or with a bore or wall that is not
// positive (after a message), the user goes back to the piping screen.
// Every window of the form is closed before it returns.
LookupOutcome ManualPipeDefinition(platform::Console& console, model::CaseRecord& record);

// The fields of the manual pipe definition, in their order.
std::span<const EntryField> ManualPipeFields();

}  // namespace zelvo::screens
