#include "hydraulics/flow_in_user_units.h"

namespace zelvo::hydraulics {

double FlowInUserUnits(const model::CaseRecord& record) {
  const double flow = record.VolumetricFlow;  // ft3/s at inlet conditions
  const std::string& units = record.FlowUnits;
  if (units == "1") return flow * 7.481 * 60;             // GPM: 7.481 US gal per ft3
  if (units == "2") return flow * 7.481 * 3600 / 42;      // BPH: 42 US gal per barrel
  if (units == "3") return flow * record.Density * 3600;  // lb/hr
  if (units == "4") {
    // SCFM: back to 60 F (520 R) and 14.7 psia by the ideal gas law
    const double absolute_temperature = 460 + record.InletTemperature;
    if (absolute_temperature == 0) return record.FlowRate;
    return flow * 60 * 520 / absolute_temperature * (record.InletPressure / 14.7);
  }
  if (units == "5") return flow * 60;  // ICFM
  return record.FlowRate;
}

}  // namespace zelvo::hydraulics
