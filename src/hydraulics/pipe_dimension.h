#pragma once
// Pipe dimensions the program derives are kept to the nearest 0.000001 in,
// so a difference such as 1.050 - 2 x 0.113 reads 0.824, not
// 0.8240000000000001, wherever it is shown or printed.

namespace zelvo::hydraulics {

// round(inches x 1e6) / 1e6; a value too large to scale is already far
// coarser than a millionth and comes back unchanged.
double RoundedPipeDimension(double inches);

}  // namespace zelvo::hydraulics
