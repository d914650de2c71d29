#include "batch/number_cells.h"

#include <cmath>

#include "platform/text/number_text.h"

namespace zelvo::batch {

void AppendResultValue(std::string& out, const ResultValue& value) {
  if (const double* number = std::get_if<double>(&value)) {
    if (std::isfinite(*number)) out += platform::ShortestNumberText(*number);
  } else if (const long long* whole = std::get_if<long long>(&value)) {
    out += std::to_string(*whole);
  } else if (const bool* flag = std::get_if<bool>(&value)) {
    out += *flag ? "true" : "false";
  } else if (const std::string_view* name = std::get_if<std::string_view>(&value)) {
    AppendCsvCell(out, *name);
  } else if (const auto* texts = std::get_if<std::vector<std::string>>(&value)) {
    std::string joined;
    for (const std::string& text : *texts) joined += (joined.empty() ? "" : "; ") + text;
    AppendCsvCell(out, joined);
  }
}

void AppendCsvCell(std::string& out, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace zelvo::batch
