#pragma once
// F6 "GRAPH" on the results screen.

#include "model/case_record.h"
#include "model/tables.h"
#include "platform/console/console.h"

namespace zelvo::results {

// The location the error window shows for a failure in the system curve;
// the soft-key handlers are numbered 2000 + their key.
inline constexpr int kGraphHandlerLocation = 2006;

// Shows the system curve. A calculation that fails raises ProgramError with
// its own type, for the soft key's guard to show.
void GraphHandler(platform::Console& console, const model::CaseRecord& record,
                  const model::Tables& tables);

}  // namespace zelvo::results
