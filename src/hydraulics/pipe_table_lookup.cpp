/*
 * Fills in default size and schedule, rejects sizes outside the range, then copies the matching
 * row's dimensions into the record.
 */
#include "hydraulics/pipe_table_lookup.h"

#include "hydraulics/pipe_dimension.h"

namespace zelvo::hydraulics {

PipeTableOutcome LookUpPipeInTable(model::CaseRecord& record, const model::Tables& tables) {
  if (record.NominalPipeSize == 0) record.NominalPipeSize = 6;
  if (record.PipeSchedule == 0) record.PipeSchedule = 40;
  if (record.NominalPipeSize > 24 || record.NominalPipeSize < 0.5) {
    // With the size back at 0, another call without a new entry looks up the 6 in default.
    record.NominalPipeSize = 0;
    return PipeTableOutcome::NotInTable;
  }
  const auto row = model::FindPipeRow(tables, record.NominalPipeSize, record.PipeSchedule);
  // Here size and schedule stay as searched, and the three dimensions keep their earlier values.
  if (!row) return PipeTableOutcome::NotInTable;
  const auto& pipe = tables.PipeTable[*row];
  record.PipeOutsideDiameter = pipe[model::pipe_column::kOutsideDiameter];
  record.PipeWallThickness = pipe[model::pipe_column::kWallThickness];
  record.PipeInsideDiameter =
      RoundedPipeDimension(record.PipeOutsideDiameter - 2 * record.PipeWallThickness);
  return PipeTableOutcome::Found;
}

}  // namespace zelvo::hydraulics
