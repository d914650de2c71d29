#pragma once
// Every input and result of the one pipeline case. Kept from pass to pass;
// emptied only when the program starts again from the beginning.

#include <cstdint>
#include <optional>
#include <string>

#include "model/selectors.h"

namespace zelvo::model {

struct CaseRecord {
  // Project information (texts up to 25 characters, the date up to 10).
  std::string CompanyName;
  std::string EngineerName;
  std::string ProjectDate;
  std::string ProjectTitle;
  std::string PipelineTitle;
  std::string FluidTitle;

  // Piping system. Pipe dimensions in inches, lengths and roughness in feet.
  double NominalPipeSize = 0;
  std::int16_t PipeSchedule = 0;
  std::string RoughnessEntry;
  double AbsoluteRoughness = 0;
  double PipeLength = 0;
  double PipeOutsideDiameter = 0;
  double PipeWallThickness = 0;
  double PipeInsideDiameter = 0;
  std::string OutsideDiameterEntry;
  std::string InsideDiameterEntry;
  std::string WallThicknessEntry;

  // Valves and fittings: numbers of items on the line.
  std::int16_t GateValveCount = 0;
  std::int16_t GlobeValveCount = 0;
  std::int16_t AngleValveCount = 0;
  std::int16_t BallValveCount = 0;
  std::int16_t ButterflyValveCount = 0;
  std::int16_t PlugValveCount = 0;
  std::int16_t SwingCheckValveCount = 0;
  std::int16_t Standard90ElbowCount = 0;
  std::int16_t LongRadius90ElbowCount = 0;
  std::int16_t TeeThroughCount = 0;
  std::int16_t TeeBranchCount = 0;
  std::int16_t CloseReturnBendCount = 0;
  std::int16_t FlushEntranceCount = 0;
  std::int16_t OtherFittingCount = 0;
  double OtherFittingK = 0;

  // Fluid. An empty selector means that no choice was made.
  std::optional<model::FluidType> FluidType;
  double InletTemperature = 0;  // F
  double InletPressure = 0;     // psia
  std::string ViscosityEntry;
  double Viscosity = 0;
  std::optional<model::ViscosityUnits> ViscosityUnits;
  std::string SpecificGravityEntry;
  double SpecificGravity = 0;
  std::string DensityEntry;
  double Density = 0;  // lb/ft3
  double FlowRate = 0;
  std::optional<model::FlowUnits> FlowUnits;

  // Derived values, overwritten by every calculation.
  double AbsoluteViscosityCp = 0;
  double KinematicViscosityCst = 0;
  double KinematicViscosity = 0;  // ft2/s, never 0
  double VolumetricFlow = 0;      // ft3/s at inlet conditions
  double MassFlow = 0;            // lb/min
  double FlowArea = 0;            // ft2
  double FlowVelocity = 0;        // ft/s
  double ReynoldsNumber = 0;
  double FrictionFactor = 0;
  std::int16_t FittingSizeIndex = 0;
  double EquivalentLength = 0;  // ft
  double FrictionHead = 0;      // ft of fluid
  double PressureDrop = 0;      // psi
  double HydraulicHorsepower = 0;
  double OutletPressureSimplified = 0;  // psia
  double OutletPressureWeymouth = 0;    // psia
  double FrictionHeadPer100Ft = 0;
  double PressureDropPer100Ft = 0;
  // Set when the gas line could not pass the design flow and the results
  // describe the limit flow instead.
  bool LineOverloaded = false;
  // Set when the simplified gas formula could not pass the flow and the
  // Weymouth formula gave the outlet pressure.
  bool WeymouthFormulaUsed = false;
  // The method that computed the results. By the exact method a gas line
  // beyond its choked flow has no outlet pressure and no drop: PressureDrop,
  // FrictionHead and PressureDropPer100Ft are NaN then.
  model::CalculationMethod Method = model::CalculationMethod::kProgram;
  double OutletPressureIsothermal = 0;  // psia, the exact method's gas outlet

  // Where a gas line works at its limits; nothing for a liquid. The most the
  // line passes, its outlet at the isothermal speed of sound, in the units of
  // FlowRate; and whether the flow asked lies beyond it.
  std::optional<double> ChokedFlow;
  bool BeyondChokedFlow = false;
  // Outlet velocity of the results shown over the isothermal speed of
  // sound; nothing where they have no outlet pressure.
  std::optional<double> OutletMach;
};

}  // namespace zelvo::model
