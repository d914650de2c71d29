#pragma once
// The numbers that the texts typed on the piping and fluid screen stand
// for: roughness, viscosity, specific gravity and density are typed as text
// and read as numbers when their field or the screen is left.

#include <optional>
#include <string>

#include "model/case_record.h"

namespace zelvo::hydraulics {

// When the Viscosity field is left: Viscosity from its text.
void ReadViscosityEntry(model::CaseRecord& record);

// When the screen ends, in this order: an SSU viscosity of 50 or less is
// taken as 51 (the SSU conversion starts above 50); AbsoluteRoughness,
// SpecificGravity and Density from their texts.
void ReadEntriesAtScreenEnd(model::CaseRecord& record);

// A dimension of the manual pipe definition: nothing for an empty text, the
// number it reads as otherwise ("0" and "ABC" count as given, as 0).
std::optional<double> ManualPipeDimension(const std::string& text);

}  // namespace zelvo::hydraulics
