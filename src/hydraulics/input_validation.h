#pragma once
// Inputs that would make the calculation meaningless, refused before it runs.

#include <optional>
#include <string>

#include "model/case_record.h"
#include "model/input_fields.h"

namespace zelvo::hydraulics {

// The first negative or too large (not finite) value among
// AbsoluteRoughness, Viscosity, SpecificGravity and Density, as a short text
// for the user, for example "Absolute roughness -0.001 is negative" or
// "Density is too large"; nothing when all may be used.
// Checks the values as typed, so it belongs before ApplyInputDefaults,
// which would derive a negative density from a negative specific gravity.
std::optional<std::string> RefusedInput(const model::CaseRecord& record);

// The same, with the input it is about.
struct InputRefusal {
  std::string message;
  const model::InputField* input;
};
std::optional<InputRefusal> RefusedInputOf(const model::CaseRecord& record);

// The number as the refusal texts show it: shortest form that reads back
// exactly, for example "-0.001" or "2.5".
std::string RefusalNumberText(double value);

}  // namespace zelvo::hydraulics
