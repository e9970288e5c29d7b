#include "common/string_file.h"

#include <gtest/gtest.h>

#include <string>

#include "common/fixed_string.h"
#include "common/text_utilities.h"

namespace zorq {
namespace {

TEST(StringFile, ScramblingMovesEveryNonBlankCharacterByItsPosition) {
  EXPECT_EQ(scrambleLine("AB C"), std::string("BD G"));
  EXPECT_EQ(unscrambleLine(scrambleLine("Hello, world")), "Hello, world");
  EXPECT_EQ(scrambleLine(std::string(1, '\xFF')), std::string(1, '\0'));
}

TEST(StringFile, ADescriptionRecordIsTheLinePaddedScrambledAndStored) {
  const std::string lines[] = {
      "",
      "AB C",
      "  leading and trailing blanks  ",
      std::string(79, 'x'),
      std::string(80, 'y'),
      std::string(120, 'z') + "tail",
      std::string("\t\xE9\xFF\x01 high and control bytes\r"),
  };
  for (const std::string& line : lines) {
    StringRecord expected;
    Str80(scrambleLine(padLine(line))).writeImage(expected);
    EXPECT_EQ(descriptionRecord(line), expected) << line;
  }
}

}  // namespace
}  // namespace zorq
