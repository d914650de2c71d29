#include "batch/csv_reader.h"

namespace zelvo::batch {

bool CsvReader::Next(CsvRecord& record) {
  // Blank lines between records are skipped.
  while (at_ < text_.size() && (text_[at_] == '\n' || text_[at_] == '\r')) {
    if (text_[at_] == '\n') ++line_;
    ++at_;
  }
  if (at_ >= text_.size()) return false;
  record.line = line_;
  size_t cell_count = 0;
  const auto next_cell = [&]() -> std::string& {
    if (record.cells.size() <= cell_count) record.cells.emplace_back();
    std::string& cell = record.cells[cell_count++];
    cell.clear();
    return cell;
  };
  std::string* cell = &next_cell();
  bool quoted = false;
  while (at_ < text_.size()) {
    const char c = text_[at_++];
    if (quoted) {
      if (c == '"') {
        if (at_ < text_.size() && text_[at_] == '"') {
          cell->push_back('"');
          ++at_;
        } else {
          quoted = false;
        }
      } else {
        if (c == '\n') ++line_;
        cell->push_back(c);
      }
    } else if (c == ',') {
      cell = &next_cell();
    } else if (c == '"' && cell->empty()) {
      quoted = true;
    } else if (c == '\n') {
      ++line_;
      break;
    } else if (c == '\r' && at_ < text_.size() && text_[at_] == '\n') {
      // CR LF: the LF ends the record.
    } else {
      cell->push_back(c);
    }
  }
  unclosed_quote_ = quoted;
  record.cells.resize(cell_count);
  return true;
}

}  // namespace zelvo::batch
