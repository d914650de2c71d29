#pragma once
// Flow area, mean velocity and Reynolds number of the line.

#include "model/case_record.h"

namespace zelvo::hydraulics {

// Reads PipeInsideDiameter, VolumetricFlow, KinematicViscosity; writes
// FlowArea (ft2), FlowVelocity (ft/s) and ReynoldsNumber.
void FlowGeometry(model::CaseRecord& record);

}  // namespace zelvo::hydraulics
