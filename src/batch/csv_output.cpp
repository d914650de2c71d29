/*
 * Writes results as CSV, with a header from Opening and a row from each AppendCase call. Both walk
 * the same field list, curve points and case keys in the same order, and that alone keeps values
 * under their names. A column added to one must be added to the other at the same place.
 */
#include "batch/csv_output.h"

#include <string>

#include "batch/input_values.h"
#include "batch/number_cells.h"
#include "batch/result_fields.h"
#include "casefile/case_keys.h"

namespace zelvo::batch {

std::string CsvForm::Opening() const {
  // Later columns each bring their own leading comma, so the line never ends in one.
  std::string header = "source,label,error";
  for (const ResultField& field : ResultFields()) {
    header += ',';
    header += field.name;
  }
  if (with_curve_) {
    for (int k = 1; k <= hydraulics::kSystemCurvePointCount; ++k) {
      // For k = 1 this adds ",curve_flow_1,curve_friction_head_ft_1".
      header += ",curve_flow_" + std::to_string(k) + ",curve_friction_head_ft_" + std::to_string(k);
    }
  }
  for (const casefile::CaseKey& key : casefile::CaseKeys()) {
    header += ',';
    header += casefile::QualifiedName(key);
  }
  return header + '\n';
}

void CsvForm::AppendCase(std::string& out, const OutputCase& output_case) const {
  AppendCsvCell(out, output_case.source);
  out += ',';
  AppendCsvCell(out, output_case.label);
  out += ',';
  AppendCsvCell(out, output_case.error);
  const model::CaseRecord* record = output_case.record;
  // A failed case's row is as wide as the others, its cells empty.
  for (const ResultField& field : ResultFields()) {
    out += ',';
    // The comma above is written even without a record, which keeps the columns aligned.
    if (record != nullptr) AppendCsvValue(out, field.value(*record));
  }
  if (with_curve_) {
    const hydraulics::SystemCurve* curve = output_case.curve;
    // Counts from 0 where the header counts from 1: point 0 goes under curve_flow_1.
    for (int k = 0; k < hydraulics::kSystemCurvePointCount; ++k) {
      out += ',';
      if (curve != nullptr) AppendNumber(out, (*curve)[static_cast<size_t>(k)].flow);
      out += ',';
      if (curve != nullptr) AppendNumber(out, (*curve)[static_cast<size_t>(k)].friction_head);
    }
  }
  for (const casefile::CaseKey& key : casefile::CaseKeys()) {
    out += ',';
    if (record != nullptr) AppendCsvValue(out, InputCellForSweep(key, *record));
  }
  out += '\n';
}

}  // namespace zelvo::batch
