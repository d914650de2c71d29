// Any bytes as a case file: a case or a clear error, never a crash or a
// hang (see case_checks.h).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "case_checks.h"
#include "casefile/case_file_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const zelvo::casefile::CaseReading reading = zelvo::casefile::ParseCaseText(text);
  const auto about = [&] { return "case file " + zelvo::fuzzing::Shown(text); };
  if (reading) {
    zelvo::fuzzing::ExpectCaseOrClearError(*reading, std::nullopt, about);
  } else {
    zelvo::fuzzing::ExpectCaseOrClearError({}, reading.error(), about);
  }
  return 0;
}
