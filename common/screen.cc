/*
 * Passes reads and pauses on when the console is interactive, and writes the collected diagnostics
 * to its error output as one text.
 */
#include "common/screen.h"

namespace zorq {

std::string Screen::readLine() {
  if (console_.interactive()) return console_.readLine();
  endLine();
  return {};
}

void Screen::delay(int milliseconds) {
  if (console_.interactive()) console_.delay(milliseconds);
}

void Screen::writeDiagnostics(std::string_view program) {
  std::string text = diagnosticsText(diagnostics_, program);
  if (!text.empty()) console_.writeErrors(text);
}

}  // namespace zorq
