#pragma once
// The calculation steps of one case, in their fixed order, after the pipe
// lookup and the input defaults.

#include "model/case_record.h"
#include "model/tables.h"

namespace zelvo::hydraulics {

// ViscosityConversion, FlowConversion, FlowGeometry, FrictionFactorStep,
// FittingsEquivalentLengthStep, PressureDropStep. A step that cannot yield a
// finite value raises ProgramError; the steps before it have written
// their results.
void RunCalculationChain(model::CaseRecord& record, const model::Tables& tables);

}  // namespace zelvo::hydraulics
