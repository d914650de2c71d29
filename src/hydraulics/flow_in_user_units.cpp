/*
 * Applies the inverse conversion of the chosen units' row at the record's inlet conditions,
 * falling back to the entered flow when there is no result.
 */
#include "hydraulics/flow_in_user_units.h"

#include "hydraulics/flow_conversion.h"
#include "hydraulics/unit_tables.h"

namespace zelvo::hydraulics {

double FlowInUserUnits(const model::CaseRecord& record) {
  if (!record.FlowUnits) return record.FlowRate;
  return RowOf(*record.FlowUnits)
      .from_cubic_feet_per_second(record.VolumetricFlow, InletConditionsOf(record))
      .value_or(record.FlowRate);
}

}  // namespace zelvo::hydraulics
