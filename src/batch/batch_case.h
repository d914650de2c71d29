#pragma once
// The cases of the files named on the command line: a case file is one
// case, a CSV file one case per row after its header.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "casefile/case_error.h"
#include "model/case_record.h"

namespace zelvo::batch {

struct BatchCase {
  std::string source;        // the file, and for a CSV row ":line"
  std::string picture_stem;  // the file's name without folder and extension, "-line" for a row
  model::CaseRecord record;  // as read, the typed numbers read too
  std::optional<casefile::CaseError> error;
  std::string file;  // the file, for the error's place
  std::string label;
};

// Calls `each` for every case of the file at `path`, in order; a file that
// cannot be read or parsed gives one case holding the error. The case given
// to `each` is reused for the next.
void ForEachCase(const std::string& path, const std::function<void(BatchCase&)>& each);

// The rows of CSV text whose header names case keys as "section.key".
void ForEachCsvCase(std::string_view file, std::string_view text,
                    const std::function<void(BatchCase&)>& each);

}  // namespace zelvo::batch
