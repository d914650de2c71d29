/*
 * Derives the area from the bore in feet, the velocity from that area and the Reynolds number from
 * that velocity, so it must run again whenever VolumetricFlow changes.
 */
#include "hydraulics/flow_geometry.h"

#include "hydraulics/physical_constants.h"
#include "hydraulics/pipe_flow_formulas.h"

namespace zelvo::hydraulics {

void FlowGeometry(model::CaseRecord& record) {
  const double diameter_ft = record.PipeInsideDiameter / kInchesPerFoot;
  record.FlowArea = FlowArea(diameter_ft);
  record.FlowVelocity = MeanVelocity(record.VolumetricFlow, record.FlowArea);
  record.ReynoldsNumber =
      ReynoldsNumber(diameter_ft, record.FlowVelocity, record.KinematicViscosity);
}

}  // namespace zelvo::hydraulics
