#pragma once
// Results as a readable table: one block per case with the results
// screen's figures, in its masks, and their units.

#include <string>

#include "batch/results_output.h"

namespace zelvo::batch {

class TableOutput : public ResultsOutput {
 public:
  TableOutput(bool with_curve, CheckedOutput& out) : with_curve_(with_curve), out_(out) {}
  void Add(std::string_view source, const model::CaseRecord& record,
           const hydraulics::SystemCurve* curve) override;

 private:
  bool with_curve_;
  CheckedOutput& out_;
  bool first_ = true;
};

}  // namespace zelvo::batch
