// The notes a calculated case carries where its line works at its limits,
// by the program's method and by the exact one.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "hydraulics/case_calculation.h"
#include "hydraulics/unit_tables.h"
#include "model/tables.h"
#include "support/sample_cases.h"

namespace zelvo::hydraulics {
namespace {

using model::CalculationMethod;

model::CaseRecord GasLine(double nominal_size, double roughness_ft, double scfm) {
  model::CaseRecord record = zelvo::testing::NaturalGasCase(nominal_size, roughness_ft, scfm);
  record.Density = 0;  // flowing, from the specific gravity at the inlet
  return record;
}

// Only the flow varies, and the Reynolds number is proportional to it: Re 2604 at 5 GPM becomes
// 2604 x 3/5, about 1563, at 3 GPM.
model::CaseRecord WaterAt(double gpm) {
  model::CaseRecord record = zelvo::testing::DefaultWaterCase();
  record.FlowRate = gpm;
  return record;
}

// The unit label is taken from the record's flow units, not from the note, so pass the record that
// the outcome was calculated from.
std::vector<std::string> NoteTexts(const CaseOutcome& outcome, const model::CaseRecord& record) {
  std::vector<std::string> texts;
  for (const Note& note : outcome.notes) {
    texts.push_back(NoteTextOf(note, CaptionOf(record.FlowUnits)).Joined());
  }
  return texts;
}

// One text serves both the 700 and the 720 SCFM rows and both methods, because the limit depends
// on the line and its gas, not on the flow asked.
const std::string kChoked2Inch = "Beyond choked flow: this line passes at most 699 [SCFM]";
const std::string kWeymouth = "Weymouth formula: the simplified formula cannot pass this flow";
const std::string kTransitional = "Transitional flow (Re 2000 to 4000): friction factor uncertain";

TEST(CalculateCase, NotesOfLinesAtTheirLimitsInOrderOfPrecedence) {
  struct Case {
    const char* name;
    model::CaseRecord record;
    CalculationMethod method;
    std::vector<std::string> want;
  };
  // Whole lists are compared, so the order counts: choked flow first, then overload or Weymouth,
  // then high velocity. The 720 SCFM row has no velocity note although its flow is higher than
  // 700: Weymouth's drop is about 34 psi instead of 85, so the outlet stays near 66 psia instead
  // of 15 and the gas leaves at roughly Mach 0.09. In the 50000 SCFM row the choke limit (5803)
  // and the overload limit (5673) are separate figures.
  const Case cases[] = {
      {"2 in at 500 SCFM: ordinary", GasLine(2, 0.003, 500), CalculationMethod::kProgram, {}},
      {"2 in at 700 SCFM: past the choke, fast at the outlet",
       GasLine(2, 0.003, 700),
       CalculationMethod::kProgram,
       {kChoked2Inch, "High velocity (outlet Mach 0.39): this drop may read low"}},
      {"2 in at 720 SCFM: past the choke, by Weymouth",
       GasLine(2, 0.003, 720),
       CalculationMethod::kProgram,
       {kChoked2Inch, kWeymouth}},
      {"4 in at 50000 SCFM: overloaded",
       GasLine(4, 0.0002, 50000),
       CalculationMethod::kProgram,
       {"Beyond choked flow: this line passes at most 5803 [SCFM]",
        "Line overloaded: results are for the limit flow of 5673 [SCFM]",
        "High velocity (outlet Mach 0.36): this drop may read low"}},
      {"water at 100 GPM: turbulent", WaterAt(100), CalculationMethod::kProgram, {}},
      {"water at 5 GPM: Re 2604", WaterAt(5), CalculationMethod::kProgram, {kTransitional}},
      {"water at 3 GPM: Re 1563, laminar", WaterAt(3), CalculationMethod::kProgram, {}},
      {"water at 5 GPM, exact", WaterAt(5), CalculationMethod::kExact, {kTransitional}},
      {"2 in at 500 SCFM, exact", GasLine(2, 0.003, 500), CalculationMethod::kExact, {}},
      {"2 in at 700 SCFM, exact: no outlet",
       GasLine(2, 0.003, 700),
       CalculationMethod::kExact,
       {kChoked2Inch}},
  };
  model::Tables tables;
  model::LoadTables(tables);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The calculation writes its results into the record, so it works on a copy of the constant
    // row.
    model::CaseRecord record = c.record;
    const auto outcome = CalculateCase(record, tables, PipeSource::kLookUp, c.method);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(NoteTexts(*outcome, record), c.want);
    EXPECT_EQ(record.Method, c.method);
    // The record keeps what the notes were made of, for the report.
    EXPECT_EQ(NoteTexts({.notes = NotesOf(record)}, record), c.want);
  }
}

// By the exact method a flow the line cannot pass has no outlet and no
// drop; one it can pass has both, slightly above the simplified formula's.
TEST(CalculateCase, ExactMethodGivesNoDropBeyondChokedFlow) {
  model::Tables tables;
  model::LoadTables(tables);
  // 700 SCFM lies just past this line's limit of about 699. The figures that do not exist are NaN
  // rather than 0, which would read as a line without loss; NaN equals nothing, itself included,
  // hence std::isnan. The outlet Mach number is left empty instead.
  model::CaseRecord choked = GasLine(2, 0.003, 700);
  ASSERT_TRUE(CalculateCase(choked, tables, PipeSource::kLookUp, CalculationMethod::kExact));
  EXPECT_TRUE(choked.BeyondChokedFlow);
  EXPECT_TRUE(std::isnan(choked.PressureDrop));
  EXPECT_TRUE(std::isnan(choked.OutletPressureIsothermal));
  EXPECT_TRUE(std::isnan(choked.PressureDropPer100Ft));
  EXPECT_FALSE(choked.OutletMach);

  model::CaseRecord exact = GasLine(2, 0.003, 500);
  // Copied before either calculation runs, so both methods start from the same inputs.
  model::CaseRecord program = exact;
  ASSERT_TRUE(CalculateCase(exact, tables, PipeSource::kLookUp, CalculationMethod::kExact));
  ASSERT_TRUE(CalculateCase(program, tables, PipeSource::kLookUp, CalculationMethod::kProgram));
  EXPECT_FALSE(exact.BeyondChokedFlow);
  // The exact drop is about 0.04 psi lower than the program's 29.3983, which puts its outlet
  // pressure that much higher.
  EXPECT_NEAR(exact.PressureDrop, 29.3558, 1e-4);
  EXPECT_NEAR(exact.InletPressure - exact.PressureDrop, exact.OutletPressureIsothermal, 1e-9);
  EXPECT_NEAR(program.PressureDrop, 29.3983, 1e-4);
  // Both methods name the same limit.
  EXPECT_EQ(exact.ChokedFlow, program.ChokedFlow);
}

// The choked flow is the same line limit in whichever units the flow is
// asked: its share of the flow asked does not change with the units.
TEST(CalculateCase, ChokedFlowInTheCasesFlowUnits) {
  model::Tables tables;
  model::LoadTables(tables);
  model::CaseRecord base = GasLine(2, 0.003, 500);
  ASSERT_TRUE(CalculateCase(base, tables, PipeSource::kLookUp, CalculationMethod::kProgram));
  ASSERT_TRUE(base.ChokedFlow);
  EXPECT_NEAR(*base.ChokedFlow, 699.0365, 1e-4);
  // About 699.04 / 500 = 1.398, the figure that each unit must reproduce.
  const double share = *base.ChokedFlow / base.FlowRate;
  for (const FlowUnitsRow& row : kFlowUnits) {
    SCOPED_TRACE(row.case_file_name);
    model::CaseRecord record = GasLine(2, 0.003, 500);
    record.FlowUnits = row.units;
    // Expresses the same physical flow in this row's units, using the inlet state the base
    // calculation filled in. This relies on 500 SCFM not overloading the line: after an overload
    // VolumetricFlow holds the limit flow, not the flow asked.
    record.FlowRate =
        *row.from_cubic_feet_per_second(base.VolumetricFlow, {.density = base.Density,
                                                              .temperature = base.InletTemperature,
                                                              .pressure = base.InletPressure});
    ASSERT_TRUE(CalculateCase(record, tables, PipeSource::kLookUp, CalculationMethod::kProgram));
    ASSERT_TRUE(record.ChokedFlow);
    // The tolerance is scaled by the share, which makes it a relative 1e-9.
    EXPECT_NEAR(*record.ChokedFlow / record.FlowRate, share, 1e-9 * share);
    EXPECT_FALSE(record.BeyondChokedFlow);
  }
}

TEST(CalculateCase, LiquidsHaveNoChokedFlowNorOutletMach) {
  model::Tables tables;
  model::LoadTables(tables);
  model::CaseRecord record = WaterAt(100);
  // Leftovers of an earlier gas case are planted here, so the test shows that calculating a liquid
  // clears them; on a fresh record it could pass merely because the fields began empty.
  record.ChokedFlow = 1;
  record.BeyondChokedFlow = true;
  record.OutletMach = 2;
  ASSERT_TRUE(CalculateCase(record, tables, PipeSource::kLookUp, CalculationMethod::kProgram));
  EXPECT_FALSE(record.ChokedFlow);
  EXPECT_FALSE(record.BeyondChokedFlow);
  EXPECT_FALSE(record.OutletMach);
}

}  // namespace
}  // namespace zelvo::hydraulics
