#pragma once
// The drawing module (cairo, fontconfig, FreeType, libpng and what they
// bring), loaded at its first use from where it is installed beside the
// program, so that starting the program maps none of it.

#include <string>

#include "drawing_abi/drawing_abi.h"

namespace zelvo::drawing {

// The installed module: the folder that the install puts it in, relative to
// the folder of the running program's real path, as laid out in the build
// tree too. Empty when the running program cannot be found.
std::string InstalledDrawingModulePath();

class DrawingModule {
 public:
  // Empty: the installed module.
  explicit DrawingModule(std::string path = "");
  ~DrawingModule();
  DrawingModule(const DrawingModule&) = delete;
  DrawingModule& operator=(const DrawingModule&) = delete;

  // The module's table, loading the module at the first call. Raises
  // ProgramError (a printer fault) giving the module's path and the reason
  // when it cannot be loaded (it or a library it needs is missing) or is
  // not of this program.
  const ZelvoDrawingTable& Table();

  // The drawn file's bytes, the module's copy freed; raises ProgramError of
  // the file's error type and text when it was not drawn.
  std::string Take(ZelvoDrawnFile& file);

 private:
  std::string path_;
  void* handle_ = nullptr;
  const ZelvoDrawingTable* table_ = nullptr;
};

}  // namespace zelvo::drawing
