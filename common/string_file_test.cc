/*
 * Compares the block-wise record functions with the plain route through padLine, scrambleLine and
 * Str80. Fixed lines, a range of lengths and random records must give the same bytes both ways.
 */
#include "common/string_file.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "common/fixed_string.h"
#include "common/text_utilities.h"

namespace zorq {
namespace {

TEST(StringFile, ScramblingMovesEveryNonBlankCharacterByItsPosition) {
  // A moves by 1 to B, B by 2 to D; the blank stays but takes up position 3, so C moves by 4 to G.
  EXPECT_EQ(scrambleLine("AB C"), std::string("BD G"));
  EXPECT_EQ(unscrambleLine(scrambleLine("Hello, world")), "Hello, world");
  // 255 + 1 wraps to 0.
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

// The line is copied in blocks of eight and sixteen: every length.
TEST(StringFile, ADescriptionRecordOfEveryLengthIsTheLinePaddedAndScrambled) {
  // Runs past 79, where the line is cut.
  for (std::size_t size = 0; size <= 90; ++size) {
    std::string line;
    for (std::size_t i = 0; i < size; ++i) line += static_cast<char>(i % 3 == 0 ? ' ' : 'A' + i % 26);
    StringRecord expected;
    Str80(scrambleLine(padLine(line))).writeImage(expected);
    EXPECT_EQ(descriptionRecord(line), expected) << size;
  }
}

TEST(StringFile, TheUnscrambledTextOfARecordIsThatOfItsStr80) {
  // The fixed seed makes a failing k repeatable.
  std::mt19937 random(7);
  for (int k = 0; k < 500; ++k) {
    StringRecord image;
    for (std::uint8_t& byte : image) byte = static_cast<std::uint8_t>(random());
    // At k = 81 the length byte is 81, more than the 80 characters a record holds, so the text
    // must stop at 80.
    if (k % 3 == 0) image[0] = static_cast<std::uint8_t>(k % 82);  // lengths up to beyond 80
    if (k % 5 == 0) image[1 + k % 80] = ' ';
    RecordText text;
    EXPECT_EQ(unscrambledText(image, text), unscrambleLine(Str80::readImage(image).view())) << k;
  }
  RecordText text;
  // The padding is part of the record, so 79 characters come back rather than 4.
  EXPECT_EQ(unscrambledText(descriptionRecord("AB C"), text), padLine("AB C"));
}

}  // namespace
}  // namespace zorq
