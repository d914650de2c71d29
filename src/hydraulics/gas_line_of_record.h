#pragma once
// A calculated gas case as the isothermal relations take it.

#include "hydraulics/isothermal_gas.h"
#include "model/case_record.h"

namespace zelvo::hydraulics {

// The line after the calculation chain: inlet pressure and temperature, the
// flowing inlet density, the kinematic viscosity, the bore, the roughness and
// the total equivalent length.
IsothermalGasLine IsothermalGasLineOf(const model::CaseRecord& record);

}  // namespace zelvo::hydraulics
