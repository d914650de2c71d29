#include "batch/json_output.h"

#include <cmath>
#include <string>

#include "batch/result_fields.h"

namespace zelvo::batch {
namespace {

nlohmann::ordered_json JsonOf(const ResultValue& value) {
  if (const double* number = std::get_if<double>(&value)) {
    if (!std::isfinite(*number)) return nullptr;
    return *number;
  }
  if (const long long* whole = std::get_if<long long>(&value)) return *whole;
  if (const bool* flag = std::get_if<bool>(&value)) return *flag;
  if (const std::string_view* name = std::get_if<std::string_view>(&value)) {
    return std::string(*name);
  }
  if (const auto* texts = std::get_if<std::vector<std::string>>(&value)) return *texts;
  return nullptr;
}

}  // namespace

void JsonOutput::Add(std::string_view source, const model::CaseRecord& record,
                     const hydraulics::SystemCurve* curve) {
  nlohmann::ordered_json entry;
  entry["source"] = std::string(source);
  for (const ResultField& field : ResultFields())
    entry[std::string(field.name)] = JsonOf(field.value(record));
  if (with_curve_ && curve != nullptr) {
    nlohmann::ordered_json points = nlohmann::ordered_json::array();
    for (const hydraulics::SystemCurvePoint& point : *curve) {
      points.push_back({{"flow", point.flow}, {"friction_head_ft", point.friction_head}});
    }
    entry["curve"] = std::move(points);
  }
  cases_.push_back(std::move(entry));
}

void JsonOutput::Finish() {
  nlohmann::ordered_json document;
  document["cases"] = std::move(cases_);
  // A file name need not be UTF-8: such bytes become U+FFFD.
  const std::string text =
      document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  out_.Write(text);
}

}  // namespace zelvo::batch
