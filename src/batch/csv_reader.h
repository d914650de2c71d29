#pragma once
// Comma-separated records read one at a time from an input: fields in
// double quotes may hold commas, line ends and doubled quotes; lines end in
// LF or CR LF. Only the record being read is held, so memory does not grow
// with the number of records.

#include <optional>
#include <string>
#include <vector>

#include "casefile/bounded_input.h"

namespace zelvo::batch {

struct CsvRecord {
  int line = 0;  // where the record starts, from 1
  std::vector<std::string> cells;
};

class CsvReader {
 public:
  explicit CsvReader(casefile::BoundedInput& input) : input_(input) {}

  // The next record that is not an empty line; false at the end and when
  // the input could not be read (Failure() tells why). A quote left open
  // runs to the end of the text; `record` then holds what there was and
  // UnclosedQuote() tells.
  bool Next(CsvRecord& record);
  bool UnclosedQuote() const { return unclosed_quote_; }
  // A read that failed, an input past its limit, or a record longer than
  // any case needs.
  std::optional<std::string> Failure() const;

 private:
  void SkipBlankLines();
  // After the opening quote: up to the closing one, a doubled quote standing
  // for one.
  void ReadQuoted(std::string& cell);
  // Counts one more byte of the record; false past the longest.
  bool Counted();
  void Append(std::string& cell, char c);

  casefile::BoundedInput& input_;
  int line_ = 1;
  size_t record_bytes_ = 0;
  bool unclosed_quote_ = false;
  bool too_long_ = false;
};

// Far beyond the longest record of case keys; a bound on what one record
// may take in memory.
inline constexpr size_t kLongestCsvRecord = size_t{1} << 16;

}  // namespace zelvo::batch
