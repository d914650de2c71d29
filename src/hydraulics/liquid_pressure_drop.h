#pragma once
// Friction head, pressure drop and hydraulic horsepower of a liquid line by
// the Darcy formula.

#include "model/case_record.h"

namespace zelvo::hydraulics {

// Reads EquivalentLength, FrictionFactor, FlowVelocity, PipeInsideDiameter,
// Density, MassFlow; writes FrictionHead (ft), PressureDrop (psi) and
// HydraulicHorsepower (hp).
void LiquidPressureDrop(model::CaseRecord& record);

}  // namespace zelvo::hydraulics
