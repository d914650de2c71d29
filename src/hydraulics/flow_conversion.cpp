#include "hydraulics/flow_conversion.h"

#include "hydraulics/checked_math.h"

namespace zelvo::hydraulics {
namespace {

constexpr char kStep[] = "FlowConversion";

}  // namespace

void FlowConversion(model::CaseRecord& record) {
  const double flow = record.FlowRate;
  const std::string& units = record.FlowUnits;
  if (units == "1") {
    // GPM: 7.481 US gal per ft3
    record.VolumetricFlow = flow / 7.481 / 60;
  } else if (units == "2") {
    // BPH: 42 US gal per barrel
    record.VolumetricFlow = 42 * flow / 7.481 / 3600;
  } else if (units == "3") {
    // lb/hr over the density at flowing conditions
    record.VolumetricFlow = checked::Divide(flow, record.Density, kStep) / 3600;
  } else if (units == "4") {
    // SCFM at 60 F (520 R) and 14.7 psia, by the ideal gas law brought to
    // the inlet temperature and pressure
    record.VolumetricFlow = (460 + record.InletTemperature) * flow / 520 *
                            checked::Divide(14.7, record.InletPressure, kStep) / 60;
  } else if (units == "5") {
    // ICFM: already at inlet conditions
    record.VolumetricFlow = flow / 60;
  }
  record.VolumetricFlow = checked::Finite(record.VolumetricFlow, kStep);
  // lb/min = lb/ft3 x ft3/s x 60 s/min
  record.MassFlow = checked::Finite(record.Density * record.VolumetricFlow * 60, kStep);
}

}  // namespace zelvo::hydraulics
