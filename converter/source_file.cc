#include "converter/source_file.h"

#include <string>

namespace zorq {

OutputWriter createSourceFile(Conversion& conversion, std::string_view extension) {
  const std::string& game = conversion.gameName;
  std::string written(extension);
  written.back() = 'B';
  OutputWriter out(conversion.files, conversion.screen, game + written);
  conversion.screen.writeLine("Writing " + game + std::string(extension) + " file");
  out.writeLine("");
  out.writeLine("REM  ----  The " + game + " Adventure  *" + std::string(extension) + " file");
  out.writeLine("");
  return out;
}

}  // namespace zorq
