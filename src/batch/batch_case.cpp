#include "batch/batch_case.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "batch/csv_reader.h"
#include "batch/result_fields.h"
#include "casefile/case_file_reader.h"
#include "casefile/case_keys.h"
#include "casefile/case_value.h"

namespace zelvo::batch {
namespace {

using casefile::CaseError;
using casefile::CaseKey;

// Some ten million cases; more is better split into several files.
constexpr std::string_view kLabelColumn = "label";

constexpr std::uintmax_t kLargestCsvFile = std::uintmax_t{1} << 30;

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void Fail(BatchCase& batch_case, CaseError error, const std::function<void(BatchCase&)>& each) {
  batch_case.error = std::move(error);
  each(batch_case);
}

// The keys the header names, one per column; nothing when a name is wrong.
Expected<std::vector<const CaseKey*>, CaseError> HeaderKeys(const CsvRecord& header) {
  std::vector<const CaseKey*> keys;
  for (size_t column = 0; column < header.cells.size(); ++column) {
    const std::string_view name = Trimmed(header.cells[column]);
    // A CSV output read back: its own columns are not inputs.
    if (name == kLabelColumn || IsOutputColumn(name)) {
      keys.push_back(nullptr);
      continue;
    }
    const size_t dot = name.find('.');
    const CaseKey* key = dot == std::string_view::npos
                             ? nullptr
                             : casefile::FindCaseKey(name.substr(0, dot), name.substr(dot + 1));
    const std::string place = "column " + std::to_string(column + 1) + ": ";
    if (key == nullptr) {
      return Unexpected(CaseError{header.line, 0,
                                  place + "\"" + std::string(name) +
                                      "\" is not a case key; the header names keys as "
                                      "section.key, for example pipe.nominal_size"});
    }
    for (const CaseKey* earlier : keys) {
      if (earlier == key) {
        return Unexpected(
            CaseError{header.line, 0, place + casefile::QualifiedName(*key) + " is named twice"});
      }
    }
    keys.push_back(key);
  }
  return keys;
}

Expected<void, std::string> ReadRow(model::CaseRecord& record,
                                    const std::vector<const CaseKey*>& keys, const CsvRecord& row) {
  if (row.cells.size() != keys.size()) {
    return Unexpected("has " + std::to_string(row.cells.size()) + " cells; the header names " +
                      std::to_string(keys.size()));
  }
  for (size_t column = 0; column < keys.size(); ++column) {
    if (keys[column] == nullptr) continue;
    const CaseKey& key = *keys[column];
    const bool text_key =
        key.kind == casefile::KeyKind::kText || key.kind == casefile::KeyKind::kDate;
    const std::string_view cell =
        text_key ? std::string_view(row.cells[column]) : Trimmed(row.cells[column]);
    if (cell.empty()) continue;  // the field left empty
    const Expected<casefile::GivenValue, std::string> value = casefile::ValueOfCell(key, cell);
    if (!value) return Unexpected(casefile::QualifiedName(key) + ": " + value.error());
    if (const Expected<void, std::string> stored = casefile::StoreValue(record, key, *value);
        !stored) {
      return Unexpected(casefile::QualifiedName(key) + " " + stored.error());
    }
  }
  return {};
}

}  // namespace

void ForEachCsvCase(std::string_view file, std::string_view text,
                    const std::function<void(BatchCase&)>& each) {
  BatchCase batch_case;
  batch_case.file = std::string(file);
  const std::string stem = std::filesystem::path(file).stem().string();
  CsvReader reader(text);
  CsvRecord row;
  if (!reader.Next(row)) {
    batch_case.source = batch_case.file;
    return Fail(batch_case, {0, 0, "holds no header line"}, each);
  }
  const Expected<std::vector<const CaseKey*>, CaseError> keys = HeaderKeys(row);
  if (!keys) {
    batch_case.source = batch_case.file;
    return Fail(batch_case, keys.error(), each);
  }
  const auto label_column =
      std::find_if(row.cells.begin(), row.cells.end(),
                   [](const std::string& cell) { return Trimmed(cell) == kLabelColumn; }) -
      row.cells.begin();
  while (reader.Next(row)) {
    batch_case.source = batch_case.file + ":" + std::to_string(row.line);
    batch_case.picture_stem = stem + "-" + std::to_string(row.line);
    batch_case.record = model::CaseRecord{};
    batch_case.error.reset();
    batch_case.label.clear();
    if (static_cast<size_t>(label_column) < row.cells.size()) {
      batch_case.label = row.cells[static_cast<size_t>(label_column)];
    }
    const Expected<void, std::string> read = reader.UnclosedQuote()
                                                 ? Unexpected<std::string>("a quote is left open")
                                                 : ReadRow(batch_case.record, *keys, row);
    if (read) {
      casefile::ReadTypedNumbers(batch_case.record);
    } else {
      batch_case.error = CaseError{row.line, 0, read.error()};
    }
    each(batch_case);
  }
}

void ForEachCase(const std::string& path, const std::function<void(BatchCase&)>& each) {
  const bool csv = path.ends_with(".csv") || path.ends_with(".CSV");
  const Expected<std::string, CaseError> text =
      casefile::ReadWholeFile(path, csv ? kLargestCsvFile : casefile::kLargestCaseFile);
  BatchCase batch_case;
  batch_case.file = path;
  batch_case.source = path;
  batch_case.picture_stem = std::filesystem::path(path).stem().string();
  if (!text) return Fail(batch_case, text.error(), each);
  if (csv) return ForEachCsvCase(path, *text, each);
  casefile::CaseReading reading = casefile::ParseCaseText(*text);
  if (reading) {
    batch_case.record = std::move(*reading);
  } else {
    batch_case.error = std::move(reading).error();
  }
  each(batch_case);
}

}  // namespace zelvo::batch
