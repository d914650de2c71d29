/*
 * Gathers the line's fields from a record whose EquivalentLength is already calculated; the
 * temperature goes over as the record holds it, without the kRankineOffset that LineOf adds.
 */
#include "hydraulics/gas_line_of_record.h"

namespace zelvo::hydraulics {

IsothermalGasLine IsothermalGasLineOf(const model::CaseRecord& record) {
  return {.inlet_pressure = record.InletPressure,
          .inlet_temperature = record.InletTemperature,
          .inlet_density = record.Density,
          .kinematic_viscosity = record.KinematicViscosity,
          .inside_diameter = record.PipeInsideDiameter,
          .absolute_roughness = record.AbsoluteRoughness,
          .equivalent_length = record.EquivalentLength};
}

}  // namespace zelvo::hydraulics
