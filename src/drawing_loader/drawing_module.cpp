#include "drawing_loader/drawing_module.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "errors/program_error.h"

namespace zelvo::drawing {
namespace {

[[noreturn]] void RaiseModuleFault(const std::string& text) {
  throw ProgramError(error_type::kPrinterFault, text);
}

// dlerror() names the module itself first; once is enough.
std::string LoadFailure(const std::string& path) {
  const char* reason = dlerror();
  std::string text = reason != nullptr ? reason : "unknown reason";
  if (text.starts_with(path + ": ")) text.erase(0, path.size() + 2);
  return "cannot load the drawing module " + path + ": " + text;
}

}  // namespace

std::string InstalledDrawingModulePath() {
  char program[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", program, sizeof program - 1);
  if (length <= 0) return "";
  const std::filesystem::path folder =
      std::filesystem::path(std::string(program, static_cast<size_t>(length))).parent_path();
  return (folder / ZELVO_DRAWING_MODULE_FROM_BINDIR / ZELVO_DRAWING_MODULE_FILE)
      .lexically_normal()
      .string();
}

DrawingModule::DrawingModule(std::string path) : path_(std::move(path)) {}

DrawingModule::~DrawingModule() {
  // Loaded with RTLD_NODELETE: the libraries stay for a later report, as
  // cairo and fontconfig expect to stay once loaded.
  if (handle_ != nullptr) ::dlclose(handle_);
}

const ZelvoDrawingTable& DrawingModule::Table() {
  if (table_ != nullptr) return *table_;
  if (path_.empty()) path_ = InstalledDrawingModulePath();
  if (path_.empty())
    RaiseModuleFault("cannot find the drawing module: the program's path is unknown");
  if (handle_ == nullptr) {
    // Every symbol bound now: a library too old for the module is told
    // here, not met as a crash half way through a report.
    handle_ = ::dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle_ == nullptr) RaiseModuleFault(LoadFailure(path_));
  }
  auto entry =
      reinterpret_cast<ZelvoDrawingTableFunction>(::dlsym(handle_, ZELVO_DRAWING_TABLE_SYMBOL));
  const ZelvoDrawingTable* table = entry != nullptr ? entry() : nullptr;
  if (table == nullptr || table->version != kZelvoDrawingVersion ||
      table->size < sizeof(ZelvoDrawingTable)) {
    RaiseModuleFault("the drawing module " + path_ + " is not of this program");
  }
  table_ = table;
  return *table_;
}

std::string DrawingModule::Take(ZelvoDrawnFile& file) {
  // The module's copy goes back to it however this ends.
  struct Freed {
    const ZelvoDrawingTable& table;
    ZelvoDrawnFile& file;
    ~Freed() { table.drawn_file_free(&file); }
  } freed{Table(), file};
  if (file.error_type != 0) {
    throw ProgramError(file.error_type, file.error_text != nullptr ? file.error_text : "");
  }
  return std::string(file.bytes, file.byte_count);
}

}  // namespace zelvo::drawing

#if defined(__SANITIZE_ADDRESS__)
// fontconfig, which the module brings, loses a few bytes while it parses
// the system's font configuration, once per process, should a face be
// looked up through it: not ours to free, so the leak checker lets them be.
// (Its stack shows no more than the library's name.) The hooks must be the
// program's own: the leak checker reads them at start, long before the
// module is loaded. Test programs that look faces up themselves have theirs
// in tests/support.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
// Nor does it list them on standard error, where the program's own summary
// of its report files goes.
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
#endif
