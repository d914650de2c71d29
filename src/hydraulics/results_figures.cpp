/*
 * Caps the friction factor and scales the losses to 100 ft of equivalent length, so 5 psi over 250
 * ft becomes 2.
 */
#include "hydraulics/results_figures.h"

namespace zelvo::hydraulics {
namespace {

constexpr double kFrictionFactorLimit = 9.99;
constexpr double kFrictionFactorCap = 9.999;

}  // namespace

void CompleteResultsFigures(model::CaseRecord& record) {
  // Values between the two constants are raised: 9.995 becomes 9.999.
  if (record.FrictionFactor > kFrictionFactorLimit) record.FrictionFactor = kFrictionFactorCap;
  if (model::IsLiquid(record)) {
    record.FrictionHeadPer100Ft = record.FrictionHead / record.EquivalentLength * 100;
  }
  record.PressureDropPer100Ft = record.PressureDrop / record.EquivalentLength * 100;
}

}  // namespace zelvo::hydraulics
