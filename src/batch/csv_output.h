#pragma once
// Results as CSV: a header line, then one row per case: its source and
// label, the error of a failed case, the results, the curve points when
// asked for, and the inputs as used under their case keys ("pipe.length"),
// so that the output reads back as a sweep of the same cases.

#include "batch/results_output.h"

namespace zelvo::batch {

class CsvForm : public ResultsForm {
 public:
  explicit CsvForm(bool with_curve) : with_curve_(with_curve) {}
  std::string Opening() const override;
  void AppendCase(std::string& out, const OutputCase& output_case) const override;

 private:
  bool with_curve_;
};

}  // namespace zelvo::batch
