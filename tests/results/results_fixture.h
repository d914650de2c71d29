#pragma once
// A console on the scripted backend set up as the program leaves it before
// the results screen, the built-in tables, and a soft key that photographs
// the text screen while a screen waits.

#include <string>
#include <vector>

#include "hydraulics/calculation_chain.h"
#include "hydraulics/case_outcome.h"
#include "hydraulics/results_figures.h"
#include "model/case_record.h"
#include "model/tables.h"
#include "platform/console/console.h"
#include "results/show_results.h"
#include "support/sample_cases.h"
#include "support/scripted_backend.h"

namespace zelvo::results::testing {

class ResultsFixture {
 public:
  static constexpr int kSnapshotKey = 9;

  ResultsFixture() {
    model::LoadTables(tables);
    console.SetColours(7, 1, 1);
    console.ClearScreen();
    console.SetSoftKeyLineOn(true);
    console.SetSoftKeyHandler(kSnapshotKey, [this] { snapshots.push_back(console.Screen()); });
    console.SetSoftKeyTrapping(kSnapshotKey, true);
  }

  // The 6-inch schedule 40 line of 100 ft carrying 100 GPM of water at 60 F
  // and 14.7 psia, computed.
  model::CaseRecord WaterCase() const {
    model::CaseRecord record = zelvo::testing::DefaultWaterCase();
    record.PipelineTitle = "COOLING WATER";
    hydraulics::RunCalculationChain(record, tables);
    return record;
  }

  // Shows `record` as a pass would after calculating it: with the results
  // figures the calculation adds and the notes its flags stand for.
  void Show(model::CaseRecord& record) {
    hydraulics::CompleteResultsFigures(record);
    ShowResults(console, record, tables, {.notes = hydraulics::NotesOf(record)});
  }

  platform::ScriptedBackend backend;
  platform::Console console{backend};
  model::Tables tables;
  std::vector<platform::TextScreen> snapshots;
};

inline std::string Text(const platform::TextScreen& screen, int row, int column, size_t length) {
  std::string text;
  for (size_t i = 0; i < length; ++i) {
    text.push_back(static_cast<char>(screen.At(row, column + static_cast<int>(i)).code));
  }
  return text;
}

inline bool SameCells(const platform::TextScreen& a, const platform::TextScreen& b) {
  for (int row = 1; row <= platform::kScreenRows; ++row) {
    for (int column = 1; column <= platform::kScreenColumns; ++column) {
      if (!(a.At(row, column) == b.At(row, column))) return false;
    }
  }
  return true;
}

}  // namespace zelvo::results::testing
