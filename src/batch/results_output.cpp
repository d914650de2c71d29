/*
 * Picks the output class for a format. JsonOutput and TableOutput keep the reference to the
 * stream, so it must outlive them.
 */
#include "batch/results_output.h"

#include "batch/csv_output.h"
#include "batch/json_output.h"
#include "batch/table_output.h"

namespace zelvo::batch {

std::unique_ptr<ResultsOutput> MakeResultsOutput(OutputFormat format, bool with_curve,
                                                 CheckedOutput& out) {
  switch (format) {
    case OutputFormat::kJson:
      return std::make_unique<JsonOutput>(with_curve, out);
    case OutputFormat::kCsv:
      return std::make_unique<CsvOutput>(with_curve, out);
    case OutputFormat::kTable:
      // The table is built after the switch, so that every path returns an output.
      break;
  }
  return std::make_unique<TableOutput>(with_curve, out);
}

}  // namespace zelvo::batch
