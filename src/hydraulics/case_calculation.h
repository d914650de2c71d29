#pragma once
// The one calculation of a case, for every front end: the pipe, the check
// of the inputs, the input defaults, the calculation chain and the results
// figures, in that order. The results are written into the record; the
// outcome carries the notes that go with them, or the refusal.

#include "errors/expected.h"
#include "hydraulics/case_outcome.h"
#include "model/case_record.h"
#include "model/tables.h"

namespace zelvo::hydraulics {

enum class PipeSource {
  // The pipe table for the nominal size and schedule; a pair the table
  // lacks is defined from the manual dimension texts, two of the three
  // being enough.
  kLookUp,
  // The dimensions in the record as the screens' pipe size lookup (with the
  // user's manual definition) left them.
  kAsDefined,
};

// Computes `record` in place by `method`, and where a gas line stands
// against its limits. On a refusal the record holds what the steps before it
// wrote and is of no use as a result.
Expected<CaseOutcome, Refusal> CalculateCase(model::CaseRecord& record, const model::Tables& tables,
                                             PipeSource pipe, model::CalculationMethod method);

// The flow-dependent part of a calculated case at another volumetric flow
// (ft3/s): geometry, friction factor and pressure drop, the equivalent
// length and viscosity held. What the system curve reruns at each point, by
// the program's method whatever method computed the case: the curve is the
// screens' figure, and beyond choking the exact method has no head to plot.
void RecalculateAtFlow(model::CaseRecord& record, const model::Tables& tables,
                       double volumetric_flow);

}  // namespace zelvo::hydraulics
