/*
 * Writes results as CSV, the header on construction and one line for each Add. Names and values
 * both follow the order of ResultFields, which keeps a value under its name, and the curve columns
 * come last.
 */
#include "batch/csv_output.h"

#include <string>

#include "batch/number_cells.h"
#include "batch/result_fields.h"

namespace zelvo::batch {

CsvOutput::CsvOutput(bool with_curve, CheckedOutput& out) : with_curve_(with_curve), out_(out) {
  std::string header = "source";
  for (const ResultField& field : ResultFields()) {
    header += ',';
    header += field.name;
  }
  if (with_curve_) {
    for (int k = 1; k <= hydraulics::kSystemCurvePointCount; ++k) {
      header += ",curve_flow_" + std::to_string(k) + ",curve_friction_head_ft_" + std::to_string(k);
    }
  }
  header += '\n';
  out_.Write(header);
}

void CsvOutput::Add(std::string_view source, const model::CaseRecord& record,
                    const hydraulics::SystemCurve* curve) {
  row_.clear();
  AppendCsvCell(row_, source);
  for (const ResultField& field : ResultFields()) {
    row_ += ',';
    AppendResultValue(row_, field.value(record));
  }
  // The header has curve columns only under `with_curve_`, so a curve passed without it must not
  // lengthen the row.
  if (with_curve_ && curve != nullptr) {
    for (const hydraulics::SystemCurvePoint& point : *curve) {
      row_ += ',';
      AppendResultValue(row_, point.flow);
      row_ += ',';
      AppendResultValue(row_, point.friction_head);
    }
  }
  row_ += '\n';
  out_.Write(row_);
}

}  // namespace zelvo::batch
