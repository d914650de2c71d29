/*
 * Walks a fixed table of four typed inputs, each read through a pointer to its record member, and
 * stops at the first unusable one. RefusedInput runs the same check and keeps only the message.
 */
#include "hydraulics/input_validation.h"

#include <charconv>
#include <cmath>

namespace zelvo::hydraulics {

std::string RefusalNumberText(double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

std::optional<InputRefusal> RefusedInputOf(const model::CaseRecord& record) {
  struct Input {
    const char* name;
    const model::InputField* field;
  };
  const Input inputs[] = {
      {"Absolute roughness", &model::input::kRoughnessEntry},
      {"Viscosity", &model::input::kViscosityEntry},
      {"Specific gravity", &model::input::kSpecificGravityEntry},
      {"Density", &model::input::kDensityEntry},
  };
  for (const Input& input : inputs) {
    const double value = record.*input.field->read_as;
    // Tested before the sign, so minus infinity reads as too large; NaN, which would pass the
    // negative test, is caught here too.
    if (!std::isfinite(value))
      return InputRefusal{std::string(input.name) + " is too large", input.field};
    // Zero passes, since ApplyInputDefaults takes it as not given.
    if (value < 0) {
      return InputRefusal{std::string(input.name) + " " + RefusalNumberText(value) + " is negative",
                          input.field};
    }
  }
  return std::nullopt;
}

std::optional<std::string> RefusedInput(const model::CaseRecord& record) {
  std::optional<InputRefusal> refusal = RefusedInputOf(record);
  if (!refusal) return std::nullopt;
  return std::move(refusal->message);
}

}  // namespace zelvo::hydraulics
