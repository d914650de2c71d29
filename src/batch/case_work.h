#pragma once
// What a worker does for one case of a run: the calculation, the system
// curve and its pictures when asked for, and the case's text in the
// output's form. Nothing here is shared but the read-only tables and form,
// so workers can do cases side by side.

#include <optional>
#include <string>
#include <vector>

#include "batch/batch_case.h"
#include "batch/results_output.h"
#include "hydraulics/system_curve.h"
#include "model/case_record.h"
#include "model/tables.h"

namespace zelvo::batch {

struct CaseWorkSettings {
  const model::Tables* tables = nullptr;
  const ResultsForm* form = nullptr;
  bool curve = false;       // the curve points with the results
  std::string plot_folder;  // not empty: the curve's pictures there
  model::CalculationMethod method = model::CalculationMethod::kProgram;
};

struct CaseWork {
  BatchCase input;
  // Set when computed: the results, and the curve when asked for.
  std::optional<model::CaseRecord> computed;
  std::optional<hydraulics::SystemCurve> curve;
  std::string error;                        // not computed: what is wrong, with its place
  std::vector<std::string> pictures;        // written
  std::vector<std::string> picture_faults;  // each picture not written, and why
};

// Computes the case and appends its text to `text`; the case's notes stay in
// its record, its warnings in its input, for the run to tell in order.
void DoCaseWork(CaseWork& work, const CaseWorkSettings& settings, std::string& text);

}  // namespace zelvo::batch
