/*
 * Splits CSV text into records in one pass, its methods sharing the position `at_` and the line
 * count `line_`. Next skips blank lines, gathers cells up to a line end outside quotes and leaves
 * quoted stretches to ReadQuoted.
 */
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

void CsvReader::SkipBlankLines() {
  while (At('\n') || At('\r')) {
    if (text_[at_] == '\n') ++line_;
    ++at_;
  }
}

void CsvReader::ReadQuoted(std::string& cell) {
  while (at_ < text_.size()) {
    const char c = text_[at_++];
    if (c != '"') {
      if (c == '\n') ++line_;
      cell.push_back(c);
    } else if (At('"')) {
      cell.push_back('"');
      ++at_;
    } else {
      return;
    }
  }
  unclosed_quote_ = true;
}

bool CsvReader::Next(CsvRecord& record) {
  SkipBlankLines();
  if (at_ >= text_.size()) return false;
  // Taken before the cells are read, since line ends inside quotes move `line_` on.
  record.line = line_;
  unclosed_quote_ = false;
  size_t cell_count = 0;
  std::string* cell = &NextCell(record, cell_count);
  while (at_ < text_.size()) {
    const char c = text_[at_++];
    if (c == ',') {
      cell = &NextCell(record, cell_count);
    } else if (c == '"' && cell->empty()) {
      // A quote opens a quoted stretch only while the cell is empty; in 6"x it stays a character.
      ReadQuoted(*cell);
    } else if (c == '\n') {
      ++line_;
      break;
    } else if (c == '\r' && At('\n')) {
      // CR LF: the LF ends the record.
    } else {
      cell->push_back(c);
    }
  }
  // Drops cells left over from a longer earlier record.
  record.cells.resize(cell_count);
  return true;
}

}  // namespace zelvo::batch
