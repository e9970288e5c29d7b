#include "common/string_file.h"

namespace zorq {

namespace {

constexpr std::size_t DESCRIPTION_LINE_LENGTH = 79;

// The character at position i (from 0) moved by i + 1 in the direction given.
char shifted(char c, std::size_t i, int direction) {
  if (c == ' ') return c;
  int code = static_cast<unsigned char>(c);
  return static_cast<char>((code + direction * static_cast<int>(i + 1)) & 0xFF);
}

std::string shift(std::string_view line, int direction) {
  std::string result(line);
  for (std::size_t i = 0; i < result.size(); ++i) result[i] = shifted(result[i], i, direction);
  return result;
}

}  // namespace

std::string scrambleLine(std::string_view line) { return shift(line, 1); }
std::string unscrambleLine(std::string_view line) { return shift(line, -1); }

// Built in place: every description line of a game passes through here.
StringRecord descriptionRecord(std::string_view line) {
  StringRecord image{};
  image[0] = static_cast<std::uint8_t>(DESCRIPTION_LINE_LENGTH);
  for (std::size_t i = 0; i < DESCRIPTION_LINE_LENGTH; ++i)
    image[i + 1] = static_cast<std::uint8_t>(shifted(i < line.size() ? line[i] : ' ', i, 1));
  return image;
}

}  // namespace zorq
