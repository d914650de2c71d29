#pragma once
// Comma-separated records: fields in double quotes may hold commas, line
// ends and doubled quotes; lines end in LF or CR LF.

#include <string>
#include <string_view>
#include <vector>

namespace zelvo::batch {

struct CsvRecord {
  int line = 0;  // where the record starts, from 1
  std::vector<std::string> cells;
};

class CsvReader {
 public:
  explicit CsvReader(std::string_view text) : text_(text) {}

  // The next record that is not an empty line; false at the end. A quote
  // left open runs to the end of the text; `record` then holds what there
  // was and UnclosedQuote() tells.
  bool Next(CsvRecord& record);
  bool UnclosedQuote() const { return unclosed_quote_; }

 private:
  bool At(char c) const { return at_ < text_.size() && text_[at_] == c; }
  void SkipBlankLines();
  // After the opening quote: up to the closing one, a doubled quote standing
  // for one.
  void ReadQuoted(std::string& cell);

  std::string_view text_;
  size_t at_ = 0;
  int line_ = 1;
  bool unclosed_quote_ = false;
};

}  // namespace zelvo::batch
