#pragma once
// Where a calculated gas line stands against its limits: the most it can
// pass and how close its outlet comes to the speed of sound. The figures
// behind the notes of a case, kept in the record so that a front end with
// only the record (the report) finds them.

#include "model/case_record.h"

namespace zelvo::hydraulics {

// Reads the record after the calculation chain; writes ChokedFlow,
// BeyondChokedFlow and OutletMach (nothing and false for a liquid). The
// choked flow takes the exact friction factor at that flow itself, whatever
// the method, so both methods name the same limit. Inputs the relations
// cannot take (no pressure, no density) leave the figures empty.
void LineLimitsStep(model::CaseRecord& record);

}  // namespace zelvo::hydraulics
