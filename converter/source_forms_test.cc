#include "converter/source_forms.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "common/text_utilities.h"

namespace zorq {
namespace {

TEST(ReadsBackUpper, AgreesWithReadingTheLineBackOverRandomTexts) {
  constexpr std::string_view ALPHABET = " aAzZ`{@[09\n\r\x1a\t~";
  std::mt19937 random(16);
  for (int round = 0; round < 20000; ++round) {
    std::string text(random() % 90, ' ');
    for (char& c : text) c = ALPHABET[random() % ALPHABET.size()];
    bool readBack = fitsOnALine(text) && trimUpper(cut(text, LINE_CAPACITY)) == text;
    EXPECT_EQ(readsBackUpper(text), readBack) << '"' << text << '"';
  }
}

TEST(ReadsBackUpper, TellsTheLinesReadBackAsTheyAre) {
  EXPECT_TRUE(readsBackUpper(""));
  EXPECT_TRUE(readsBackUpper("BRASS LAMP"));
  EXPECT_TRUE(readsBackUpper("X"));
  EXPECT_TRUE(readsBackUpper(std::string(80, 'A')));
  EXPECT_FALSE(readsBackUpper(std::string(81, 'A')));
  EXPECT_FALSE(readsBackUpper(" LAMP"));
  EXPECT_FALSE(readsBackUpper("LAMP "));
  EXPECT_FALSE(readsBackUpper(" "));
  EXPECT_FALSE(readsBackUpper("Lamp"));
  EXPECT_FALSE(readsBackUpper("LA\rMP"));
  EXPECT_TRUE(readsBackUpper("LA\tMP"));
}

TEST(NearestTextLine, BlanksLineBreaksAndShiftsAnEndLine) {
  EXPECT_EQ(withoutLineBreaks("a\nb\rc\x1a" "d\te"), "a b c d\te");
  EXPECT_EQ(nearestTextLine("a\nb\rc\x1a" "d"), "a b c d");
  EXPECT_EQ(nearestTextLine("end_room"), " end_room");
  EXPECT_EQ(nearestTextLine("END\n"), "END ");
  EXPECT_EQ(nearestTextLine(""), "");
}

}  // namespace
}  // namespace zorq
