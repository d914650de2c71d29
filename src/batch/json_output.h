#pragma once
// Results as one JSON document, {"cases": [ {...}, ... ]}, written a case at
// a time: each computed case with its source, label, results, curve when
// asked for and "inputs" by section; a failed one with its source, label
// and "error".

#include "batch/results_output.h"

namespace zelvo::batch {

class JsonForm : public ResultsForm {
 public:
  explicit JsonForm(bool with_curve) : with_curve_(with_curve) {}
  std::string Opening() const override { return "{\n  \"cases\": [\n"; }
  void AppendCase(std::string& out, const OutputCase& output_case) const override;
  std::string_view Separator() const override { return ",\n"; }
  std::string Closing() const override { return "\n  ]\n}\n"; }

 private:
  bool with_curve_;
};

}  // namespace zelvo::batch
