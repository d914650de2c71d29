// Any bytes as a CSV sweep: every row a case or a clear error, never a
// crash or a hang (see case_checks.h); rows in order, each at the line it
// starts on.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "batch/batch_case.h"
#include "case_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  using zelvo::fuzzing::Expect;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto about = [&] { return "sweep " + zelvo::fuzzing::Shown(text); };
  const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  int last_line = 0;
  int cases = 0;
  zelvo::batch::ForEachCsvCase("sweep.csv", text, [&](zelvo::batch::BatchCase& batch_case) {
    ++cases;
    const auto row = [&] { return about() + " at " + batch_case.source; };
    zelvo::fuzzing::ExpectCaseOrClearError(batch_case.record, batch_case.error, row);
    if (batch_case.source == "sweep.csv") return;  // the file's own error
    const int line = std::stoi(batch_case.source.substr(batch_case.source.find(':') + 1));
    Expect(line > last_line && line <= lines, [&] { return row() + " is out of order"; });
    last_line = line;
  });
  Expect(cases <= 1 + static_cast<int>(size),
         [&] { return about() + " gives " + std::to_string(cases) + " cases"; });
  return 0;
}
