#pragma once
// The volumetric flow at inlet conditions brought back to the user's flow
// units: the reverse of FlowConversion. Used to state the limit flow of an
// overloaded gas line in the units the flow was asked in.

#include "model/case_record.h"

namespace zelvo::hydraulics {

// VolumetricFlow (ft3/s) in the units of FlowUnits: GPM, BPH, lb/hr, SCFM
// or ICFM. With no units chosen, or when the conversion has nothing to divide
// by, FlowRate as it stands.
double FlowInUserUnits(const model::CaseRecord& record);

}  // namespace zelvo::hydraulics
