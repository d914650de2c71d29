#include "batch/csv_reader.h"

namespace zelvo::batch {
namespace {

// The record's next cell, emptied; the cells of earlier records lend it
// their room.
std::string& NextCell(CsvRecord& record, size_t& cell_count) {
  if (record.cells.size() <= cell_count) record.cells.emplace_back();
  std::string& cell = record.cells[cell_count++];
  cell.clear();
  return cell;
}

}  // namespace

std::optional<std::string> CsvReader::Failure() const {
  if (input_.Failure()) return input_.Failure();
  if (too_long_) {
    return "line " + std::to_string(line_) + " is longer than " +
           casefile::SizeText(kLongestCsvRecord) + "; no case needs that much";
  }
  return std::nullopt;
}

bool CsvReader::Counted() {
  if (++record_bytes_ > kLongestCsvRecord) too_long_ = true;
  return !too_long_;
}

void CsvReader::Append(std::string& cell, char c) {
  if (Counted()) cell.push_back(c);
}

void CsvReader::SkipBlankLines() {
  for (int c = input_.Peek(); c == '\n' || c == '\r'; c = input_.Peek()) {
    if (c == '\n') ++line_;
    input_.Get();
  }
}

void CsvReader::ReadQuoted(std::string& cell) {
  for (int c = input_.Get(); c >= 0 && !too_long_; c = input_.Get()) {
    if (c != '"') {
      if (c == '\n') ++line_;
      Append(cell, static_cast<char>(c));
    } else if (input_.Peek() == '"') {
      Append(cell, '"');
      input_.Get();
    } else {
      return;
    }
  }
  unclosed_quote_ = true;
}

bool CsvReader::Next(CsvRecord& record) {
  SkipBlankLines();
  if (input_.Peek() < 0) return false;
  record.line = line_;
  record_bytes_ = 0;
  unclosed_quote_ = false;
  size_t cell_count = 0;
  std::string* cell = &NextCell(record, cell_count);
  for (int c = input_.Get(); c >= 0 && !too_long_; c = input_.Get()) {
    if (c == ',') {
      // Commas count too: a line of them is as many cells.
      if (Counted()) cell = &NextCell(record, cell_count);
    } else if (c == '"' && cell->empty()) {
      ReadQuoted(*cell);
    } else if (c == '\n') {
      ++line_;
      break;
    } else if (c == '\r' && input_.Peek() == '\n') {
      // CR LF: the LF ends the record.
    } else {
      Append(*cell, static_cast<char>(c));
    }
  }
  record.cells.resize(cell_count);
  // A record cut short by a failed read is no record.
  return !Failure();
}

}  // namespace zelvo::batch
