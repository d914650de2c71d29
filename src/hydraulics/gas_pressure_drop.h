#pragma once
// Outlet pressure and pressure drop of a gas line by the simplified
// compressible-flow (isothermal) formula, or by the Weymouth formula when the
// first cannot pass the flow (Crane 410, page 3-3). Both take the flow at
// standard conditions (hydraulics/physical_constants.h).

#include "model/case_record.h"
#include "model/tables.h"

namespace zelvo::hydraulics {

// Reads EquivalentLength, FrictionFactor, VolumetricFlow, InletTemperature,
// InletPressure, SpecificGravity, PipeInsideDiameter, Density; writes
// OutletPressureSimplified or OutletPressureWeymouth (only the one whose
// formula passes the flow), PressureDrop, FrictionHead, LineOverloaded and
// WeymouthFormulaUsed.
//
// When neither formula passes the flow with a positive outlet pressure, the
// whole inlet pressure is the drop and the line is calculated once more at
// the Weymouth flow for an outlet pressure of 0 (VolumetricFlow, geometry,
// friction factor and equivalent length are rewritten for it). Should that
// flow overload the line again, the case ends there, at that flow.
void GasPressureDrop(model::CaseRecord& record, const model::Tables& tables);

}  // namespace zelvo::hydraulics
