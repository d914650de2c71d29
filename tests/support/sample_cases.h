#pragma once
// The worked cases that tests of several subsystems share, with their inputs
// as the pipe lookup leaves them (defaults filled in), not yet computed.

#include "model/case_record.h"

namespace zelvo::testing {

// 100 GPM of water at 60 F and 14.7 psia in 100 ft of 6-inch schedule 40
// pipe, roughness 0.0002 ft: the default case.
inline model::CaseRecord DefaultWaterCase() {
  model::CaseRecord record;
  record.NominalPipeSize = 6;
  record.PipeSchedule = 40;
  record.PipeOutsideDiameter = 6.625;
  record.PipeWallThickness = 0.28;
  record.PipeInsideDiameter = 6.065;
  record.AbsoluteRoughness = 0.0002;
  record.PipeLength = 100;
  record.FluidType = model::FluidType::kLiquid;
  record.InletTemperature = 60;
  record.InletPressure = 14.7;
  record.Viscosity = 1;
  record.ViscosityUnits = model::ViscosityUnits::kCentipoise;
  record.SpecificGravity = 1;
  record.Density = 62.37;
  record.FlowRate = 100;
  record.FlowUnits = model::FlowUnits::kGpm;
  return record;
}

// A natural gas of specific gravity 0.6 (density 0.04584 lb/ft3, 0.011 cP)
// at 100 psia and 60 F in 1000 ft of schedule 40 pipe without fittings, the
// flow in SCFM. The pipe dimensions come from the lookup.
inline model::CaseRecord NaturalGasCase(double nominal_size, double roughness_ft, double scfm) {
  model::CaseRecord record;
  record.NominalPipeSize = nominal_size;
  record.PipeSchedule = 40;
  record.AbsoluteRoughness = roughness_ft;
  record.PipeLength = 1000;
  record.FluidType = model::FluidType::kGas;
  record.InletTemperature = 60;
  record.InletPressure = 100;
  record.Viscosity = 0.011;
  record.ViscosityUnits = model::ViscosityUnits::kCentipoise;
  record.SpecificGravity = 0.6;
  record.Density = 0.04584;
  record.FlowRate = scfm;
  record.FlowUnits = model::FlowUnits::kScfm;
  return record;
}

}  // namespace zelvo::testing
