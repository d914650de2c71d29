// A drawing module of another version, whose table the program must not
// call: what an install left from an older release would be.

#include "drawing_abi/drawing_abi.h"

namespace {

constexpr ZelvoDrawingTable kTable = {sizeof(ZelvoDrawingTable),
                                      kZelvoDrawingVersion + 1,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr};

}  // namespace

extern "C" __attribute__((visibility("default"))) const ZelvoDrawingTable* zelvo_drawing_table() {
  return &kTable;
}
