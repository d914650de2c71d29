#pragma once
// F6 "GRAPH" on the results screen.

#include "model/case_record.h"
#include "model/tables.h"
#include "platform/console.h"

namespace zelvo::results {

// The location the error window shows for a failure in the system curve;
// the soft-key handlers are numbered 2000 + their key.
inline constexpr int kGraphHandlerLocation = 2006;

// Shows the system curve. A failure in it goes to the error window and the
// results screen's wait goes on; windows it left open are closed.
void GraphHandler(platform::Console& console, const model::CaseRecord& record,
                  const model::Tables& tables);

}  // namespace zelvo::results
