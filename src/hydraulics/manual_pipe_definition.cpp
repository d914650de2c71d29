/*
 * Completes a pipe from two or three entered dimensions, working on local copies in which 0 stands
 * for a missing value. The missing one is derived, the outside diameter is recomputed from the
 * other two, and the signs are checked. The record is written only after both checks pass, so a
 * refused pipe leaves the earlier one intact.
 */
#include "hydraulics/manual_pipe_definition.h"

#include <cmath>

#include "hydraulics/input_validation.h"
#include "hydraulics/pipe_dimension.h"

namespace zelvo::hydraulics {
namespace {

// Nearest whole number, an exact half to the even neighbour (4.5 gives 4,
// 3.5 gives 4).
double RoundHalfToEven(double value) {
  const double lower = std::floor(value);
  const double fraction = value - lower;
  if (fraction < 0.5) return lower;
  if (fraction > 0.5) return lower + 1;
  return std::fmod(lower, 2) == 0 ? lower : lower + 1;
}

std::optional<std::string> NotPositive(const char* name, double value) {
  // Written as `> 0` so that a NaN is refused too.
  if (value > 0) return std::nullopt;
  return std::string(name) + " " + RefusalNumberText(value) + " is not positive";
}

}  // namespace

ManualPipeResult DefineManualPipe(model::CaseRecord& record, std::optional<double> outside_diameter,
                                  std::optional<double> inside_diameter,
                                  std::optional<double> wall_thickness) {
  const int given =
      outside_diameter.has_value() + inside_diameter.has_value() + wall_thickness.has_value();
  if (given < 2) return {ManualPipeOutcome::NotEnoughInputs, {}};

  double od = outside_diameter.value_or(0);
  double id = inside_diameter.value_or(0);
  double wall = wall_thickness.value_or(0);
  // Order matters, as each line may use a value derived above it: OD 4.5 and wall 0.25 skip this
  // line, then give ID 4.
  if (od == 0) od = RoundedPipeDimension(2 * wall + id);
  if (id == 0) id = RoundedPipeDimension(od - 2 * wall);
  if (wall == 0) wall = RoundedPipeDimension((od - id) / 2);
  // Keeps OD = ID + 2 W even for three conflicting entries: 4.5, 4 and 0.5 end with OD 5.
  od = RoundedPipeDimension(2 * wall + id);

  // A bore or wall of zero or less has no flow area or no pipe.
  if (auto refusal = NotPositive("Pipe inside diameter", id)) {
    return {ManualPipeOutcome::Refused, *refusal};
  }
  if (auto refusal = NotPositive("Pipe wall thickness", wall)) {
    return {ManualPipeOutcome::Refused, *refusal};
  }

  record.PipeOutsideDiameter = od;
  record.PipeInsideDiameter = id;
  record.PipeWallThickness = wall;
  record.NominalPipeSize = RoundHalfToEven(od);
  return {ManualPipeOutcome::Defined, {}};
}

}  // namespace zelvo::hydraulics
