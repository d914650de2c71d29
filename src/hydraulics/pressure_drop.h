#pragma once
// The friction loss of the line: the Darcy formula for a liquid, the
// compressible-flow formulas for a gas.

#include "model/case_record.h"
#include "model/tables.h"

namespace zelvo::hydraulics {

// Also sets LineOverloaded: true only when a gas line could not pass the
// flow and the results describe its limit flow; and WeymouthFormulaUsed:
// true only when the Weymouth formula gave a gas line's outlet pressure.
void PressureDropStep(model::CaseRecord& record, const model::Tables& tables);

}  // namespace zelvo::hydraulics
