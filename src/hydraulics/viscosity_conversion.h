#pragma once
// The user's viscosity (cp, cs or SSU) as dynamic viscosity in cP and
// kinematic viscosity in cSt and ft2/s.

#include "model/case_record.h"

namespace zelvo::hydraulics {

// Reads Density, Viscosity, ViscosityUnits; writes AbsoluteViscosityCp,
// KinematicViscosityCst and KinematicViscosity (never 0: 0 becomes 1).
void ViscosityConversion(model::CaseRecord& record);

}  // namespace zelvo::hydraulics
