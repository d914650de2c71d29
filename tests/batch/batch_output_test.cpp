// What zelvo calc writes, through its own entry point: every case in its
// place in all three forms, the inputs as used, one number text, the same
// bytes on any number of worker threads, and a CSV output that reads back
// as the same sweep.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "batch/calc_command.h"
#include "batch/csv_reader.h"
#include "batch/number_cells.h"
#include "batch/result_fields.h"
#include "casefile/case_keys.h"

namespace zelvo::batch {
namespace {

namespace fs = std::filesystem;

class BatchOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* base = std::getenv("ZELVO_TEST_TMP");
    const fs::path root = base != nullptr ? fs::path(base) : fs::temp_directory_path();
    fs::create_directories(root);
    std::string pattern = (root / "batch-output-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = (folder_ / name).string();
    std::ofstream(path) << text;
    return path;
  }

  struct Run {
    int status;
    std::string out, errors;
  };
  static Run Calc(CalcOptions options) {
    char* out_text = nullptr;
    char* error_text = nullptr;
    size_t out_size = 0, error_size = 0;
    std::FILE* out = open_memstream(&out_text, &out_size);
    std::FILE* errors = open_memstream(&error_text, &error_size);
    const int status = RunCalc(options, out, errors);
    std::fclose(out);
    std::fclose(errors);
    Run run{status, std::string(out_text, out_size), std::string(error_text, error_size)};
    free(out_text);
    free(error_text);
    return run;
  }
  Run Calc(OutputFormat format, const std::vector<std::string>& files, int jobs = 1) {
    CalcOptions options;
    options.format = format;
    options.files = files;
    options.jobs = jobs;
    return Calc(options);
  }

  fs::path folder_;
};

// Liquids and gases, defaults and derived values, a failed row between good
// ones, labels a spreadsheet would quote.
const char kMixedSweep[] =
    "label,pipe.nominal_size,pipe.schedule,pipe.roughness,pipe.length,fittings.gate,"
    "fluid.type,fluid.inlet_pressure,fluid.viscosity,fluid.viscosity_units,"
    "fluid.specific_gravity,fluid.density,fluid.flow_rate,fluid.flow_units\n"
    "water,4,40,,500,2,liquid,,,,,,250,GPM\n"
    "\"oil, light\",6,40,0.00015,1000,,liquid,,40,SSU,0.85,,800,GPM\n"
    "bad,3,-1,,,,,,,,,,,\n"
    "\"gas \"\"A\"\"\",2,40,0.003,1000,,gas,100,0.011,cp,0.6,,800,SCFM\n"
    "overloaded,4,40,,50000,,gas,100,,,,,50000,SCFM\n"
    "heavy,8,80,,200,,liquid,,,,,53.5,2000,BPH\n";

std::vector<CsvRecord> CsvRows(const std::string& text) {
  casefile::BoundedInput input(text);
  CsvReader reader(input);
  std::vector<CsvRecord> rows;
  CsvRecord row;
  while (reader.Next(row)) rows.push_back(row);
  return rows;
}

size_t Column(const CsvRecord& header, std::string_view name) {
  for (size_t i = 0; i < header.cells.size(); ++i) {
    if (header.cells[i] == name) return i;
  }
  ADD_FAILURE() << "no column " << name;
  return 0;
}

// A failed case keeps its place in every form, with what is wrong, and the
// run ends 1; the cases after it go on.
TEST_F(BatchOutput, FailedCaseKeepsItsPlaceInEveryForm) {
  const std::string sweep = Write("mixed.csv", kMixedSweep);
  const std::string error = sweep + ":4: pipe.schedule is negative";

  const Run csv = Calc(OutputFormat::kCsv, {sweep});
  EXPECT_EQ(csv.status, 1);
  EXPECT_EQ(csv.errors, "zelvo: " + error + "\n");
  const std::vector<CsvRecord> rows = CsvRows(csv.out);
  ASSERT_EQ(rows.size(), 7u) << csv.out;
  const size_t source = Column(rows[0], "source"), label = Column(rows[0], "label"),
               error_column = Column(rows[0], "error"), drop = Column(rows[0], "pressure_drop_psi");
  const std::vector<std::string> labels = {"water",     "oil, light", "bad",
                                           "gas \"A\"", "overloaded", "heavy"};
  for (size_t i = 1; i < rows.size(); ++i) {
    const CsvRecord& row = rows[i];
    ASSERT_EQ(row.cells.size(), rows[0].cells.size()) << "row " << i;
    EXPECT_EQ(row.cells[source], sweep + ":" + std::to_string(i + 1));
    EXPECT_EQ(row.cells[label], labels[i - 1]);
    const bool failed = i == 3;
    EXPECT_EQ(row.cells[error_column], failed ? error : "") << "row " << i;
    EXPECT_EQ(row.cells[drop].empty(), failed) << "row " << i;
  }

  const Run json = Calc(OutputFormat::kJson, {sweep});
  EXPECT_EQ(json.status, 1);
  const nlohmann::json document = nlohmann::json::parse(json.out);
  const nlohmann::json& cases = document.at("cases");
  ASSERT_EQ(cases.size(), 6u);
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(cases[i].at("source"), sweep + ":" + std::to_string(i + 2));
    EXPECT_EQ(cases[i].at("label"), labels[i]);
  }
  EXPECT_EQ(cases[2],
            nlohmann::json({{"source", sweep + ":4"}, {"label", "bad"}, {"error", error}}));
  EXPECT_FALSE(cases[1].contains("error"));

  const Run table = Calc(OutputFormat::kTable, {sweep});
  EXPECT_EQ(table.status, 1);
  const std::string failed_block = sweep + ":4\n  Label                     bad\n" +
                                   "  Error                     " + error + "\n\n" + sweep + ":5\n";
  EXPECT_NE(table.out.find(failed_block), std::string::npos) << table.out;
}

// Every computed case carries its inputs as used, by section, the defaults
// applied; what does not apply to the fluid is null in every field that
// would hold it.
TEST_F(BatchOutput, JsonCarriesTheInputsAsUsedAndNullsWhatDoesNotApply) {
  const Run json = Calc(OutputFormat::kJson, {Write("mixed.csv", kMixedSweep)});
  const nlohmann::ordered_json cases = nlohmann::ordered_json::parse(json.out).at("cases");
  const nlohmann::ordered_json& inputs = cases[0].at("inputs");
  std::vector<std::string> sections;
  for (const auto& [name, keys] : inputs.items()) sections.push_back(name);
  EXPECT_EQ(sections, (std::vector<std::string>{"project", "pipe", "fittings", "fluid"}));
  for (const casefile::CaseKey& key : casefile::CaseKeys()) {
    EXPECT_TRUE(inputs.at(std::string(key.section)).contains(std::string(key.name)))
        << casefile::QualifiedName(key);
  }
  EXPECT_EQ(inputs.at("pipe").at("roughness"), 0.0002);
  EXPECT_EQ(inputs.at("pipe").at("length"), 500);
  EXPECT_EQ(inputs.at("pipe").at("outside_diameter"), nullptr);
  EXPECT_EQ(inputs.at("fittings").at("gate"), 2);
  EXPECT_EQ(inputs.at("fluid").at("inlet_temperature"), 60);
  EXPECT_EQ(inputs.at("fluid").at("viscosity"), 1);
  EXPECT_EQ(inputs.at("fluid").at("viscosity_units"), "cp");
  EXPECT_EQ(inputs.at("fluid").at("specific_gravity"), 1);
  EXPECT_EQ(inputs.at("fluid").at("density"), 62.37);
  // 40 SSU is taken as 51, and the density follows the specific gravity.
  EXPECT_EQ(cases[1].at("inputs").at("fluid").at("viscosity"), 51);
  EXPECT_EQ(cases[1].at("inputs").at("fluid").at("density"), 62.37 * 0.85);

  const char* kLiquidOnly[] = {"friction_head_ft", "friction_head_ft_per_100ft",
                               "hydraulic_horsepower_hp"};
  for (size_t i : {0u, 3u, 4u}) {
    const nlohmann::ordered_json& c = cases[i];
    const bool gas = c.at("fluid") == "gas";
    for (const char* name : kLiquidOnly) EXPECT_EQ(c.at(name).is_null(), gas) << i << " " << name;
    EXPECT_EQ(c.at("outlet_pressure_psia").is_null(), !gas) << i;
    EXPECT_EQ(c.at("limit_flow").is_null(), !c.at("line_overloaded").get<bool>()) << i;
  }
}

// One number text: the JSON value is the CSV cell, "6" and never "6.0";
// what is not finite is no value in both.
TEST(NumberCells, JsonAndCsvWriteTheSameNumberText) {
  struct Case {
    ResultValue value;
    const char* csv;
    const char* json;
  };
  const Case cases[] = {
      {6.0, "6", "6"},
      {0.0002, "2e-04", "2e-04"},
      {14.7, "14.7", "14.7"},
      {1e20, "1e+20", "1e+20"},
      {-0.5, "-0.5", "-0.5"},
      {std::numeric_limits<double>::infinity(), "", "null"},
      {std::nan(""), "", "null"},
      {40LL, "40", "40"},
      {true, "true", "true"},
      {ResultValue{}, "", "null"},
      {std::string("a,\"b\""), "\"a,\"\"b\"\"\"", "\"a,\\\"b\\\"\""},
  };
  for (const Case& c : cases) {
    std::string csv, json;
    AppendCsvValue(csv, c.value);
    AppendJsonValue(json, c.value);
    EXPECT_EQ(csv, c.csv) << c.csv;
    EXPECT_EQ(json, c.json) << c.json;
  }
}

// A text need not be UTF-8 (a file's name): such bytes become U+FFFD, and
// control characters are escaped, so the document always parses.
TEST(NumberCells, JsonStringsAreValidWhateverTheBytes) {
  struct Case {
    std::string text, want;
  };
  const Case cases[] = {
      {"plain", "\"plain\""},
      {"\xC3\xA9t\xC3\xA9", "\"\xC3\xA9t\xC3\xA9\""},
      {"a\x8A"
       "b",
       "\"a\xEF\xBF\xBD"
       "b\""},
      {"\xC1\x81", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"\xE2\x82", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"tab\tesc\x1B", "\"tab\\u0009esc\\u001b\""},
      {"back\\slash", "\"back\\\\slash\""},
  };
  for (const Case& c : cases) {
    std::string json;
    AppendJsonString(json, c.text);
    EXPECT_EQ(json, c.want);
    EXPECT_TRUE(nlohmann::json::accept(json)) << json;
  }
}

// Worker threads change nothing the user sees: the same bytes in the same
// order, each row with its own source, failed rows included.
TEST_F(BatchOutput, WorkerThreadsKeepTheInputOrder) {
  std::string text = "pipe.nominal_size,pipe.schedule,pipe.length,fluid.type,fluid.flow_rate\n";
  const char* kSizes[] = {"1", "2", "3", "4", "6", "8", "10", "12"};
  for (int i = 0; i < 3000; ++i) {
    text += std::string(kSizes[i % 8]) + (i % 97 == 5 ? ",-1," : ",40,") +
            std::to_string(100 + i % 50 * 20) + (i % 2 ? ",gas," : ",liquid,") +
            std::to_string(50 + i % 89 * 10) + "\n";
  }
  // A second sweep with other columns, whose first rows share a chunk with
  // the last of the first: labels, a mark, blank rows, a value taken as not
  // given, a row of too many cells and a quote left open, all made of the
  // cells on the workers.
  std::string labelled = "\xEF\xBB\xBFlabel,fluid.flow_rate,pipe.nominal_size\n";
  for (int i = 0; i < 300; ++i) {
    labelled += "row " + std::to_string(i) + "," + (i % 11 == 3 ? "0" : std::to_string(100 + i)) +
                (i % 13 == 4 ? ",4,9" : ",4") + (i % 17 == 2 ? "\n,,\n" : "\n");
  }
  labelled += "\"open,200,4\n";
  const std::vector<std::string> files = {Write("order.csv", text), Write("labelled.csv", labelled),
                                          Write("one.toml", "[pipe]\nnominal_size = 3.0\n")};
  for (OutputFormat format : {OutputFormat::kCsv, OutputFormat::kJson, OutputFormat::kTable}) {
    const Run one = Calc(format, files, 1);
    EXPECT_EQ(one.status, 1);
    for (int jobs : {2, 5, 16}) {
      const Run many = Calc(format, files, jobs);
      EXPECT_EQ(many.status, one.status) << jobs;
      EXPECT_TRUE(many.out == one.out) << jobs << " threads: the output differs";
      EXPECT_EQ(many.errors, one.errors) << jobs;
    }
  }
}

// The curve's pictures, drawn by the workers side by side, are those one
// thread draws, byte for byte: the chart's SVG and PNG and the F6 plot per
// computed case.
TEST_F(BatchOutput, WorkerThreadsDrawTheSamePictures) {
  std::string text = "pipe.nominal_size,fluid.type,fluid.flow_rate\n";
  for (int i = 0; i < 40; ++i) {
    text += std::to_string(2 + i % 4) + (i % 2 ? ",gas," : ",liquid,") +
            (i == 7 ? "-5" : std::to_string(100 + 10 * i)) + "\n";
  }
  const std::string sweep = Write("drawn.csv", text);
  std::vector<std::string> outputs;
  std::vector<std::map<std::string, std::string>> pictures;
  for (int jobs : {1, 6}) {
    CalcOptions options;
    options.format = OutputFormat::kJson;
    options.curve = true;
    options.jobs = jobs;
    options.plot_folder = (folder_ / ("plots-" + std::to_string(jobs))).string();
    options.files = {sweep};
    outputs.push_back(Calc(options).out);
    std::map<std::string, std::string>& drawn = pictures.emplace_back();
    for (const fs::directory_entry& entry : fs::directory_iterator(options.plot_folder)) {
      std::ifstream file(entry.path(), std::ios::binary);
      drawn[entry.path().filename().string()] =
          std::string(std::istreambuf_iterator<char>(file), {});
    }
  }
  EXPECT_TRUE(outputs[0] == outputs[1]);
  EXPECT_EQ(pictures[0].size(), 3 * 39u);
  for (const char* name : {"drawn-8.svg", "drawn-8.png", "drawn-8-screen.png"}) {
    EXPECT_TRUE(pictures[0].contains(name)) << name;
  }
  for (const char* name : {"drawn-9.svg", "drawn-9.png", "drawn-9-screen.png"}) {
    EXPECT_FALSE(pictures[0].contains(name)) << name;
  }
  EXPECT_TRUE(pictures[0] == pictures[1]);
}

// Output, read back as a sweep, gives the same cases: every cell but the
// source (the new file's) the same, a label with a comma and quotes
// included.
TEST_F(BatchOutput, CsvOutputReadsBackAsTheSameSweep) {
  for (bool curve : {false, true}) {
    CalcOptions options;
    options.format = OutputFormat::kCsv;
    options.curve = curve;
    options.files = {Write("first.csv", kMixedSweep)};
    const Run first = Calc(options);
    options.files = {Write("again.csv", first.out)};
    const Run again = Calc(options);
    const std::vector<CsvRecord> first_rows = CsvRows(first.out);
    const std::vector<CsvRecord> again_rows = CsvRows(again.out);
    ASSERT_EQ(again_rows.size(), first_rows.size());
    const size_t source = Column(first_rows[0], "source");
    const size_t label = Column(first_rows[0], "label");
    for (size_t i = 0; i < first_rows.size(); ++i) {
      std::vector<std::string> want = first_rows[i].cells, got = again_rows[i].cells;
      want[source] = got[source] = "";
      // The failed row keeps its place and label; it has no inputs to give.
      if (i == 3) {
        EXPECT_EQ(got[label], want[label]);
        continue;
      }
      EXPECT_EQ(got, want) << "row " << i;
    }
  }
}

}  // namespace
}  // namespace zelvo::batch
