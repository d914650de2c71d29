/*
 * Gathers the header's separate input constants into one array, which gives case files their order
 * and is searched by section and key.
 */
#include "model/input_fields.h"

namespace zelvo::model {
namespace {

using namespace input;

// The elements are copies of the header's constants, so the same input can have two addresses;
// SameInput therefore compares section and name.
constexpr InputField kInputFields[] = {
    kCompanyName,        kEngineerName,         kProjectDate,          kProjectTitle,
    kPipelineTitle,      kFluidTitle,           kNominalPipeSize,      kPipeSchedule,
    kRoughnessEntry,     kPipeLength,           kOutsideDiameterEntry, kInsideDiameterEntry,
    kWallThicknessEntry, kFittingCounts[0],     kFittingCounts[1],     kFittingCounts[2],
    kFittingCounts[3],   kFittingCounts[4],     kFittingCounts[5],     kFittingCounts[6],
    kFittingCounts[7],   kFittingCounts[8],     kFittingCounts[9],     kFittingCounts[10],
    kFittingCounts[11],  kFittingCounts[12],    kFittingCounts[13],    kOtherFittingK,
    kFluidType,          kInletTemperature,     kInletPressure,        kViscosityEntry,
    kViscosityUnits,     kSpecificGravityEntry, kDensityEntry,         kFlowRate,
    kFlowUnits,
};
// A fitting count added in the header stops the build here until it is listed above as well.
static_assert(std::size(kFittingCounts) == 14);

}  // namespace

std::span<const InputField> InputFields() {
  return kInputFields;
}

// A linear search with exact, case-sensitive matching; the pointer returned refers to the constant
// array and stays valid.
const InputField* FindInputField(std::string_view section, std::string_view name) {
  for (const InputField& field : kInputFields) {
    if (field.section == section && field.name == name) return &field;
  }
  return nullptr;
}

bool SameInput(const InputField& a, const InputField& b) {
  return a.section == b.section && a.name == b.name;
}

}  // namespace zelvo::model
