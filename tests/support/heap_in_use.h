#pragma once
// The heap the program holds: small blocks in the arena and the large ones
// glibc maps on their own. Zero under AddressSanitizer, which replaces
// malloc.

#include <malloc.h>

#include <cstddef>

namespace zelvo::testing {

inline size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

}  // namespace zelvo::testing
