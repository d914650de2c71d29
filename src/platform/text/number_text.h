#pragma once
// Numbers as the program shows and prints them, and text read as a number.

#include <cstddef>
#include <string>
#include <string_view>

namespace zelvo::platform {

// A blank before zero or positive values, "-" before negative ones; 16
// significant digits, trailing zeros and a bare point dropped, no zero
// before the point: 0.25 " .25", 6 " 6", 12.5 " 12.5". Below 0.1 in size, or
// with more than 16 digits before the point, exponent form: 0.019
// " 1.9E-002", 0.05 " 5E-002". Values that are not finite read " INF",
// "-INF" or " NAN".
std::string PlainNumberText(double value);

// The plain number text followed by one blank, as printed as a separate item.
std::string PrintedNumber(double value);

// The shortest text that reads back as exactly `value`, as files and data
// formats want it: "0.0002", "4", "1e+20".
std::string ShortestNumberText(double value);

// A run of "#" with at most one "." (for example "###.##"); the result is
// exactly as wide as the mask, right-aligned. A value that does not fit gives
// "%" and the plain number text without its leading blank. Rounding is half
// up in magnitude on the 16-digit decimal value; a value that rounds to zero
// shows no minus sign.
std::string MaskedNumber(double value, std::string_view mask);

// The masked number in at most `cells` characters. Only an overflow form can
// be wider: it loses decimals first, and when even the digits before its
// point do not fit it takes the exponent form with as many significant
// digits as fit ("%2.3615E+016"), so the cut never understates the value.
// With too few cells even for that, every cell holds "%".
std::string MaskedNumberIn(double value, std::string_view mask, size_t cells);

// A value too wide for its place, to exactly `significant` digits (1 to
// 16): "%", the sign of a negative value, and the exponent form with its
// trailing zeros kept, so that every value cut this way shows as many
// digits: 9347412 to 4 digits "%9.347E+006", 1e6 "%1.000E+006".
std::string CutNumberText(double value, int significant);

// The number a text begins with: leading blanks skipped, sign, digits with at
// most one point, exponent with E or D; 0 when the text begins with none.
// Independent of the locale; "inf", "nan" and hex are not numbers. A number
// too large for a double gives an infinity of its sign; one too small gives 0.
double TextToNumber(std::string_view text);

}  // namespace zelvo::platform
