#pragma once
// The user's flow (GPM, BPH, lb/hr, SCFM or ICFM) as the actual volumetric
// flow at inlet conditions and the mass flow.

#include "hydraulics/unit_conversions.h"
#include "model/case_record.h"

namespace zelvo::hydraulics {

// Density, InletTemperature and InletPressure of the record.
InletConditions InletConditionsOf(const model::CaseRecord& record);

// Reads FlowRate, FlowUnits, Density, InletTemperature, InletPressure;
// writes VolumetricFlow (ft3/s) and MassFlow (lb/min).
void FlowConversion(model::CaseRecord& record);

}  // namespace zelvo::hydraulics
