/*
 * Sends the case to the liquid or the gas calculation by its fluid.
 */
#include "hydraulics/pressure_drop.h"

#include "hydraulics/gas_pressure_drop.h"
#include "hydraulics/liquid_pressure_drop.h"

namespace zelvo::hydraulics {

void PressureDropStep(model::CaseRecord& record, const model::Tables& tables) {
  if (model::IsLiquid(record)) {
    LiquidPressureDrop(record);
    // Clears flags that an earlier gas calculation may have left in the record.
    record.LineOverloaded = false;
    record.WeymouthFormulaUsed = false;
  } else {
    GasPressureDrop(record, tables);
  }
}

}  // namespace zelvo::hydraulics
