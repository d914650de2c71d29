#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casefile/case_error.h"
#include "casefile/case_file_reader.h"
#include "casefile/case_file_writer.h"
#include "casefile/case_keys.h"
#include "support/sample_cases.h"

namespace zelvo::casefile {
namespace {

// Every input a case file holds, compared field by field through the keys.
void ExpectSameInputs(const model::CaseRecord& got, const model::CaseRecord& want,
                      const std::string& name) {
  for (const CaseKey& key : CaseKeys()) {
    const std::string where = name + ": " + QualifiedName(key);
    if (key.text != nullptr) {
      EXPECT_EQ(got.*key.text, want.*key.text) << where;
    }
    if (key.real != nullptr) {
      EXPECT_EQ(got.*key.real, want.*key.real) << where;
    }
    if (key.integer != nullptr) {
      EXPECT_EQ(got.*key.integer, want.*key.integer) << where;
    }
  }
}

model::CaseRecord TypicalCase() {
  model::CaseRecord record;
  record.CompanyName = "QUON \"WEST\" \\ PLANT";
  record.EngineerName = "J. M\x81LLER";  // CP437 u with diaeresis
  record.ProjectDate = "03-07-2026";
  record.PipelineTitle = std::string(25, 'X');
  record.NominalPipeSize = 4;
  record.PipeSchedule = 40;
  record.RoughnessEntry = "0.00015";
  record.PipeLength = 500;
  record.GateValveCount = 2;
  record.Standard90ElbowCount = 4;
  record.OtherFittingCount = 3;
  record.OtherFittingK = 1.25;
  record.FluidType = model::FluidType::kLiquid;
  record.ViscosityEntry = "40";
  record.ViscosityUnits = model::ViscosityUnits::kSsu;
  record.DensityEntry = "55.5";
  record.FlowRate = 250.75;
  record.FlowUnits = model::FlowUnits::kBph;
  return record;
}

model::CaseRecord ManualGasCase() {
  model::CaseRecord record;
  record.NominalPipeSize = 7;
  record.PipeSchedule = 40;
  record.OutsideDiameterEntry = "7.2";
  record.WallThicknessEntry = ".3";
  record.FluidType = model::FluidType::kGas;
  record.InletTemperature = 100;
  record.InletPressure = 250;
  record.SpecificGravityEntry = "0.6";
  record.FlowRate = 5000;
  record.FlowUnits = model::FlowUnits::kScfm;
  return record;
}

// Written and read back, a case comes back as it was typed, with the
// numbers its texts stand for read as the screens read them.
TEST(CaseFile, RoundTrip) {
  struct Case {
    const char* name;
    model::CaseRecord record;
  };
  const Case cases[] = {
      {"empty case", model::CaseRecord{}},
      {"typical liquid, texts with quotes and CP437", TypicalCase()},
      {"manual pipe, gas", ManualGasCase()},
  };
  for (const Case& c : cases) {
    const std::string text = CaseFileText(c.record);
    const CaseReading reading = ParseCaseText(text);
    ASSERT_TRUE(reading) << c.name << ": " << reading.error().message << "\n" << text;
    ExpectSameInputs(*reading, c.record, c.name);
  }
  const CaseReading typical = ParseCaseText(CaseFileText(TypicalCase()));
  EXPECT_EQ(typical->AbsoluteRoughness, 0.00015);
  EXPECT_EQ(typical->Viscosity, 51) << "SSU of 50 or less is read as 51";
  EXPECT_EQ(typical->Density, 55.5);
  EXPECT_EQ(typical->SpecificGravity, 0);
}

TEST(CaseFile, WrittenWithUnitsAndChoiceNames) {
  const std::string text = CaseFileText(TypicalCase());
  for (const char* line :
       {"[project]\n", "[pipe]\n", "[fittings]\n", "[fluid]\n",
        "company = \"QUON \\\"WEST\\\" \\\\ PLANT\"\n", "engineer = \"J. M\u00FCLLER\"\n",
        "schedule = 40\n", "type = \"liquid\"", "viscosity_units = \"SSU\"", "flow_units = \"BPH\"",
        "# ft, as typed"}) {
    EXPECT_NE(text.find(line), std::string::npos) << "missing " << line << " in\n" << text;
  }
  // No choice made: the key is left out.
  EXPECT_EQ(CaseFileText(model::CaseRecord{}).find("type ="), std::string::npos);
}

// The report's case computes what the record holds: a viscosity kept from a
// gas case before (its field not left since) is written as that number; an
// empty text whose default the record holds stays empty.
TEST(CaseFile, ViscosityKeptFromTheCaseBefore) {
  model::CaseRecord record = testing::DefaultWaterCase();
  record.Viscosity = 0.019;    // the gas default of the case before
  record.RoughnessEntry = "";  // defaulted to 0.0002: stays empty
  const CaseReading reading = ParseCaseText(CaseFileText(record));
  ASSERT_TRUE(reading);
  EXPECT_EQ(reading->ViscosityEntry, "0.019");
  EXPECT_EQ(reading->Viscosity, 0.019);
  EXPECT_EQ(reading->RoughnessEntry, "");
  EXPECT_EQ(reading->SpecificGravityEntry, "");
}

// A message quotes names, values and characters of the file: only as text,
// a control character or a byte that is not UTF-8 as \xNN.
TEST(CaseError, QuotedBytesShowAsText) {
  struct Case {
    const char* name;
    std::string message;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"letters stay", "holds \"\xE6\x97\xA5\" or \"\xC3\xA9\"",
       "holds \"\xE6\x97\xA5\" or \"\xC3\xA9\""},
      {"an escape sequence", "unknown key \"a\x1b[31m\"", "unknown key \"a\\x1B[31m\""},
      {"a line end", "saw 'i\n'", "saw 'i\\x0A'"},
      {"delete", "a\x7f", "a\\x7F"},
      {"a C1 control", "\xC2\x9B[31m", "\\xC2\\x9B[31m"},
      {"a byte that is not UTF-8", "\"\x8A\" is not a case key", "\"\\x8A\" is not a case key"},
      {"an overlong line end", "\xC0\x8A", "\\xC0\\x8A"},
      {"a cut sequence", "\xE6\x97", "\\xE6\\x97"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorText("case.toml", {2, 5, c.message}), "case.toml:2:5: " + c.shown) << c.name;
  }
}

}  // namespace
}  // namespace zelvo::casefile
