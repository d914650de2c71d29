#include "hydraulics/unit_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace zelvo::hydraulics {
namespace {

// Each flow unit converted to ft3/s and back gives the flow it started from,
// so the limit flow an overloaded line shows is in the units asked for.
TEST(UnitTables, EveryFlowUnitConvertsThereAndBack) {
  const InletConditions inlet{.density = 0.25, .temperature = 100, .pressure = 50};
  for (const FlowUnitsRow& row : kFlowUnits) {
    const double flow = 1234.5;
    const double ft3_per_s = row.to_cubic_feet_per_second(flow, inlet);
    const std::optional<double> back = row.from_cubic_feet_per_second(ft3_per_s, inlet);
    ASSERT_TRUE(back.has_value()) << row.caption;
    EXPECT_NEAR(*back, flow, 1e-9 * flow) << row.caption;
  }
}

// What the screens show, what the report prints and what a case file says
// for each choice; no choice shows no caption.
TEST(UnitTables, CaptionsReportTextsAndCaseFileNames) {
  struct Case {
    model::FlowUnits units;
    std::string caption, report_text, name;
  };
  const Case cases[] = {
      {model::FlowUnits::kGpm, "[GPM]", " [GPM]", "GPM"},
      {model::FlowUnits::kBph, "[BPH]", " [BPH]", "BPH"},
      {model::FlowUnits::kPoundsPerHour, "[lb/hr]", " [lb/hr]", "lb/hr"},
      {model::FlowUnits::kScfm, "[SCFM]", " [SCFM]", "SCFM"},
      {model::FlowUnits::kIcfm, "[ICFM]", " [ACFM]", "ICFM"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CaptionOf(c.units), c.caption);
    EXPECT_EQ(RowOf(c.units).report_text, c.report_text) << c.caption;
    model::CaseRecord record;
    record.FlowUnits = c.units;
    EXPECT_EQ(CaseFileNameOf(record, model::Selector::kFlowUnits), c.name) << c.caption;
  }
  EXPECT_EQ(CaptionOf(std::optional<model::FlowUnits>()), "");
  EXPECT_EQ(CaptionOf(model::ViscosityUnits::kSsu), "[SSU]");
}

// The screens' digits: "1" is the first choice; anything else is no choice.
TEST(Selectors, DigitsOfTheScreens) {
  struct Case {
    std::string code;
    std::string stored;
  };
  const Case cases[] = {{"1", "1"}, {"5", "5"}, {"", ""}, {"6", ""}, {"0", ""}, {"12", ""}};
  for (const Case& c : cases) {
    model::CaseRecord record;
    model::StoreSelectorCode(record, model::Selector::kFlowUnits, c.code);
    EXPECT_EQ(model::SelectorCode(record, model::Selector::kFlowUnits), c.stored)
        << "code \"" << c.code << "\"";
  }
  model::CaseRecord record;
  model::StoreSelectorCode(record, model::Selector::kFluidType, "3");
  EXPECT_FALSE(record.FluidType) << "a fluid type has two choices";
  EXPECT_EQ(model::SelectorCodes(model::Selector::kViscosityUnits), "123");
}

}  // namespace
}  // namespace zelvo::hydraulics
