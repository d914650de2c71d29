/*
 * Holds the help texts as constant tables that the field tables of the entry screens point to and
 * WriteHelpLines prints. They are laid out for a help window of 20 rows by 30 columns, whose frame
 * leaves 18 rows of 28 cells. The texts are typed by hand and not derived from the model, so a
 * change to the codes or to the pipe table must be repeated here.
 */
#pragma once
// The help lines of the thirteen fields of the piping and fluid screen, in
// help-window rows and columns.

#include "screens/help_lines.h"

namespace zelvo::screens::help {

// Text from column 2 has room for 27 characters, which the line ending in "20, and" fills exactly.
// The list only informs: the table lookup decides whether a size is known.
inline constexpr HelpLine kNominalPipeSize[] = {
    {1, kCentred, "Available Pipe Sizes"},
    {2, 2, "0.5, 0.75, 1.0, 1.25, 1.5,"},
    {3, 2, "2.0, 2.5, 3.0, 4, 5, 6, 8,"},
    {4, 2, "10, 12, 14, 16, 18, 20, and"},
    {5, 2, "24 inch."},
    {7, kCentred, "Other pipe sizes can be"},
    {8, kCentred, "entered manually."},
    {17, 2, "Hit [F2] to enter Valves"},
    {18, 2, "and Fittings."},
};

// Sizes and schedules are looked up as a pair, so a schedule listed here can still miss for a
// given size and lead to the not-in-database window.
inline constexpr HelpLine kPipeSchedule[] = {
    {1, kCentred, "Available Pipe Schedules"}, {2, 2, "10, 20, 30, 40, 60, 80"},
    {3, 2, "100, 120, 140 and 160."},          {4, kCentred, "Other pipe schedules may"},
    {5, kCentred, "be entered manually."},     {7, kCentred, "Not all schedules available"},
    {8, kCentred, "for all pipe sizes."},      {17, 2, "Hit [F2] to enter"},
    {18, 2, "Valves and Fittings."},
};

// Typical values to copy by hand; showing them puts nothing into the field. The centred heading
// takes all 28 cells, so it cannot grow.
inline constexpr HelpLine kAbsoluteRoughness[] = {
    {1, kCentred, "Typical Absolute Roughnesses"},
    {2, 2, "Drawn Tubing... 0.000005"},
    {3, 2, "New Steel...... 0.00015"},
    {4, 2, "Wrought Iron... 0.0002"},
    {5, 2, "Asphalt Lined . 0.0004"},
    {6, 2, "Cast Iron..... 0.00085"},
    {7, 2, "Concrete ...... 0.001"},
    {8, 2, "Riveted Steel . 0.003"},
    {17, 2, "Hit [F2] to enter"},
    {18, 2, "Valves and Fittings."},
};

// Pipe length, inlet temperature and pressure, density and flow rate.
inline constexpr HelpLine kFittingsKeyOnly[] = {
    {17, 2, "Hit [F2] to enter"},
    {18, 2, "Valves and Fittings."},
};

// The help window's top is screen row 5, so window row 7 is screen row 12 and the first choice
// stands level with the fluid type field. The digits are what the user types, so they must stay
// the selector's codes.
inline constexpr HelpLine kFluidType[] = {
    {6, 2, "Fluid Types:"},
    {7, 4, "1 = Liquid"},
    {8, 4, "2 = Gas"},
    {10, 2, "ZELVO uses the Darcy"},
    {11, 2, "formula for liquids, and"},
    {12, 2, "the Simplified Compressible"},
    {13, 2, "Flow formula and the"},
    {14, 2, "Weymouth formula for gases."},
    {15, 2, "See Crane 410, pg. 3-3"},
    {17, 2, "Hit [F2] to enter"},
    {18, 2, "Valves and Fittings."},
};

// Shown only while the fluid is a liquid. These figures are in centistokes and the gas table's in
// centipoise, so the units field that follows needs 2 for a value from here and 1 for one from
// there: gasoline is 0.64 with units 2, hydrogen 0.009 with units 1.
inline constexpr HelpLine kLiquidViscosity[] = {
    {2, 2, "Typical Liquid Viscosities"},  {3, 2, "  Liquid       Visc [cs]"},
    {4, 2, "Gasoline        0.64 @ 60F"},  {5, 2, "SAE 30 oil     12.0 @ 210F"},
    {6, 2, "Crude, 48 API   3.8 @ 60F"},   {7, 2, "Crude, 32 API  23.2 @ 60F"},
    {8, 2, "#2 Diesel       5.0 @ 100F"},  {9, 2, "#6 Fuel Oil   600   @ 122F"},
    {10, 2, "Jet Fuel        7.9 @ -30F"}, {11, 2, "Kerosene        2.7 @  68F"},
    {17, 2, "Hit [F2] to enter"},          {18, 2, "Valves and Fittings."},
};

// A gas, or no fluid type chosen yet.
inline constexpr HelpLine kGasViscosity[] = {
    {2, 2, "Typical Gas Viscosities"}, {3, 2, "  Gas         Visc [cp]"},
    {4, 2, "               @ 100F"},   {5, 2, "Hydrogen        0.009"},
    {6, 2, "HC w/SG=1       0.011"},   {7, 2, "HC w/SG=.75     0.012"},
    {8, 2, "HC w/SG=.5      0.013"},   {9, 2, "CO2             0.016"},
    {10, 2, "Nitrogen        0.018"},  {11, 2, "Oxygen          0.021"},
    {17, 2, "Hit [F2] to enter"},      {18, 2, "Valves and Fittings."},
};

// Window row 11 is screen row 16, so the heading stands beside the units field.
inline constexpr HelpLine kViscosityUnits[] = {
    {11, 2, "Viscosity Units:"}, {12, 4, "1 = Centipoise, cp"}, {13, 4, "2 = Centistokes, cs"},
    {14, 4, "3 = SSU"},          {17, 2, "Hit [F2] to enter"},  {18, 2, "Valves and Fittings."},
};

// Starts at window row 12, screen row 17, beside the specific gravity field; the density field
// follows right below it.
inline constexpr HelpLine kSpecificGravity[] = {
    {12, 2, "Either Specific Gravity or"}, {13, 2, "Density may be entered."},
    {14, 2, "Both are not required."},     {17, 2, "Hit [F2] to enter"},
    {18, 2, "Valves and Fittings."},
};

// The key reminder moves up to rows 4 and 5 because the choices need the bottom. Begun beside the
// field, at row 15, the heading and five units would run to row 20, past the last row 18; begun at
// 13 they end exactly there. The digits are the codes that FlowUnitsLabel captions.
inline constexpr HelpLine kFlowUnits[] = {
    {4, 2, "Hit [F2] to enter"},  {5, 2, "Valves and Fittings."},
    {13, 2, "Fluid Flow Units:"}, {14, 4, "1 = GPM"},
    {15, 4, "2 = BPH"},           {16, 4, "3 = lb/hr"},
    {17, 4, "4 = SCFM"},          {18, 4, "5 = ICFM"},
};

}  // namespace zelvo::screens::help
