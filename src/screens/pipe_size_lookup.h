#pragma once
// The first step of every calculation on the screens: the pipe's dimensions
// from the pipe table or from the user. The calculation of the case
// (hydraulics/case_calculation.h) goes on from the pipe defined here.

#include "model/case_record.h"
#include "model/tables.h"
#include "platform/console/console.h"
#include "screens/lookup_outcome.h"

namespace zelvo::screens {

// Looks up the nominal size and schedule (0 read as 6 in and schedule 40).
// A pair the table lacks opens the not-in-database window: R clears size
// and schedule and goes back to the piping screen, M opens the manual pipe
// definition, anything else goes back unchanged. No window stays open.
LookupOutcome PipeSizeLookup(platform::Console& console, model::CaseRecord& record,
                             const model::Tables& tables);

}  // namespace zelvo::screens
