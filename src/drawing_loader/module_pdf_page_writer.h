#pragma once
// The report's PDF as the drawing module draws it (the printed page, and
// with the report's document its chart page, bold notes and metadata): the
// module is loaded at the first report, and its writer keeps the report
// font from then on.

#include <string>
#include <vector>

#include "drawing_abi/drawing_abi.h"
#include "drawing_loader/drawing_module.h"
#include "platform/printer/report_page_writer.h"

namespace zelvo::drawing {

class ModulePdfPageWriter : public platform::ReportPageWriter {
 public:
  // The installed module and the report font.
  ModulePdfPageWriter() = default;
  // Another module or font family, each when not empty.
  ModulePdfPageWriter(std::string module_path, std::string font_family);
  ~ModulePdfPageWriter() override;
  ModulePdfPageWriter(const ModulePdfPageWriter&) = delete;
  ModulePdfPageWriter& operator=(const ModulePdfPageWriter&) = delete;

  std::string Extension() const override { return "pdf"; }
  // Raises ProgramError (a printer fault) when the module, a library it
  // needs or the font is missing, or the document cannot be drawn.
  std::string Render(const std::vector<platform::PrintedSheet>& sheets,
                     const platform::ReportFacts& facts) override;

 private:
  DrawingModule module_;
  std::string font_family_;
  ZelvoPdfWriter* writer_ = nullptr;  // the module's, made at the first report
};

}  // namespace zelvo::drawing
