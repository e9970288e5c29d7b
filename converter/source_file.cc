/*
 * Opens a source file and hands its writer back ready for the first record. The two overloads
 * differ only in where the writer comes from, the conversion's files or a journal; the name and
 * the title are made the same way for both.
 */
#include "converter/source_file.h"

#include <string>
#include <utility>

namespace zorq {

namespace {

std::string sourceName(const Conversion& conversion, std::string_view extension) {
  // The extension must not be empty, as back() needs a last character: ".DAT" becomes ".DAB".
  std::string written(extension);
  written.back() = 'B';
  return conversion.gameName + written;
}

OutputWriter withTitle(const Conversion& conversion, std::string_view extension,
                       OutputWriter out) {
  const std::string& game = conversion.gameName;
  // Shown on the writer's own screen, not conversion.screen, so the message goes wherever the
  // given writer sends it.
  out.screen().writeLine("Writing " + game + std::string(extension) + " file");
  out.writeLine("");
  out.writeLine("REM  ----  The " + game + " Adventure  *" + std::string(extension) + " file");
  out.writeLine("");
  return out;
}

}  // namespace

OutputWriter createSourceFile(Conversion& conversion, std::string_view extension) {
  return withTitle(conversion, extension,
                   OutputWriter(conversion.files, conversion.screen,
                                sourceName(conversion, extension)));
}

OutputWriter createSourceFile(Conversion& conversion, Journal& journal,
                              std::string_view extension) {
  return withTitle(conversion, extension,
                   journal.createOutput(sourceName(conversion, extension)));
}

}  // namespace zorq
