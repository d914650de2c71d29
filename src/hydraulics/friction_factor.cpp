/*
 * Passes roughness in ft but the bore in inches, as DarcyFrictionFactor expects, and needs the
 * Reynolds number FlowGeometry writes.
 */
#include "hydraulics/friction_factor.h"

#include "hydraulics/colebrook.h"

namespace zelvo::hydraulics {

void FrictionFactorStep(model::CaseRecord& record) {
  record.FrictionFactor = DarcyFrictionFactor(record.ReynoldsNumber, record.AbsoluteRoughness,
                                              record.PipeInsideDiameter);
}

}  // namespace zelvo::hydraulics
