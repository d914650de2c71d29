/*
 * Works out the friction head first, because both the pressure drop and the horsepower are
 * computed from the value just stored in the record.
 */
#include "hydraulics/liquid_pressure_drop.h"

#include "hydraulics/pipe_flow_formulas.h"

namespace zelvo::hydraulics {

void LiquidPressureDrop(model::CaseRecord& record) {
  record.FrictionHead = DarcyFrictionHead(record.FrictionFactor, record.EquivalentLength,
                                          record.PipeInsideDiameter, record.FlowVelocity);
  record.PressureDrop = PressureDropOfHead(record.Density, record.FrictionHead);
  record.HydraulicHorsepower = HydraulicHorsepower(record.FrictionHead, record.MassFlow);
}

}  // namespace zelvo::hydraulics
