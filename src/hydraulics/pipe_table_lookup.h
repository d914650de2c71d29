#pragma once
// The pipe dimensions of the case's nominal size and schedule, from the pipe
// table.

#include "model/case_record.h"
#include "model/tables.h"

namespace zelvo::hydraulics {

enum class PipeTableOutcome {
  Found,       // outside diameter, wall and inside diameter written
  NotInTable,  // the user re-enters the size or defines the pipe by hand
};

// A size of 0 becomes 6 in and a schedule of 0 becomes 40. A size outside
// 0.5 to 24 in is set to 0 and not searched. On a match writes
// PipeOutsideDiameter, PipeWallThickness and PipeInsideDiameter (outside
// diameter - 2 x wall, to the nearest 0.000001 in).
PipeTableOutcome LookUpPipeInTable(model::CaseRecord& record, const model::Tables& tables);

}  // namespace zelvo::hydraulics
