#pragma once
// Placeholder until the graphics screen lands.
#include <cstdint>
namespace zelvo::platform {
class GraphicsScreen {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 200;
  void Clear() {}
  bool Pixel(int, int) const { return false; }
  std::uint8_t TextAt(int, int) const { return 0; }
};
}  // namespace zelvo::platform
