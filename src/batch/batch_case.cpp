/*
 * Turns one input into cases and hands them in turn to a callback, with failures delivered as
 * cases that hold an error. ForEachCase opens the input and picks between a single TOML case and a
 * CSV sweep. A sweep resolves its header once into columns shared by its rows, then splits each
 * row into one reused BatchCase. ReadCsvRow makes the record from those cells, at once or later in
 * the receiver's hands, and needs the row, columns and flags set first. A bad row spoils only its
 * own case, while a bad header ends the sweep.
 */
#include "batch/batch_case.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <memory>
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

constexpr std::string_view kLabelColumn = "label";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The result is a view into the argument, so the text must outlive it. Blanks inside stay: for "\t
// a b " first is 2 and the last is 4, which gives the three characters "a b".
std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A row without cells counts as blank too.
bool AllBlank(const CsvRecord& row) {
  for (const std::string& cell : row.cells) {
    if (!Trimmed(cell).empty()) return false;
  }
  return true;
}

void Fail(BatchCase& batch_case, CaseError error, const std::function<void(BatchCase&)>& each) {
  batch_case.error = std::move(error);
  each(batch_case);
}

// Every accepted column adds exactly one entry to keys, null where the cell is no input, so that
// an index into keys is also an index into a row's cells. ReadRow relies on this.
Expected<CsvColumns, CaseError> HeaderColumns(const CsvRecord& header) {
  CsvColumns columns;
  for (size_t column = 0; column < header.cells.size(); ++column) {
    const std::string_view name = Trimmed(header.cells[column]);
    const std::string place = "column " + std::to_string(column + 1) + ": ";
    if (name == kLabelColumn) {
      if (columns.label)
        return Unexpected(CaseError{header.line, 0, place + "label is named twice"});
      columns.label = column;
      columns.keys.push_back(nullptr);
      continue;
    }
    // A CSV output read back: its own columns are not inputs.
    if (IsOutputColumn(name)) {
      columns.keys.push_back(nullptr);
      continue;
    }
    // The split is at the first dot: "pipe.nominal_size" is looked up as section "pipe" and key
    // "nominal_size". A name without a dot is refused without a lookup.
    const size_t dot = name.find('.');
    const CaseKey* key = dot == std::string_view::npos
                             ? nullptr
                             : casefile::FindCaseKey(name.substr(0, dot), name.substr(dot + 1));
    if (key == nullptr) {
      return Unexpected(CaseError{header.line, 0,
                                  place + "\"" + std::string(name) +
                                      "\" is not a case key; the header names keys as "
                                      "section.key, for example pipe.nominal_size"});
    }
    // Comparing pointers is enough, as equal names find the same key. The null entries never match
    // because key is not null here, so output columns may repeat.
    for (const CaseKey* earlier : columns.keys) {
      if (earlier == key) {
        return Unexpected(
            CaseError{header.line, 0, place + casefile::QualifiedName(*key) + " is named twice"});
      }
    }
    columns.keys.push_back(key);
  }
  return columns;
}

// Stops at the first cell that fails, leaving the cells before it stored in the record and in
// places. The case must come in reset, since the check for a row without inputs looks at places.
Expected<void, std::string> ReadRow(BatchCase& batch_case, const CsvColumns& columns,
                                    const CsvRecord& row) {
  if (row.cells.size() != columns.keys.size()) {
    return Unexpected("has " + std::to_string(row.cells.size()) + " cells; the header names " +
                      std::to_string(columns.keys.size()));
  }
  for (size_t column = 0; column < columns.keys.size(); ++column) {
    if (columns.keys[column] == nullptr) continue;  // the label, an output's column
    const CaseKey& key = *columns.keys[column];
    // Free text and dates keep their outer blanks, while numbers, including those held as text,
    // are trimmed. A cell of two blanks is thus an empty field under a number key but goes on to
    // ValueOfCell under a text key.
    const bool text_key = (key.kind == casefile::KeyKind::kText && !key.number_text) ||
                          key.kind == casefile::KeyKind::kDate;
    const std::string_view cell =
        text_key ? std::string_view(row.cells[column]) : Trimmed(row.cells[column]);
    if (cell.empty()) continue;  // the field left empty
    const Expected<casefile::GivenValue, std::string> value = casefile::ValueOfCell(key, cell);
    if (!value) return Unexpected(casefile::QualifiedName(key) + ": " + value.error());
    if (const Expected<void, std::string> stored =
            casefile::StoreValue(batch_case.record, key, *value);
        !stored) {
      return Unexpected(casefile::QualifiedName(key) + " " + stored.error());
    }
    batch_case.places.push_back({&key, row.line, 0});
  }
  if (batch_case.places.empty()) {
    return Unexpected<std::string>("gives no inputs; a row gives at least one case key");
  }
  return {};
}

// "NAME:LINE" and the like, in place.
void AssignNumbered(std::string& text, std::string_view name, char between, int number) {
  // Room enough for a 32-bit int, whose longest form, "-2147483648", takes 11 characters, so the
  // conversion's error code needs no check.
  std::array<char, 16> digits{};
  const auto end = std::to_chars(digits.begin(), digits.end(), number).ptr;
  text.assign(name);
  text += between;
  text.append(digits.begin(), end);
}

// Removes what the previous row left in the reused case. The row, its columns and its flags stay,
// because ReadCsvRow still reads from them after this call.
void ResetCase(BatchCase& batch_case) {
  batch_case.record = model::CaseRecord{};
  batch_case.error.reset();
  batch_case.label.clear();
  batch_case.places.clear();
  batch_case.warnings.clear();
}

// The mark goes before the blanks are trimmed, as it is recognised only at the very start.
std::string_view WithoutMark(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return Trimmed(text);
}

// Standard input is a CSV sweep when its first line that is not blank is
// not TOML: no "=", and not a [section] or a comment. What was read to see
// is read again.
bool StandardInputIsCsv(casefile::BoundedInput& input) {
  std::string start;
  std::string first_line;
  int c = 0;
  // Goes on past blank lines until one has text, the input ends (a negative c) or the limit is
  // reached.
  while (first_line.empty() && c >= 0 && start.size() < kLongestCsvRecord) {
    const size_t line_start = start.size();
    while ((c = input.Get()) >= 0 && c != '\n' && start.size() < kLongestCsvRecord) {
      start.push_back(static_cast<char>(c));
    }
    std::string_view line = std::string_view(start).substr(line_start);
    // Without this the carriage return of an empty "\r\n" line would count as text and end the
    // search.
    if (line.ends_with('\r')) line.remove_suffix(1);
    first_line = WithoutMark(line);
    // The inner loop takes the newline without keeping it; put back without it, two lines would
    // run together.
    if (c == '\n') start.push_back('\n');
  }
  // Input with nothing but blank lines is no CSV and goes on to the case file reader.
  const bool csv = !first_line.empty() && first_line.find('=') == std::string::npos &&
                   !first_line.starts_with('[') && !first_line.starts_with('#');
  input.PutBack(std::move(start));
  return csv;
}

// Setting bit 0x20 turns an upper-case letter into its lower-case one: 'C' is 0x43 and becomes
// 0x63, 'c'. A file called just ".csv" has no extension by the library's rules and does not match.
bool HasCsvName(const std::string& path) {
  const std::string extension = std::filesystem::path(path).extension().string();
  return extension.size() == 4 && extension[0] == '.' && (extension[1] | 0x20) == 'c' &&
         (extension[2] | 0x20) == 's' && (extension[3] | 0x20) == 'v';
}

}  // namespace

std::string ShownFileName(const std::string& path) {
  return path == casefile::kStandardInputName ? "stdin" : path;
}

// Clearing the flag first makes a second call do nothing, so a receiver may call this without
// knowing whether the row was read already.
void ReadCsvRow(BatchCase& batch_case) {
  if (!batch_case.row_unread) return;
  batch_case.row_unread = false;
  const CsvColumns& columns = *batch_case.columns;
  const CsvRecord& row = batch_case.row;
  ResetCase(batch_case);
  // Built in the room the strings have: a worker that allocates for every
  // case contends with the others for the allocator.
  batch_case.file = columns.file;
  AssignNumbered(batch_case.source, columns.file, ':', row.line);
  AssignNumbered(batch_case.picture_stem, columns.stem, '-', row.line);
  // The number of cells is checked only later, in ReadRow, so a short row may end before the label
  // column. Setting the label first lets a row that fails still carry it.
  if (columns.label && *columns.label < row.cells.size()) {
    batch_case.label = row.cells[*columns.label];
  }
  const Expected<void, std::string> read = batch_case.unclosed_quote
                                               ? Unexpected<std::string>("a quote is left open")
                                               : ReadRow(batch_case, columns, row);
  if (read) {
    // Runs only once the whole row is stored, and before the warnings are drawn from the record.
    casefile::ReadTypedNumbers(batch_case.record);
    batch_case.warnings = casefile::NotGivenWarnings(batch_case.record, batch_case.places);
  } else {
    batch_case.error = CaseError{row.line, 0, read.error()};
  }
}

void ForEachCsvCase(std::string_view file, casefile::BoundedInput& input,
                    const std::function<void(BatchCase&)>& each, CsvRows rows_read) {
  BatchCase batch_case;
  batch_case.file = std::string(file);
  batch_case.source = batch_case.file;
  const std::string stem = std::filesystem::path(file).stem().string();
  CsvReader reader(input);
  CsvRecord& row = batch_case.row;
  if (!reader.Next(row)) {
    return Fail(batch_case, {0, 0, reader.Failure().value_or("holds no header line")}, each);
  }
  // A spreadsheet's UTF-8 mark, before the first name.
  if (!row.cells.empty() && row.cells[0].starts_with(kByteOrderMark)) {
    row.cells[0].erase(0, kByteOrderMark.size());
  }
  Expected<CsvColumns, CaseError> header = HeaderColumns(row);
  if (!header) return Fail(batch_case, header.error(), each);
  header->file = batch_case.file;
  header->stem = stem;
  // Shared ownership keeps the header alive for cases that a receiver holds after the sweep has
  // returned.
  auto columns = std::make_shared<const CsvColumns>(std::move(*header));
  int rows = 0;
  // Each row is read into the case itself, whose cells `each` may take.
  while (reader.Next(batch_case.row)) {
    // What spreadsheets leave after the last row.
    if (AllBlank(batch_case.row) && !reader.UnclosedQuote()) continue;
    ++rows;
    // The pointer differs on the first row and after a receiver has taken the case's columns.
    // Otherwise the assignment, with its reference counting, is spared.
    if (batch_case.columns != columns) batch_case.columns = columns;
    batch_case.unclosed_quote = reader.UnclosedQuote();
    // Set in both modes, since ReadCsvRow returns at once without it.
    batch_case.row_unread = true;
    if (rows_read == CsvRows::kRead) ReadCsvRow(batch_case);
    each(batch_case);
  }
  // Keeps a receiver that calls ReadCsvRow from treating the closing error case below as a row.
  batch_case.row_unread = false;
  // Rows before the failure have been handed over already, so this error comes after them as the
  // last case.
  if (const std::optional<std::string> failure = reader.Failure()) {
    ResetCase(batch_case);
    batch_case.source = batch_case.file;
    batch_case.picture_stem = stem;
    return Fail(batch_case, {0, 0, *failure}, each);
  }
  if (rows == 0) {
    ResetCase(batch_case);
    batch_case.source = batch_case.file;
    return Fail(batch_case, {0, 0, "holds no rows under its header"}, each);
  }
}

void ForEachCsvCase(std::string_view file, std::string_view text,
                    const std::function<void(BatchCase&)>& each) {
  casefile::BoundedInput input(text);
  ForEachCsvCase(file, input, each);
}

void ForEachCase(const std::string& path, const std::function<void(BatchCase&)>& each,
                 CsvRows rows) {
  BatchCase batch_case;
  batch_case.file = ShownFileName(path);
  batch_case.source = batch_case.file;
  batch_case.picture_stem = std::filesystem::path(batch_case.file).stem().string();
  const bool standard_input = path == casefile::kStandardInputName;
  // Opened with the larger CSV limit because standard input shows its kind only once it is read
  // from.
  Expected<std::unique_ptr<casefile::BoundedInput>, CaseError> input =
      casefile::BoundedInput::Open(path, kLargestCsvFile);
  if (!input) return Fail(batch_case, input.error(), each);
  if (standard_input ? StandardInputIsCsv(**input) : HasCsvName(path)) {
    return ForEachCsvCase(batch_case.file, **input, each, rows);
  }
  // A case file is read whole, within its own, smaller limit.
  Expected<std::string, CaseError> text = casefile::ReadAll(**input, casefile::kLargestCaseFile);
  if (!text) return Fail(batch_case, text.error(), each);
  Expected<casefile::CaseRead, CaseError> read = casefile::ReadCaseText(*text);
  if (!read) return Fail(batch_case, std::move(read).error(), each);
  batch_case.record = std::move(read->record);
  batch_case.places = std::move(read->places);
  batch_case.warnings = casefile::NotGivenWarnings(batch_case.record, batch_case.places);
  each(batch_case);
}

}  // namespace zelvo::batch
