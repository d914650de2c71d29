#include "casefile/case_error.h"

namespace zelvo::casefile {

std::string ErrorText(std::string_view source, const CaseError& error) {
  std::string text(source);
  if (error.line > 0) text += ":" + std::to_string(error.line);
  if (error.column > 0) text += ":" + std::to_string(error.column);
  return text + ": " + error.message;
}

}  // namespace zelvo::casefile
