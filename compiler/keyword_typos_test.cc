/*
 * Checks the distance itself, its early exits, and the choice of a keyword from a small list that
 * mixes long, short and very short ones.
 */
#include "compiler/keyword_typos.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace zorq {
namespace {

TEST(EditDistance, CountsInsertionsDeletionsSubstitutionsAndSwaps) {
  struct Case {
    std::string_view a, b;
    int distance;
  };
  // LCOATON needs two edits: a swap of C and O, and the missing I.
  const Case cases[] = {
      {"NORTH", "NORTH", 0}, {"NOTRH", "NORTH", 1},    {"NRTH", "NORTH", 1},
      {"NORTHH", "NORTH", 1}, {"NIRTH", "NORTH", 1},   {"ONRTH", "NORTH", 1},
      {"STARTNG_ROOM", "STARTING_ROOM", 1},            {"LOCATON", "LOCATION", 1},
      {"LCOATON", "LOCATION", 2}, {"SOUTH", "NORTH", 2}, {"ABC", "XYZ", 3},
  };
  for (const Case& k : cases) EXPECT_EQ(editDistance(k.a, k.b, 3), k.distance) << k.a;
}

// Both results are limit + 1, not the true distance. The second pair differs by five letters in
// length, so it is settled before any row is computed.
TEST(EditDistance, StopsAtTheLimit) {
  EXPECT_EQ(editDistance("ABCDEFGH", "ZYXWVUTS", 2), 3);
  EXPECT_EQ(editDistance("A", "ABCDEF", 1), 2);
}

constexpr std::array<std::string_view, 8> KEYWORDS = {"NORTH", "N",   "KEY",      "LIGHT",
                                                      "UP",    "LOCATION", "WEST", "ROOM_SYNONYMS"};

TEST(LikelyKeyword, NamesTheKeywordOfASlip) {
  struct Case {
    std::string_view word;
    std::optional<std::string_view> keyword;
  };
  // KYE is taken for KEY because a swap is one edit, all that a three-letter keyword allows. UPS
  // is one edit from UP, but that keyword is too short to be suggested.
  const Case cases[] = {
      {"NOTRH", "NORTH"},   {"NORHT", "NORTH"}, {"NRTH", "NORTH"},   {"LOCATON", "LOCATION"},
      {"LCOATON", "LOCATION"}, {"KYE", "KEY"},  {"WETS", "WEST"},    {"LIGTH", "LIGHT"},
      // Too far, a keyword itself, too short, REM, or only a short keyword near.
      {"NORTH", std::nullopt}, {"NOTHING", std::nullopt}, {"KY", std::nullopt},
      {"REM", std::nullopt},   {"UPS", std::nullopt},     {"THE", std::nullopt},
      {"WXYZ", std::nullopt},  {"KEYSTONE", std::nullopt},
  };
  for (const Case& k : cases) EXPECT_EQ(likelyKeyword(k.word, KEYWORDS), k.keyword) << k.word;
}

}  // namespace
}  // namespace zorq
