#include "hydraulics/checked_math.h"

#include "hydraulics/calculation_error.h"

namespace zelvo::hydraulics::checked {

void Fail(int type, const char* step) {
  throw CalculationError(type, step);
}

}  // namespace zelvo::hydraulics::checked
