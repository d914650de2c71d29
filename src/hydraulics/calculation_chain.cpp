/*
 * Runs one case by passing a single record through the steps, which hand their results on through
 * its fields.
 */
#include "hydraulics/calculation_chain.h"

#include "hydraulics/fittings_equivalent_length.h"
#include "hydraulics/flow_conversion.h"
#include "hydraulics/flow_geometry.h"
#include "hydraulics/friction_factor.h"
#include "hydraulics/pressure_drop.h"
#include "hydraulics/viscosity_conversion.h"

namespace zelvo::hydraulics {

void RunCalculationChain(model::CaseRecord& record, const model::Tables& tables) {
  ViscosityConversion(record);
  FlowConversion(record);
  // Needs VolumetricFlow from the step above; its ReynoldsNumber decides the friction factor,
  // which the equivalent length divides by.
  FlowGeometry(record);
  FrictionFactorStep(record);
  FittingsEquivalentLengthStep(record, tables);
  PressureDropStep(record, tables);
}

}  // namespace zelvo::hydraulics
