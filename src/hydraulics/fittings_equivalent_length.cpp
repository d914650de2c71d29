/*
 * Sums the counts times their K into one total, turns that into pipe length with the bore and
 * friction factor, and adds the straight length. The friction factor must already be in the
 * record, so a friction step runs first; GasPressureDrop repeats both after it changes the flow.
 */
#include "hydraulics/fittings_equivalent_length.h"

#include "hydraulics/checked_math.h"
#include "hydraulics/pipe_flow_formulas.h"

namespace zelvo::hydraulics {
namespace {

constexpr char kStep[] = "FittingsEquivalentLengthStep";
constexpr double kFlushEntranceK = 0.5;
constexpr double kFallbackEquivalentLength = 1000;  // ft

}  // namespace

void FittingsEquivalentLengthStep(model::CaseRecord& record, const model::Tables& tables) {
  // Sizes off the K tables come only from manual pipes: the nearest table
  // size stands in, never the row an earlier case left.
  const auto exact_row = model::SizeIndexFor(record.NominalPipeSize);
  // The test is for presence, so a match at row 0 is kept and not sent to the nearest-size search.
  const int row = exact_row ? *exact_row : model::NearestSizeIndex(record.NominalPipeSize);
  record.FittingSizeIndex = static_cast<std::int16_t>(row);

  namespace valve = model::valve_column;
  namespace fitting = model::fitting_column;
  const auto& valve_k = tables.ValveKTable[row];
  const auto& fitting_k = tables.FittingKTable[row];
  // K values add up because the fittings lie in series: one flush entrance and two other fittings
  // of K 0.2 give 0.5 + 0.4 = 0.9.
  const double total_k = valve_k[valve::kGate] * record.GateValveCount +
                         valve_k[valve::kGlobe] * record.GlobeValveCount +
                         valve_k[valve::kAngle] * record.AngleValveCount +
                         valve_k[valve::kBall] * record.BallValveCount +
                         valve_k[valve::kButterfly] * record.ButterflyValveCount +
                         valve_k[valve::kPlug] * record.PlugValveCount +
                         valve_k[valve::kSwingCheck] * record.SwingCheckValveCount +
                         fitting_k[fitting::kStandard90Elbow] * record.Standard90ElbowCount +
                         fitting_k[fitting::kLongRadius90Elbow] * record.LongRadius90ElbowCount +
                         fitting_k[fitting::kTeeThrough] * record.TeeThroughCount +
                         fitting_k[fitting::kTeeBranch] * record.TeeBranchCount +
                         fitting_k[fitting::kCloseReturnBend] * record.CloseReturnBendCount +
                         kFlushEntranceK * record.FlushEntranceCount +
                         record.OtherFittingK * record.OtherFittingCount;

  record.EquivalentLength =
      FittingsEquivalentLength(total_k, record.PipeInsideDiameter, record.FrictionFactor) +
      record.PipeLength;
  record.EquivalentLength = checked::Finite(record.EquivalentLength, kStep);
  // Only an exact 0 is replaced, as with no fittings and no pipe length; a zero length would make
  // WeymouthLimitFlow divide by zero.
  if (record.EquivalentLength == 0) record.EquivalentLength = kFallbackEquivalentLength;
}

}  // namespace zelvo::hydraulics
