#pragma once
// Whole numbers in a fixed number of digits, for dates and numbered names.

#include <string>

namespace zelvo::platform {

// At least `width` characters, zeros in front ("007"); a minus sign stands
// before the zeros and takes one of the places ("-07"). A number with more
// digits keeps them all.
std::string ZeroPadded(long long value, int width);

}  // namespace zelvo::platform
