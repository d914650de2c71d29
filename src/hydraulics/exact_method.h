#pragma once
// The calculation chain by the exact method: the friction factor from the
// Colebrook equation to full double precision, and for a gas the full
// isothermal equation with its acceleration term instead of the simplified
// and Weymouth formulas. The screens keep the program's own method.

#include "model/case_record.h"
#include "model/tables.h"

namespace zelvo::hydraulics {

// The steps of RunCalculationChain with FrictionFactorStep and the gas
// pressure drop replaced. A gas line carrying more than its choked flow has
// no subsonic outlet pressure: PressureDrop and FrictionHead are NaN and
// OutletPressureIsothermal too. A step that cannot yield a finite value
// raises ProgramError.
void RunExactCalculationChain(model::CaseRecord& record, const model::Tables& tables);

}  // namespace zelvo::hydraulics
