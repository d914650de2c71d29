#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "casefile/case_error.h"
#include "casefile/case_file_reader.h"
#include "casefile/case_file_writer.h"
#include "casefile/case_keys.h"
#include "platform/text/cp437.h"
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

// The code page's control codes 1 to 31 and 127, each in the two forms a
// file can give it: the code page's picture of it (\u2190 for ESC, \u2640
// for a form feed, \u2302 for DEL), which the printer would take for the
// command, and the control character itself, as a TOML escape.
struct ControlForm {
  std::uint8_t code;
  std::string toml;  // inside the quotes of a TOML string
  std::string raw;   // the UTF-8 bytes
};

std::vector<ControlForm> ControlForms() {
  std::vector<ControlForm> forms;
  std::vector<std::uint8_t> codes;
  for (std::uint8_t code = 1; code < 0x20; ++code) codes.push_back(code);
  codes.push_back(0x7F);
  for (std::uint8_t code : codes) {
    std::string glyph;
    platform::AppendUtf8(glyph, platform::Cp437ToUnicode(code));
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04X", code);
    forms.push_back({code, glyph, glyph});
    forms.push_back({code, escape, std::string(1, static_cast<char>(code))});
  }
  return forms;
}

TEST(CaseFile, EveryTextRefusesTheControlCodesInEitherForm) {
  for (const CaseKey& key : CaseKeys()) {
    if (key.kind != KeyKind::kText && key.kind != KeyKind::kDate) continue;
    for (const ControlForm& form : ControlForms()) {
      const std::string text = "[" + std::string(key.section) + "]\n" + std::string(key.name) +
                               " = \"1" + form.toml + "2\"\n";
      const CaseReading reading = ParseCaseText(text);
      const std::string where = QualifiedName(key) + ", code " + std::to_string(form.code) +
                                " as " + (form.toml == form.raw ? "its picture" : "an escape");
      ASSERT_FALSE(reading) << where;
      EXPECT_EQ(reading.error().message, QualifiedName(key) + " holds a control character")
          << where;
      EXPECT_EQ(reading.error().line, 2) << where;
    }
  }
}

// Every other character of the code page stays what it is.
TEST(CaseFile, TextsTakeEveryOtherCharacterOfTheCodePage) {
  for (int first = 0x20; first < 0x100; first += 25) {
    std::string toml = "[project]\ncompany = \"";
    std::string want;
    for (int code = first; code < std::min(first + 25, 0x100); ++code) {
      if (code == 0x7F) continue;
      const char32_t glyph = platform::Cp437ToUnicode(static_cast<std::uint8_t>(code));
      if (glyph == U'"' || glyph == U'\\') toml += '\\';
      platform::AppendUtf8(toml, glyph);
      want.push_back(static_cast<char>(code));
    }
    const CaseReading reading = ParseCaseText(toml + "\"\n");
    ASSERT_TRUE(reading) << "from code " << first << ": " << reading.error().message;
    EXPECT_EQ(reading->CompanyName, want) << "from code " << first;
  }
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
