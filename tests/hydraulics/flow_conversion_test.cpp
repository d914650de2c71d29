/*
 * Runs FlowConversion on a fresh case record for each flow unit code and checks the volumetric and
 * mass flow it writes back. The record's density, temperature and pressure must be set before the
 * call, since the conversion reads them.
 */
#include "hydraulics/flow_conversion.h"

#include <gtest/gtest.h>

#include <string>

#include "hydraulics_fixtures.h"

namespace zelvo::hydraulics {
namespace {

struct FlowCase {
  const char* name;
  std::string units;
  double flow;
  double temperature_f;
  double pressure_psia;
  double volumetric_flow;  // ft3/s
  double mass_flow;        // lb/min at 62.37 lb/ft3
};

TEST(FlowConversionTest, EveryFlowUnit) {
  const FlowCase cases[] = {
      {"100 GPM", "1", 100, 60, 14.7, 0.22278661, 833.71207},
      {"100 BPH", "2", 100, 60, 14.7, 0.15595063, 583.59845},
      {"5000 lb/hr", "3", 5000, 60, 14.7, 0.022268541, 83.333333},
      {"100 SCFM at 100 F, 100 psia", "4", 100, 100, 100, 0.26384615, 987.36508},
      {"100 SCFM at 60 F, 14.7 psia", "4", 100, 60, 14.7, 1.6666667, 6237},
      {"100 ICFM", "5", 100, 100, 100, 1.6666667, 6237},
  };
  for (const FlowCase& c : cases) {
    SCOPED_TRACE(c.name);
    model::CaseRecord record;
    model::StoreSelectorCode(record, model::Selector::kFlowUnits, c.units);
    record.FlowRate = c.flow;
    record.InletTemperature = c.temperature_f;
    record.InletPressure = c.pressure_psia;
    // Links the two results: mass flow is volumetric flow * 62.37 * 60. For 5000 lb/hr it works
    // the other way, 5000 / 3600 / 62.37 = 0.02227 ft3/s.
    record.Density = 62.37;
    FlowConversion(record);
    EXPECT_FIGURE(record.VolumetricFlow, c.volumetric_flow);
    EXPECT_FIGURE(record.MassFlow, c.mass_flow);
  }
}

}  // namespace
}  // namespace zelvo::hydraulics
