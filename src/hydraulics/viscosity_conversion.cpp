#include "hydraulics/viscosity_conversion.h"

#include "hydraulics/unit_tables.h"

namespace zelvo::hydraulics {

void ViscosityConversion(model::CaseRecord& record) {
  // No units chosen: both viscosities stay as an earlier calculation left
  // them.
  if (record.ViscosityUnits) {
    const ViscosityFigures figures =
        RowOf(*record.ViscosityUnits)
            .convert(record.Viscosity, DensityRatio(record.Density), record.KinematicViscosityCst);
    record.AbsoluteViscosityCp = figures.centipoise;
    record.KinematicViscosityCst = figures.centistokes;
  }
  record.KinematicViscosity = CentistokesToSquareFeetPerSecond(record.KinematicViscosityCst);
  // A kinematic viscosity of 0 would divide the Reynolds number by zero.
  if (record.KinematicViscosity == 0) record.KinematicViscosity = 1;
}

}  // namespace zelvo::hydraulics
