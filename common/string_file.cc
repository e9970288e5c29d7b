#include "common/string_file.h"

namespace zorq {

namespace {

std::string shift(std::string_view line, int direction) {
  std::string result(line);
  for (std::size_t i = 0; i < result.size(); ++i) {
    if (result[i] == ' ') continue;
    int code = static_cast<unsigned char>(result[i]);
    result[i] = static_cast<char>((code + direction * static_cast<int>(i + 1)) & 0xFF);
  }
  return result;
}

}  // namespace

std::string scrambleLine(std::string_view line) { return shift(line, 1); }
std::string unscrambleLine(std::string_view line) { return shift(line, -1); }

}  // namespace zorq
