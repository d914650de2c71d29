#include "hydraulics/flow_geometry.h"

#include "hydraulics/checked_math.h"
#include "hydraulics/physical_constants.h"

namespace zelvo::hydraulics {
namespace {

constexpr char kStep[] = "FlowGeometry";

}  // namespace

void FlowGeometry(model::CaseRecord& record) {
  const double diameter_ft = record.PipeInsideDiameter / kInchesPerFoot;
  // A = pi D^2 / 4
  record.FlowArea = diameter_ft * diameter_ft * kPi / 4;
  // V = Q / A; a zero bore (wall = half the outside diameter) fails here.
  record.FlowVelocity = checked::Divide(record.VolumetricFlow, record.FlowArea, kStep);
  // Re = D V / nu, kinematic for liquids and gases alike
  record.ReynoldsNumber =
      checked::Divide(diameter_ft * record.FlowVelocity, record.KinematicViscosity, kStep);
}

}  // namespace zelvo::hydraulics
