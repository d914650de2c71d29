#pragma once
// A number as a sentence quotes it: as many significant digits as tell it
// apart, in plain decimals, so a small flow never reads 0.0.

#include <string>

namespace zelvo::hydraulics {

// Rounded to the nearest of `digits` significant digits, trailing
// zeros after the point and a bare point dropped, a 0 before the point below
// 1: 699.44 "699.4", 2050 "2050", 123456 "123500", 0.00123456 "0.001235",
// -1.5 "-1.5", 0 "0". Exponent form ("1.235e-09", "4e+16") only below 1e-6
// or from 1e15 on in size, where decimals would run on; "inf", "-inf", "nan"
// for values that are not finite.
std::string SignificantNumberText(double value, int digits = 4);

}  // namespace zelvo::hydraulics
