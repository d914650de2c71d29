/*
 * Makes the form object that turns cases into text, chosen by output format and told whether to
 * include the curve.
 */
#include "batch/results_output.h"

#include "batch/csv_output.h"
#include "batch/json_output.h"
#include "batch/table_output.h"

namespace zelvo::batch {

std::unique_ptr<ResultsForm> MakeResultsForm(OutputFormat format, bool with_curve) {
  switch (format) {
    case OutputFormat::kJson:
      return std::make_unique<JsonForm>(with_curve);
    case OutputFormat::kCsv:
      return std::make_unique<CsvForm>(with_curve);
    case OutputFormat::kTable:
      break;
  }
  // Outside the switch, so every format value yields a form and never a null pointer.
  return std::make_unique<TableForm>(with_curve);
}

}  // namespace zelvo::batch
