// Byte images of string-file records, for tests that build a game's .D$$ by hand.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/fixed_string.h"
#include "common/string_file.h"
#include "common/text_utilities.h"

namespace zorq::testing {

// One 81-byte record holding the text exactly as given.
inline std::string stringRecord(std::string_view stored) {
  std::array<std::uint8_t, STRING_RECORD_SIZE> image{};
  Str80(stored).writeImage(image);
  return std::string(image.begin(), image.end());
}

// A string file as the normal edition writes it: header, the lines padded
// to 79 characters and scrambled, then the end mark.
inline std::string stringFileOf(const std::vector<std::string>& lines) {
  std::string file = stringRecord(STRING_FILE_HEADER);
  for (const std::string& line : lines) file += stringRecord(scrambleLine(padLine(line)));
  return file + stringRecord(END_OF_FILE_MARK);
}

}  // namespace zorq::testing
