#pragma once
// The user's flow (GPM, BPH, lb/hr, SCFM or ICFM) as the actual volumetric
// flow at inlet conditions and the mass flow.

#include "model/case_record.h"

namespace zelvo::hydraulics {

// Reads FlowRate, FlowUnits, Density, InletTemperature, InletPressure;
// writes VolumetricFlow (ft3/s) and MassFlow (lb/min).
void FlowConversion(model::CaseRecord& record);

}  // namespace zelvo::hydraulics
