#pragma once
// Results as one JSON document: {"cases": [ {...}, ... ]}, numbers at full
// precision.

#include <nlohmann/json.hpp>

#include "batch/results_output.h"

namespace zelvo::batch {

class JsonOutput : public ResultsOutput {
 public:
  JsonOutput(bool with_curve, CheckedOutput& out) : with_curve_(with_curve), out_(out) {}
  void Add(std::string_view source, const model::CaseRecord& record,
           const hydraulics::SystemCurve* curve) override;
  void Finish() override;

 private:
  bool with_curve_;
  CheckedOutput& out_;
  nlohmann::ordered_json cases_ = nlohmann::ordered_json::array();
};

}  // namespace zelvo::batch
