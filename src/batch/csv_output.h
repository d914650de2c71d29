#pragma once
// Results as CSV: a header line of the result names, then one row per case.

#include <string>

#include "batch/results_output.h"

namespace zelvo::batch {

class CsvOutput : public ResultsOutput {
 public:
  CsvOutput(bool with_curve, CheckedOutput& out);
  void Add(std::string_view source, const model::CaseRecord& record,
           const hydraulics::SystemCurve* curve) override;

 private:
  bool with_curve_;
  CheckedOutput& out_;
  std::string row_;  // kept, so its room serves every row
};

}  // namespace zelvo::batch
