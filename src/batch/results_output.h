#pragma once
// The results of computed cases on an output stream: a readable table (one
// block per case, the results screen's figures with units), one JSON
// document, or CSV with one header line and one row per case.

#include <memory>
#include <string_view>

#include "batch/checked_output.h"
#include "hydraulics/system_curve.h"
#include "model/case_record.h"

namespace zelvo::batch {

enum class OutputFormat { kTable, kJson, kCsv };

class ResultsOutput {
 public:
  virtual ~ResultsOutput() = default;
  // One computed case; `curve` when the curve points are asked for.
  virtual void Add(std::string_view source, const model::CaseRecord& record,
                   const hydraulics::SystemCurve* curve) = 0;
  // After the last case (the JSON document closes here).
  virtual void Finish() {}
};

std::unique_ptr<ResultsOutput> MakeResultsOutput(OutputFormat format, bool with_curve,
                                                 CheckedOutput& out);

}  // namespace zelvo::batch
