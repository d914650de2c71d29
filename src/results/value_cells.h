#pragma once
// A results value in the cells its row has for it.

#include <cstddef>
#include <string>
#include <string_view>

namespace zelvo::results {

// Digits a value too wide for its cell shows, on every row alike; fewer only
// where its cell cannot hold them.
inline constexpr int kCutSignificantDigits = 4;

// The masked number in at most `cells` characters. A mask without decimals
// shows whole numbers only, its overflow form too ("%5079307900"). An
// overflow form too wide for the cells takes the exponent form to
// kCutSignificantDigits ("%9.347E+015"), so the cut never understates the
// value; with too few cells even for one digit, every cell holds "%".
std::string ValueCellText(double value, std::string_view mask, size_t cells);

}  // namespace zelvo::results
