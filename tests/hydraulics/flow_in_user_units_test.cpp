/*
 * Checks that FlowInUserUnits turns a record's volumetric flow back into the unit the user chose,
 * first as a round trip through FlowConversion and then on fixed values. When no conversion is
 * possible it must return the entered FlowRate.
 */
#include "hydraulics/flow_in_user_units.h"

#include <gtest/gtest.h>

#include "hydraulics/flow_conversion.h"

namespace zelvo::hydraulics {
namespace {

TEST(FlowInUserUnits, UndoesFlowConversionInEveryUnit) {
  for (const char* units : {"1", "2", "3", "4", "5"}) {
    model::CaseRecord record;
    model::StoreSelectorCode(record, model::Selector::kFlowUnits, units);
    record.FlowRate = 2500;
    record.Density = 0.52;
    record.InletTemperature = 100;
    record.InletPressure = 114.7;
    FlowConversion(record);
    EXPECT_NEAR(FlowInUserUnits(record), 2500, 1e-9) << "units " << units;
  }
}

TEST(FlowInUserUnits, KnownValuesAndFallback) {
  model::CaseRecord record;
  record.FlowUnits = model::FlowUnits::kGpm;
  record.VolumetricFlow = 0.22278661;  // 100 GPM
  EXPECT_NEAR(FlowInUserUnits(record), 100, 1e-5);
  record.FlowUnits = model::FlowUnits::kScfm;
  record.VolumetricFlow = 0.26384615;  // 100 SCFM at 100 F and 100 psia
  record.InletTemperature = 100;
  record.InletPressure = 100;
  EXPECT_NEAR(FlowInUserUnits(record), 100, 1e-5);
  record.FlowUnits = std::nullopt;
  record.FlowRate = 42;
  EXPECT_EQ(FlowInUserUnits(record), 42);
  // The volumetric flow still stands for 100 SCFM, but -460 F is absolute zero, by which the way
  // back would divide; 42 therefore proves the fallback.
  record.FlowUnits = model::FlowUnits::kScfm;
  record.InletTemperature = -460;
  EXPECT_EQ(FlowInUserUnits(record), 42);
}

}  // namespace
}  // namespace zelvo::hydraulics
