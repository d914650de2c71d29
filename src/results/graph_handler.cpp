#include "results/graph_handler.h"

#include "hydraulics/calculation_error.h"
#include "platform/program_error.h"
#include "results/system_curve.h"

namespace zelvo::results {

void GraphHandler(platform::Console& console, const model::CaseRecord& record,
                  const model::Tables& tables) {
  try {
    ShowSystemCurve(console, record, tables);
  } catch (const hydraulics::CalculationError& error) {
    // The error window shows the calculation's own fault number.
    throw platform::ProgramError(error.type(), error.what());
  }
}

}  // namespace zelvo::results
