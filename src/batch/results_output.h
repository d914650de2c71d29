#pragma once
// The results of the cases in one of three forms: a readable table (one
// block per case, the results screen's figures with units), one JSON
// document, or CSV with one header line and one row per case. Every case
// has its place, a failed one with what went wrong; every computed one
// carries its inputs as used.
//
// A form only turns a case into text, so that worker threads can write the
// texts of their cases while the run joins them in input order: the
// opening, the cases with the separator between two, the closing.

#include <memory>
#include <string>
#include <string_view>

#include "hydraulics/system_curve.h"
#include "model/case_record.h"

namespace zelvo::batch {

enum class OutputFormat { kTable, kJson, kCsv };

struct OutputCase {
  std::string_view source;  // the file, and for a CSV row ":line"
  std::string_view label;   // the sweep's own name for the row, as given
  // Computed: the record holding the results, and the curve when asked for.
  const model::CaseRecord* record = nullptr;
  const hydraulics::SystemCurve* curve = nullptr;
  // Not computed: what is wrong, as told on standard error.
  std::string_view error;
};

class ResultsForm {
 public:
  virtual ~ResultsForm() = default;
  virtual std::string Opening() const { return {}; }
  // Safe to call from several threads at once.
  virtual void AppendCase(std::string& out, const OutputCase& output_case) const = 0;
  virtual std::string_view Separator() const { return {}; }
  virtual std::string Closing() const { return {}; }
};

std::unique_ptr<ResultsForm> MakeResultsForm(OutputFormat format, bool with_curve);

}  // namespace zelvo::batch
