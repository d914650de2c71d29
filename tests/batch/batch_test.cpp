#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "batch/batch_case.h"
#include "batch/case_calculation.h"
#include "batch/csv_reader.h"
#include "hydraulics/calculation_chain.h"
#include "hydraulics/results_figures.h"
#include "model/tables.h"
#include "platform/text/cp437.h"
#include "support/sample_cases.h"

namespace zelvo::batch {
namespace {

TEST(CsvReader, RecordsCellsAndLines) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::vector<std::string>> want;
    std::vector<int> lines;
  };
  const Case cases[] = {
      {"plain, LF", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
      {"CR LF, no end", "a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}, {1, 2}},
      {"blank lines skipped", "a\n\n\nb\n", {{"a"}, {"b"}}, {1, 4}},
      {"empty cells", ",x,\n", {{"", "x", ""}}, {1}},
      {"quotes, commas, doubled quotes, line ends",
       "\"A, \"\"B\"\"\",\"two\nlines\"\nnext\n",
       {{"A, \"B\"", "two\nlines"}, {"next"}},
       {1, 3}},
  };
  for (const Case& c : cases) {
    casefile::BoundedInput input(c.text);
    CsvReader reader(input);
    CsvRecord record;
    std::vector<std::vector<std::string>> got;
    std::vector<int> lines;
    while (reader.Next(record)) {
      got.push_back(record.cells);
      lines.push_back(record.line);
    }
    EXPECT_EQ(got, c.want) << c.name;
    EXPECT_EQ(lines, c.lines) << c.name;
    EXPECT_FALSE(reader.UnclosedQuote()) << c.name;
  }
  casefile::BoundedInput never_closed("\"never closed\n");
  CsvReader open_quote(never_closed);
  CsvRecord record;
  EXPECT_TRUE(open_quote.Next(record));
  EXPECT_TRUE(open_quote.UnclosedQuote());
}

// A batch case is computed by the same steps as a pass: an empty case gives
// the default case's figures exactly.
TEST(CalculateCase, EmptyCaseIsTheDefaultCase) {
  model::Tables tables;
  model::LoadTables(tables);
  model::CaseRecord batch_record;
  ASSERT_TRUE(CalculateCase(batch_record, tables));

  model::CaseRecord screen_record = testing::DefaultWaterCase();
  screen_record.PipeInsideDiameter = 6.065;  // as the table lookup sets it, to the millionth
  hydraulics::RunCalculationChain(screen_record, tables);
  hydraulics::CompleteResultsFigures(screen_record);
  EXPECT_EQ(batch_record.FrictionHead, screen_record.FrictionHead);
  EXPECT_EQ(batch_record.PressureDropPer100Ft, screen_record.PressureDropPer100Ft);
  EXPECT_EQ(batch_record.HydraulicHorsepower, screen_record.HydraulicHorsepower);
  EXPECT_EQ(FormulaOf(batch_record), "darcy");
  EXPECT_FALSE(OutletPressureOf(batch_record));
}

TEST(CalculateCase, PipesTheTableLacks) {
  model::Tables tables;
  model::LoadTables(tables);
  struct Case {
    const char* name;
    const char *outside, *inside, *wall;
    std::string want_error;  // empty: computed
    double want_inside_diameter;
  };
  const Case cases[] = {
      {"two dimensions define it", "4.5", "", "0.237", "", 4.026},
      {"one is not enough", "4.5", "", "",
       "pipe.outside_diameter: pipe size 7 in schedule 20 is not in the pipe table; give two of "
       "pipe.outside_diameter, pipe.inside_diameter and pipe.wall_thickness",
       0},
      {"a wall of half the diameter", "4", "", "2",
       "pipe.wall_thickness: Pipe inside diameter 0 is not positive", 0},
  };
  for (const Case& c : cases) {
    model::CaseRecord record;
    record.NominalPipeSize = 7;
    record.PipeSchedule = 20;
    record.OutsideDiameterEntry = c.outside;
    record.InsideDiameterEntry = c.inside;
    record.WallThicknessEntry = c.wall;
    const auto outcome = CalculateCase(record, tables);
    EXPECT_EQ(outcome ? "" : outcome.error().message, c.want_error) << c.name;
    if (c.want_error.empty()) {
      EXPECT_EQ(record.PipeInsideDiameter, c.want_inside_diameter) << c.name;
    }
  }
}

// The gas formula and outlet pressure a fresh case ends with.
TEST(CalculateCase, GasFormulaAndOutletPressure) {
  model::Tables tables;
  model::LoadTables(tables);
  struct Case {
    const char* name;
    model::CaseRecord record;
    const char* formula;
    bool overloaded;
  };
  const Case cases[] = {
      {"simplified", testing::NaturalGasCase(4, 0.0002, 500), "simplified", false},
      {"Weymouth", testing::NaturalGasCase(2, 0.003, 800), "weymouth", false},
      {"overloaded, then simplified", testing::NaturalGasCase(4, 0.0002, 50000), "simplified",
       true},
  };
  for (Case c : cases) {
    ASSERT_TRUE(CalculateCase(c.record, tables)) << c.name;
    EXPECT_EQ(FormulaOf(c.record), c.formula) << c.name;
    EXPECT_EQ(c.record.LineOverloaded, c.overloaded) << c.name;
    ASSERT_TRUE(OutletPressureOf(c.record)) << c.name;
    EXPECT_NEAR(*OutletPressureOf(c.record), c.record.InletPressure - c.record.PressureDrop, 1e-9)
        << c.name;
  }
}

// A sweep: one case per row, the header's keys, a bad row named by its line
// and the other rows going on.
TEST(ForEachCsvCase, RowsAreCasesAndBadRowsStandAlone) {
  const std::string text =
      "pipe.nominal_size,fluid.flow_rate,project.company\n"
      "2,50,A\n"
      "3,-1,B\n"
      "4,,\"C, D\"\n";
  std::vector<std::string> seen;
  // Each row adds one text: the error message if the row was refused, otherwise its values.
  // std::to_string writes six decimals, so size 2 shows as 2.000000.
  ForEachCsvCase("sweep.csv", text, [&](BatchCase& c) {
    seen.push_back(c.source + " " + c.picture_stem + " " +
                   (c.error ? c.error->message
                            : std::to_string(c.record.NominalPipeSize) + " " +
                                  std::to_string(c.record.FlowRate) + " " + c.record.CompanyName));
  });
  const std::vector<std::string> want = {
      "sweep.csv:2 sweep-2 2.000000 50.000000 A",
      "sweep.csv:3 sweep-3 fluid.flow_rate is negative",
      "sweep.csv:4 sweep-4 4.000000 0.000000 C, D",
  };
  EXPECT_EQ(seen, want);
}

// A sweep's texts refuse the code page's control codes as a case file's
// do: each code as the code page's picture of it (\u2190 for ESC, which
// the printer would obey) and as the control character itself, in a
// quoted cell, where even a line end is part of the cell.
TEST(ForEachCsvCase, TextCellsRefuseTheControlCodesInEitherForm) {
  std::vector<std::uint8_t> codes;
  for (std::uint8_t code = 1; code < 0x20; ++code) codes.push_back(code);
  codes.push_back(0x7F);
  for (const char* column : {"project.company", "project.date", "pipe.roughness"}) {
    std::string text = std::string(column) + ",pipe.length\n";
    std::vector<std::string> want;
    int line = 2;
    for (std::uint8_t code : codes) {
      std::string glyph;
      platform::AppendUtf8(glyph, platform::Cp437ToUnicode(code));
      for (const std::string& form : {glyph, std::string(1, static_cast<char>(code))}) {
        text += "\"1" + form + "2\",100\n";
        want.push_back("sweep.csv:" + std::to_string(line) + " " + column +
                       " holds a control character");
        line += code == '\n' && form.size() == 1 ? 2 : 1;
      }
    }
    std::vector<std::string> seen;
    ForEachCsvCase("sweep.csv", text, [&](BatchCase& c) {
      seen.push_back(c.source + " " + (c.error ? c.error->message : "read"));
    });
    EXPECT_EQ(seen, want) << column;
  }
}

}  // namespace
}  // namespace zelvo::batch

namespace zelvo::batch {
namespace {

// A step that cannot give a finite value is told in words, with the error
// number the screens show for it, never by its internal name.
TEST(CalculateCase, FailedStepInTheUsersWords) {
  model::Tables tables;
  model::LoadTables(tables);
  model::CaseRecord record;
  record.FlowRate = 5e-324;  // below what a field holds, so only as a record
  const auto outcome = CalculateCase(record, tables, {{&model::input::kFlowRate, 3, 13}});
  ASSERT_FALSE(outcome);
  EXPECT_EQ(casefile::ErrorText("tiny.toml", outcome.error()),
            "tiny.toml:3: these inputs cannot be computed: the friction factor comes to a "
            "division by zero (error 11 on the screens)");
}

}  // namespace
}  // namespace zelvo::batch
