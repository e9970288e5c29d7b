/*
 * Checks how rooms are cut into areas, which rooms count as reachable, how text is escaped and
 * what the two drawings contain. The drawing tests share SmallMap, a game of two areas with one
 * example of each feature, and search the DOT text for pieces instead of comparing the whole.
 */
#include "common/game_map.h"

#include <gtest/gtest.h>

namespace zorq {
namespace {

GameData roomsUpTo(int maxRoom) {
  GameData game(BIG_EDITION);
  game.maxRoom = static_cast<std::int16_t>(maxRoom);
  return game;
}

TEST(MapAreas, OneAreaUpToSixtyRoomsThenAreasOfFifty) {
  struct Case {
    int maxRoom;
    std::vector<MapArea> areas;
  };
  // maxRoom 61 and 62 stand on both sides of the limit, because rooms are numbered from 2: 61
  // makes 60 rooms, 62 makes 61.
  const Case cases[] = {
      {1, {}},
      {13, {{2, 13}}},
      {61, {{2, 61}}},
      {62, {{2, 51}, {52, 62}}},
      {299, {{2, 51}, {52, 101}, {102, 151}, {152, 201}, {202, 251}, {252, 299}}},
  };
  for (const Case& c : cases) EXPECT_EQ(mapAreas(roomsUpTo(c.maxRoom)), c.areas) << c.maxRoom;
}

TEST(ReachableRooms, FollowExitsSpecialExitsAndTheRoomsCommandsEnter) {
  GameData game = roomsUpTo(8);
  game.startingRoom = 2;
  game.resurrectionRoom = 2;
  game.room(2).exits[0] = 3;     // north to 3
  game.room(3).exits[1] = 2;     // south back
  game.room(3).specialExit = 4;  // 4 only through the special exit
  game.room(3).exits[2] = 250;   // no room of the game
  game.room(6).exits[0] = 2;     // 6 leads to the start, but nothing leads to 6
  game.room(7).exits[0] = 8;     // 7 is entered by a command, 8 from 7
  std::vector<bool> reached = reachableRooms(game, {7});
  // Entries 0 and 1 are no rooms. Room 5 has no way in, and 6 has only a way out, which does not
  // make it reachable.
  std::vector<bool> expected = {false, false, true, true, true, false, false, true, true};
  EXPECT_EQ(reached, expected);
}

TEST(DotEscaped, EscapesQuotesAndBackslashesAndConvertsTheText) {
  EXPECT_EQ(dotEscaped("a \"b\" \\c"), "a \\\"b\\\" \\\\c");
  EXPECT_EQ(dotEscaped("two\nlines"), "two\\nlines");
  // The tab and the escape character each become one blank, so the expected text ends in a blank.
  EXPECT_EQ(dotEscaped("tab\there\x1B"), "tab here ");
  EXPECT_EQ(dotEscaped("caf\x82"), "caf\xC3\xA9");
}

struct SmallMap {
  GameData game = roomsUpTo(60 + 12);  // two areas: 2..51 and 52..72
  SmallMap() {
    game.room(2).name = "Hall \"East\"";
    game.room(2).exits[2] = 3;   // east to 3 ...
    game.room(3).exits[3] = 2;   // ... and west back: one line
    game.room(3).exits[8] = 60;  // up into the other area
    game.room(4).exits[0] = 0;
    game.room(4).exits[1] = 400;  // no room
    game.room(5).lockedDoor = true;
    game.room(5).key = 301;
    game.room(6).light = 1;
  }
  // The result refers to this object's game, so the SmallMap must outlive it. No command targets
  // are given, leaving the exits and the start and resurrection rooms to decide what is reached.
  MapInput input() const { return {game, reachableRooms(game, {}), ""}; }
};

TEST(AreaDot, DrawsAPairOfExitsOnceAndEndsExitsLeavingTheAreaAtAStub) {
  SmallMap map;
  std::string dot = areaDot(map.input(), {2, 51}, "a1_");
  EXPECT_NE(dot.find("a1_r2 -> a1_r3 [id=\"a1_r2e3\" dir=both label=\"e / w\"]"), std::string::npos)
      << dot;
  // The way back must not appear as a second line, as the first already carries both labels.
  EXPECT_EQ(dot.find("a1_r3 -> a1_r2"), std::string::npos);
  // Room 60 was given no name, so its stub shows the "none" an unnamed room holds.
  EXPECT_NE(dot.find("a1_x60 [id=\"a1_x60\" label=\"to 60 none\""), std::string::npos);
  EXPECT_NE(dot.find("URL=\"#room-60\""), std::string::npos);
  EXPECT_NE(dot.find("a1_r4 -> a1_bad400"), std::string::npos);
  EXPECT_NE(dot.find("label=\"400\\nno such room\""), std::string::npos);
  EXPECT_NE(dot.find("label=\"2\\nHall \\\"East\\\"\\nstart\\nresurrection\""), std::string::npos);
  EXPECT_NE(dot.find("locked, key 301"), std::string::npos);
  EXPECT_NE(dot.find("dark: any light"), std::string::npos);
  // Room 52 is in the other area and no exit here leads to it, so it gets neither a node nor a
  // stub.
  EXPECT_EQ(dot.find("a1_r52"), std::string::npos);
}

TEST(MapDot, PutsEachAreaInAClusterAndLinksRoomsToThePage) {
  SmallMap map;
  MapInput input = map.input();
  input.linkBase = "GAME.HTM";
  std::string dot = mapDot(input);
  EXPECT_NE(dot.find("subgraph cluster_1 {\n  label=\"Rooms 2 to 51\""), std::string::npos);
  EXPECT_NE(dot.find("subgraph cluster_2 {\n  label=\"Rooms 52 to 72\""), std::string::npos);
  // The same exit that ended at a stub in the area's drawing runs to the real node here.
  EXPECT_NE(dot.find("r3 -> r60"), std::string::npos);
  EXPECT_NE(dot.find("URL=\"GAME.HTM#room-72\""), std::string::npos);
  // Rooms 52 .. 72 are reached from no room: marked.
  EXPECT_NE(dot.find("r72 [id=\"r72\" label=\"72\\nnone\" style=\"rounded,filled,dashed\""),
            std::string::npos);
}

}  // namespace
}  // namespace zorq
