/*
 * Passes the console, record and tables to ShowSystemCurve, which computes, plots and waits for a
 * key.
 */
#include "results/graph_handler.h"

#include "results/system_curve.h"

namespace zelvo::results {

void GraphHandler(platform::Console& console, const model::CaseRecord& record,
                  const model::Tables& tables) {
  ShowSystemCurve(console, record, tables);
}

}  // namespace zelvo::results
