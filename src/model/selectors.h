#pragma once
// The choices a case makes among a few values. The screens show them as
// digits and the case file as names; each converts at its own edge through
// the unit tables (hydraulics/unit_tables.h). An empty std::optional in the
// record means that no choice was made.

#include <optional>
#include <string>
#include <string_view>

namespace zelvo::model {

struct CaseRecord;

enum class FluidType { kLiquid, kGas };

enum class ViscosityUnits { kCentipoise, kCentistokes, kSsu };

enum class FlowUnits { kGpm, kBph, kPoundsPerHour, kScfm, kIcfm };

// How a case's results were computed: the program's own method, which the
// screens use, or the exact one (Colebrook to full precision, isothermal gas
// flow with its acceleration term) that batch runs may ask for.
enum class CalculationMethod { kProgram, kExact };

// The fluid was chosen as a liquid; no choice yet counts as not liquid.
bool IsLiquid(const CaseRecord& record);

// Which of the three choices of a case.
enum class Selector { kFluidType, kViscosityUnits, kFlowUnits };

// The digits the screens offer for a selector, the first choice first:
// "12", "123", "12345".
std::string_view SelectorCodes(Selector selector);

// The digit of the record's choice ("1" for the first), empty for none.
std::string SelectorCode(const CaseRecord& record, Selector selector);

// Stores the choice of digit `code`; an empty or unknown code means none.
void StoreSelectorCode(CaseRecord& record, Selector selector, std::string_view code);

// The choice of `code` among `count` choices counted from "1"; nothing for an
// empty or unknown code.
std::optional<int> ChoiceIndexOfCode(std::string_view code, int count);

}  // namespace zelvo::model
