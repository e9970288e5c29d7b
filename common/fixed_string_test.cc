/*
 * Checks the edges of FixedString: text that is too long, a bad length byte, and self-assignment.
 */
#include "common/fixed_string.h"

#include <gtest/gtest.h>

namespace zorq {
namespace {

TEST(FixedString, AssignmentKeepsTheFirstCharactersAndZeroesTheRest) {
  Str22 word("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(word.view(), "ABCDEFGHIJKLMNOPQRSTUV");
  word = "AB";
  std::array<std::uint8_t, 23> image{};
  // The image includes the unused bytes, so leftovers of the longer first text would show here.
  word.writeImage(image);
  std::array<std::uint8_t, 23> expected{};
  expected[0] = 2;
  expected[1] = 'A';
  expected[2] = 'B';
  EXPECT_EQ(image, expected);
}

TEST(FixedString, LengthByteAboveCapacityReadsAsCapacity) {
  std::array<std::uint8_t, 23> image{};
  image.fill('x');
  image[0] = 200;
  EXPECT_EQ(Str22::readImage(image).size(), 22u);
}

TEST(FixedString, AssignmentFromAViewOfItsOwnTextKeepsTheText) {
  Str80 line(" TAKE GRAB * ");
  line = line.view().substr(0, 11);
  EXPECT_EQ(line.view(), " TAKE GRAB ");
  // Source and destination overlap, shifted by one character, so assign() must copy before it
  // overwrites.
  line = line.view().substr(1);
  EXPECT_EQ(line.view(), "TAKE GRAB ");
}

}  // namespace
}  // namespace zorq
