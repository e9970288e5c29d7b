/*
 * Checks the DIRECTIONS table and passageName(), which looks its answers up in that table. The
 * expected names are written out here instead of being derived from the table, so a reordered or
 * changed entry makes a test fail.
 */
#include "common/directions.h"

#include <gtest/gtest.h>

#include <string>

namespace zorq {
namespace {

TEST(Directions, ExitsStandInTheOrderOfARoomsExits) {
  const char* const names[] = {"NORTH",     "SOUTH",     "EAST", "WEST", "NORTHEAST", "NORTHWEST",
                               "SOUTHEAST", "SOUTHWEST", "UP",   "DOWN", "ENTER",     "EXIT"};
  const char* const shortNames[] = {"N",  "S",  "E", "W", "NE",    "NW",
                                    "SE", "SW", "U", "D", "ENTER", "EXIT"};
  for (int k = 0; k < EXIT_COUNT; ++k) {
    EXPECT_EQ(DIRECTIONS[k].name, names[k]);
    EXPECT_EQ(DIRECTIONS[k].shortName, shortNames[k]);
  }
}

TEST(Directions, TheWayBackLeadsBack) {
  for (int k = 1; k <= EXIT_COUNT; ++k) {
    int back = DIRECTIONS[k - 1].opposite;
    // These two assertions end the test on a bad value, before back - 1 is used as an index below.
    ASSERT_GE(back, 1);
    ASSERT_LE(back, EXIT_COUNT);
    EXPECT_NE(back, k);
    EXPECT_EQ(DIRECTIONS[back - 1].opposite, k) << DIRECTIONS[k - 1].name;
  }
}

TEST(Directions, PassagesAreNamedByTheWayBack) {
  // Passage 5, NORTHEAST, has opposite 8, and DIRECTIONS[7] is SOUTHWEST. The values 0, 13 and -1
  // lie just outside 1..12 and give the fallback NORTH.
  const std::pair<int, const char*> cases[] = {
      {1, "SOUTH"},     {2, "NORTH"},     {3, "WEST"},      {4, "EAST"},  {5, "SOUTHWEST"},
      {6, "SOUTHEAST"}, {7, "NORTHWEST"}, {8, "NORTHEAST"}, {9, "DOWN"},  {10, "UP"},
      {11, "EXIT"},     {12, "ENTER"},    {0, "NORTH"},     {13, "NORTH"}, {-1, "NORTH"},
  };
  for (const auto& [passage, name] : cases) EXPECT_EQ(passageName(passage), name) << passage;
}

}  // namespace
}  // namespace zorq
