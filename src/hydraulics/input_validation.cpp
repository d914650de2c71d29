/*
 * Scans four entered values in a fixed order and words a refusal for the first unusable one, so
 * later faults stay unreported until it is corrected.
 */
#include "hydraulics/input_validation.h"

#include <charconv>
#include <cmath>

namespace zelvo::hydraulics {

std::string RefusalNumberText(double value) {
  char text[32];
  // to_chars writes no terminating zero, so the string ends at result.ptr.
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

std::optional<std::string> RefusedInput(const model::CaseRecord& record) {
  struct Input {
    const char* name;
    double value;
  };
  const Input inputs[] = {
      {"Absolute roughness", record.AbsoluteRoughness},
      {"Viscosity", record.Viscosity},
      {"Specific gravity", record.SpecificGravity},
      {"Density", record.Density},
  };
  for (const Input& input : inputs) {
    // Tested before the sign: a NaN would pass `< 0`, and minus infinity would be reported as
    // negative.
    if (!std::isfinite(input.value)) return std::string(input.name) + " is too large";
    if (input.value < 0) {
      return std::string(input.name) + " " + RefusalNumberText(input.value) + " is negative";
    }
  }
  return std::nullopt;
}

}  // namespace zelvo::hydraulics
