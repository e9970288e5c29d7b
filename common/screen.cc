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

}  // namespace zorq
