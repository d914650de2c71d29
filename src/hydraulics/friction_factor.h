#pragma once
// Darcy (Moody) friction factor: 64/Re for laminar flow, otherwise the
// Colebrook equation solved by interval halving between 0.005 and 0.1.

#include "model/case_record.h"

namespace zelvo::hydraulics {

// Reads ReynoldsNumber, PipeInsideDiameter, AbsoluteRoughness; writes
// FrictionFactor.
void FrictionFactorStep(model::CaseRecord& record);

}  // namespace zelvo::hydraulics
