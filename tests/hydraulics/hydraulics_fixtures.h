#pragma once
// Shared by the calculation tests: figure comparison to 7 significant digits,
// the loaded tables, and the two fluids the worked cases use.

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>

#include "hydraulics/calculation_chain.h"
#include "hydraulics/input_defaults.h"
#include "hydraulics/pipe_table_lookup.h"
#include "model/case_record.h"
#include "model/tables.h"
#include "support/sample_cases.h"

namespace zelvo::hydraulics::fixtures {

// Relative agreement to 1e-7: every figure is quoted to 7 or 8 digits.
inline ::testing::AssertionResult SameFigure(const char* got_text, const char* want_text,
                                             double got, double want) {
  if (std::abs(got - want) <= 1e-7 * std::abs(want)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << std::setprecision(12) << got_text << " is " << got
                                       << ", want " << want_text << " = " << want;
}

#define EXPECT_FIGURE(got, want) \
  EXPECT_PRED_FORMAT2(::zelvo::hydraulics::fixtures::SameFigure, got, want)

inline const model::Tables& LoadedTables() {
  static const model::Tables tables = [] {
    model::Tables loaded;
    model::LoadTables(loaded);
    return loaded;
  }();
  return tables;
}

// The gas of the worked gas cases: specific gravity 0.6, density 0.04584
// lb/ft3, 0.011 cP, 100 psia at 60 F, 1000 ft without fittings, flow in SCFM.
inline model::CaseRecord GasCase(double size, double roughness_ft, double scfm) {
  return testing::NaturalGasCase(size, roughness_ft, scfm);
}

// Table lookup, input defaults and the whole chain, as a pass of the program
// runs them for a pipe the table holds.
inline void RunCase(model::CaseRecord& record) {
  ASSERT_EQ(LookUpPipeInTable(record, LoadedTables()), PipeTableOutcome::Found);
  ApplyInputDefaults(record);
  RunCalculationChain(record, LoadedTables());
}

}  // namespace zelvo::hydraulics::fixtures
