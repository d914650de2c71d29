// The case F7 writes beside its report: computed by zelvo calc it gives the
// record's results to the last bit, and opened by the program it fills the
// screens so that the first pass shows the same results screen.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "batch/case_calculation.h"
#include "batch/result_fields.h"
#include "casefile/case_file_reader.h"
#include "support/program_fixture.h"

namespace zelvo::program {
namespace {

using testing::ProgramFixture;

void TypeField(ProgramFixture& f, std::string_view text) {
  f.backend.Type(text).Press("Enter");
}

void LiquidCase(ProgramFixture& f) {
  f.backend.Press("Enter").Type("ACME PIPING").Press("Esc");
  for (const char* text : {"4", "40", "0.00015", "500"}) TypeField(f, text);
  f.backend.Press("F2").Type("2");
  for (int i = 0; i < 7; ++i) f.backend.Press("Enter");
  f.backend.Type("4").Press("Esc");
  for (const char* text : {"1", "80", "", "2", "2", "", "", "250"}) TypeField(f, text);
  f.backend.Type("1").Press("Esc");
}

void GasCase(ProgramFixture& f) {
  f.backend.Press({"Enter", "Esc"});
  for (const char* text :
       {"2", "40", "0.003", "1000", "2", "", "100", "0.011", "1", "0.6", "", "800"}) {
    TypeField(f, text);
  }
  f.backend.Type("4").Press("Esc");
}

std::string ResultsScreen(const ProgramFixture& f) {
  std::string text;
  for (int row = 4; row <= 24; ++row) text += f.Text(row, 1, 80) + "\n";
  return text;
}

// A typed case printed with F7: the results screen then, and the case file
// written beside the report, read back and computed as zelvo calc does it.
struct PrintedCase {
  std::string results_screen;
  std::string toml;
  model::CaseRecord read;
  model::CaseRecord computed;
};

// Prints the typed case and checks that its case file computes every result
// field the screens computed, to the last bit.
void PrintAndCompute(ProgramFixture& typed, const char* name, PrintedCase& printed) {
  typed.backend.Press({"F7", "Enter"});
  typed.Run();
  ASSERT_EQ(typed.Text(8, 32, 49), " Analysis Results ") << name;
  printed.results_screen = ResultsScreen(typed);
  ASSERT_EQ(typed.printed.attach_count, 1) << name;
  EXPECT_EQ(typed.printed.attached.first, "toml") << name;
  printed.toml = typed.printed.attached.second;

  const casefile::CaseReading reading = casefile::ParseCaseText(printed.toml);
  ASSERT_TRUE(reading) << name << ": " << reading.error().message << "\n" << printed.toml;
  printed.read = *reading;
  printed.computed = *reading;
  model::Tables tables;
  model::LoadTables(tables);
  ASSERT_TRUE(batch::CalculateCase(printed.computed, tables)) << name;
  const model::CaseRecord& shown = typed.program.state().record;
  for (const batch::ResultField& field : batch::ResultFields()) {
    EXPECT_EQ(field.value(printed.computed), field.value(shown)) << name << ": " << field.name;
  }
}

TEST(CaseFilePass, ReportCaseComputesAndReopensTheSameCase) {
  struct Case {
    const char* name;
    std::function<void(ProgramFixture&)> type_case;
    std::string_view formula;
  };
  const Case cases[] = {{"liquid with fittings, cs", LiquidCase, "darcy"},
                        {"gas, Weymouth", GasCase, "weymouth"}};
  for (const Case& c : cases) {
    ProgramFixture typed;
    c.type_case(typed);
    PrintedCase printed;
    ASSERT_NO_FATAL_FAILURE(PrintAndCompute(typed, c.name, printed));
    EXPECT_EQ(batch::FormulaOf(printed.computed), c.formula) << c.name;

    ProgramFixture reopened;
    reopened.program.SetStartingCase(printed.read);
    reopened.backend.Press({"Enter", "Esc", "Esc"});
    reopened.Run();
    EXPECT_EQ(ResultsScreen(reopened), printed.results_screen) << c.name << "\n" << printed.toml;
  }
}

// The two cases whose file once computed another report: a pipe the table
// lacks, defined by hand, whose rounded size the table holds (7 in
// schedule 40 given as 7.5 outside and 0.25 wall: 8 in schedule 40 is in
// the table); and a viscosity of 40 SSU floored to 51, then the units
// switched to cp on the next pass without the viscosity field being left.
void ManualPipeCase(ProgramFixture& f) {
  f.backend.Press({"Enter", "Esc"});
  for (const char* text : {"7", "40", "", "400"}) TypeField(f, text);
  f.backend.Press("F2").Type("1");
  for (int i = 0; i < 7; ++i) f.backend.Press("Enter");
  f.backend.Type("2").Press("Esc");
  for (const char* text : {"1", "", "", "", "", "", "", "500"}) TypeField(f, text);
  f.backend.Type("1").Press("Esc");
  f.backend.Type("M").Press("Enter");
  f.backend.Type("7.5").Press({"Enter", "Enter"}).Type("0.25").Press("Esc");
}

void FlooredSsuThenCentipoise(ProgramFixture& f) {
  f.backend.Press({"Enter", "Esc"});
  for (const char* text : {"2", "40", "", "200", "1", "", "", "40"}) TypeField(f, text);
  // The SSU message waits for a key.
  f.backend.Type("3").Press({"Enter", "Enter", "Esc"});
  // Next pass: from the first field Up reaches the units without passing
  // the viscosity.
  f.backend.Press({"Enter", "Esc"});
  for (int i = 0; i < 5; ++i) f.backend.Press("Up");
  f.backend.Press("Backspace").Type("1").Press("Esc");
}

TEST(CaseFilePass, CasesThatOnceComputedAnotherReportRoundTrip) {
  struct Case {
    const char* name;
    std::function<void(ProgramFixture&)> type_case;
    std::string_view in_file;
    double inside_diameter;
  };
  const Case cases[] = {
      {"manual pipe, its rounded size in the table", ManualPipeCase, "wall_thickness", 7},
      {"SSU floored, then cp", FlooredSsuThenCentipoise, "viscosity = \"51\"", 2.067},
  };
  for (const Case& c : cases) {
    ProgramFixture typed;
    c.type_case(typed);
    PrintedCase printed;
    ASSERT_NO_FATAL_FAILURE(PrintAndCompute(typed, c.name, printed));
    EXPECT_NE(printed.toml.find(c.in_file), std::string::npos) << c.name << "\n" << printed.toml;
    EXPECT_EQ(typed.program.state().record.PipeInsideDiameter, c.inside_diameter) << c.name;

    // Reopened, the user answers as before: M for the pipe the table lacks.
    ProgramFixture reopened;
    reopened.program.SetStartingCase(casefile::AsAfterAPass(printed.read));
    reopened.backend.Press({"Enter", "Esc", "Esc"});
    if (std::string_view(c.name).starts_with("manual")) {
      reopened.backend.Type("M").Press({"Enter", "Esc"});
    }
    reopened.Run();
    EXPECT_EQ(ResultsScreen(reopened), printed.results_screen) << c.name << "\n" << printed.toml;
  }
}

// A reopened case shows the values a next pass of the session that wrote
// it would: the defaults the calculation used, not zeros.
TEST(CaseFilePass, ReopenedCaseShowsTheDefaultsItComputesWith) {
  const casefile::CaseReading reading = casefile::ParseCaseText("[pipe]\nnominal_size = 4.0\n");
  ASSERT_TRUE(reading);
  ProgramFixture f;
  f.program.SetStartingCase(casefile::AsAfterAPass(*reading));
  f.backend.Press({"Enter", "Esc"});
  f.Run();
  EXPECT_EQ(f.Text(8, 25, 32), "0.000200");
  EXPECT_EQ(f.Text(9, 25, 28), " 100");
  EXPECT_EQ(f.Text(12, 25, 25), "1");
  EXPECT_EQ(f.Text(13, 25, 31), "  60.00");
  EXPECT_EQ(f.Text(14, 25, 31), "  14.70");
  EXPECT_EQ(f.Text(15, 25, 32), "   1.000");
  EXPECT_EQ(f.Text(16, 25, 25), "1");
  EXPECT_EQ(f.Text(17, 24, 30), "   1.00");
  EXPECT_EQ(f.Text(18, 24, 30), "  62.37");
  EXPECT_EQ(f.Text(19, 25, 33), "   100.00");
}

// The case opened at start-up is shown on the first pass's screens; a
// restart from the quit dialog starts empty, as always.
TEST(CaseFilePass, StartingCaseShowsOnTheFirstPassOnly) {
  const casefile::CaseReading reading = casefile::ParseCaseText(
      "[project]\ncompany = \"ACME\"\n[pipe]\nnominal_size = 4\nroughness = \"0.00015\"\n"
      "[fluid]\ntype = \"gas\"\nflow_rate = 800.0\nflow_units = \"SCFM\"\n");
  ASSERT_TRUE(reading);
  const auto run = [&](const std::function<void(platform::ScriptedBackend&)>& keys) {
    auto f = std::make_unique<ProgramFixture>();
    f->program.SetStartingCase(*reading);
    keys(f->backend);
    f->Run();
    return f;
  };
  const auto project = run([](platform::ScriptedBackend& keys) { keys.Press("Enter"); });
  EXPECT_EQ(project->Text(7, 20, 23), "ACME");
  // On the piping screen the size is in its editor; the others as shown.
  const auto piping = run([](platform::ScriptedBackend& keys) { keys.Press({"Enter", "Esc"}); });
  EXPECT_EQ(piping->Text(6, 25, 30), "  4.00");
  EXPECT_EQ(piping->Text(8, 25, 32), "0.000150");
  EXPECT_EQ(piping->Text(12, 25, 25), "2");
  EXPECT_EQ(piping->Text(19, 25, 33), "   800.00");
  EXPECT_EQ(piping->Text(20, 25, 25), "4");
  const auto restarted = run([](platform::ScriptedBackend& keys) {
    keys.Press({"Enter", "F10"}).Type("N").Press({"Enter", "Enter"});
  });
  EXPECT_EQ(restarted->Text(7, 20, 23), "    ") << "a restart clears the case";
}

}  // namespace
}  // namespace zelvo::program
