/*
 * Converts the optional enum choices of a case record to one-digit codes and back. One digit
 * string serves the three selectors: an enum value is a position in it, and a count per selector
 * limits how much of it is accepted. Reading goes through CodeOf, writing through Store and
 * ChoiceIndexOfCode, so the counts and the enumerators' order must stay in step.
 */
#include "model/selectors.h"

#include "model/case_record.h"

namespace zelvo::model {
namespace {

constexpr std::string_view kCodes = "12345";

template <typename Choice>
std::string CodeOf(const std::optional<Choice>& choice) {
  if (!choice) return "";
  return std::string(1, kCodes[static_cast<size_t>(*choice)]);
}

template <typename Choice>
void Store(std::optional<Choice>& choice, std::string_view code, int count) {
  const std::optional<int> index = ChoiceIndexOfCode(code, count);
  // A code that gives no index clears an earlier choice instead of leaving it in place.
  choice = index ? std::optional<Choice>(static_cast<Choice>(*index)) : std::nullopt;
}

constexpr int kFluidTypeCount = 2;
constexpr int kViscosityUnitsCount = 3;
constexpr int kFlowUnitsCount = 5;

int CountOf(Selector selector) {
  switch (selector) {
    case Selector::kFluidType:
      return kFluidTypeCount;
    case Selector::kViscosityUnits:
      return kViscosityUnitsCount;
    case Selector::kFlowUnits:
      return kFlowUnitsCount;
  }
  return 0;
}

}  // namespace

bool IsLiquid(const CaseRecord& record) {
  return record.FluidType == FluidType::kLiquid;
}

std::string_view SelectorCodes(Selector selector) {
  return kCodes.substr(0, static_cast<size_t>(CountOf(selector)));
}

std::string SelectorCode(const CaseRecord& record, Selector selector) {
  switch (selector) {
    case Selector::kFluidType:
      return CodeOf(record.FluidType);
    case Selector::kViscosityUnits:
      return CodeOf(record.ViscosityUnits);
    case Selector::kFlowUnits:
      return CodeOf(record.FlowUnits);
  }
  return "";
}

void StoreSelectorCode(CaseRecord& record, Selector selector, std::string_view code) {
  switch (selector) {
    case Selector::kFluidType:
      Store(record.FluidType, code, kFluidTypeCount);
      break;
    case Selector::kViscosityUnits:
      Store(record.ViscosityUnits, code, kViscosityUnitsCount);
      break;
    case Selector::kFlowUnits:
      Store(record.FlowUnits, code, kFlowUnitsCount);
      break;
  }
}

std::optional<int> ChoiceIndexOfCode(std::string_view code, int count) {
  if (code.size() != 1) return std::nullopt;
  const size_t index = kCodes.find(code[0]);
  // npos is tested first, as its cast to int would come out negative and pass the range test. With
  // a count of 2, "2" gives index 1, while "3" is found at index 2 and refused.
  if (index == std::string_view::npos || static_cast<int>(index) >= count) return std::nullopt;
  return static_cast<int>(index);
}

}  // namespace zelvo::model
