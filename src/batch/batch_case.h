#pragma once
// The cases of the files named on the command line: a case file is one
// case, a CSV file one case per row after its header.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/csv_reader.h"
#include "casefile/bounded_input.h"
#include "casefile/case_error.h"
#include "casefile/case_places.h"
#include "model/case_record.h"
#include "model/input_fields.h"

namespace zelvo::batch {

// The header of a CSV sweep, shared by its rows: the case key of each
// column (none for the label and an output's own columns).
struct CsvColumns {
  std::vector<const model::InputField*> keys;
  std::optional<size_t> label;
  std::string file;  // as shown in messages
  std::string stem;  // the file's name without folder and extension
};

struct BatchCase {
  std::string source;        // the file, and for a CSV row ":line"
  std::string picture_stem;  // the file's name without folder and extension, "-line" for a row
  std::string label;         // a CSV row's "label" cell, as given
  model::CaseRecord record;  // as read, the typed numbers read too
  std::optional<casefile::CaseError> error;
  casefile::KeyPlaces places;  // where each given key stands, for what is found later
  // Inputs given as "not given" and computed with their defaults, at their
  // places; for standard error.
  std::vector<casefile::CaseError> warnings;
  std::string file;  // the file, for the error's place
  // A CSV row as split from the input, left for ReadCsvRow to make the
  // case of when `row_unread`; `columns` is its sweep's header.
  bool row_unread = false;
  CsvRecord row;
  bool unclosed_quote = false;
  std::shared_ptr<const CsvColumns> columns;
};

// Whether a CSV row becomes its case as it is read, or is handed over as
// cells for ReadCsvRow, so that worker threads can take that on.
enum class CsvRows { kRead, kLeftToRead };

// Makes the case of a row handed over unread: its source, label, inputs,
// and what is wrong with them or taken as not given. Touches nothing but
// the case and its (read-only) columns.
void ReadCsvRow(BatchCase& batch_case);

// Calls `each` for every case of the file at `path` ("-" for standard
// input), in order; a file that cannot be read or parsed gives one case
// holding the error. The case given to `each` is reused for the next.
// A name ending in .csv (any case of letters) is a CSV sweep; standard
// input is one when its first line is not TOML. `each` may swap the row
// of a case left unread for one whose cells lend their room.
void ForEachCase(const std::string& path, const std::function<void(BatchCase&)>& each,
                 CsvRows rows = CsvRows::kRead);

// The rows of CSV input whose header names case keys as "section.key".
void ForEachCsvCase(std::string_view file, casefile::BoundedInput& input,
                    const std::function<void(BatchCase&)>& each, CsvRows rows = CsvRows::kRead);
void ForEachCsvCase(std::string_view file, std::string_view text,
                    const std::function<void(BatchCase&)>& each);

// The file's name in messages: "stdin" for standard input.
std::string ShownFileName(const std::string& path);

// Some ten million cases; more is better split into several files.
inline constexpr std::uintmax_t kLargestCsvFile = std::uintmax_t{1} << 30;

}  // namespace zelvo::batch
