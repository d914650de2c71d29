#pragma once
// Results as a readable table: one block per case with the results
// screen's figures, in its masks, and their units; a failed case's block
// says what is wrong.

#include "batch/results_output.h"

namespace zelvo::batch {

class TableForm : public ResultsForm {
 public:
  explicit TableForm(bool with_curve) : with_curve_(with_curve) {}
  void AppendCase(std::string& out, const OutputCase& output_case) const override;
  std::string_view Separator() const override { return "\n"; }

 private:
  bool with_curve_;
};

}  // namespace zelvo::batch
