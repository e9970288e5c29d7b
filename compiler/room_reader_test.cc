/*
 * Feeds small data files to the reader and compares the resulting room records, the screen text
 * and the diagnostic count. The cases follow a block from its header through the name line and the
 * keyword lines to its end, including missing ends and numbers that stop the run. Tables of cases
 * call restart before each file, so that values and output of one case do not reach the next.
 */
#include "compiler/room_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "compiler/data_file_fixture.h"

namespace zorq {
namespace {

using namespace std::string_literals;
using RoomBlock = DataFileTest;

// A room 2 block with the given keyword lines.
std::string room2(const std::string& lines) { return "ROOM 2\nHall\n" + lines + "END_ROOM\n"; }

// Room 5 comes after room 12 and must not lower the maximum. The text after the semicolon is not
// part of the header's number.
TEST_F(RoomBlock, HeaderDefinesTheRoomAndRaisesTheMaximum) {
  readAll("ROOM 12 ; kitchen\nKitchen\nEND_ROOM\nROOM 5\nPantry\nEND_ROOM\n");
  EXPECT_EQ(game().maxRoom, 12);
  EXPECT_EQ(game().room(12).name, "Kitchen");
  EXPECT_EQ(game().room(5).name, "Pantry");
  EXPECT_EQ(shown(), "");
}

// Rooms 3 to 9 lie below the maximum without a block; comparing encoded records covers all encoded
// fields at once.
TEST_F(RoomBlock, RoomsTwoAndTenOnlyLeaveTheRoomsBetweenAtTheirDefaults) {
  readAll("ROOM 2\nHall\nNORTH 10\nEND_ROOM\nROOM 10\nAttic\nSOUTH 2\nEND_ROOM\n");
  EXPECT_EQ(game().maxRoom, 10);
  for (int r = 3; r <= 9; ++r)
    EXPECT_EQ(encodeRoom(game().room(r)), encodeRoom(RoomRecord{})) << "room " << r;
  EXPECT_EQ(game().room(2).exits[0], 10);
  EXPECT_EQ(game().room(10).exits[1], 2);
}

// The line after the header is consumed as the name before keywords are looked for, so no exit is
// set.
TEST_F(RoomBlock, NameLineIsTakenLiterallyEvenWhenItLooksLikeAKeyword) {
  readAll("ROOM 2\nNORTH 5\nEND_ROOM\n");
  EXPECT_EQ(game().room(2).name, "NORTH 5");
  EXPECT_EQ(game().room(2).exits, (std::array<std::int16_t, EXIT_COUNT>{}));
}

// The ten blanks count towards the 30 characters read, which leaves 20 for the text: "The Long
// Hall of Man".
TEST_F(RoomBlock, NameLineLosesLeadingBlanksAndKeepsCaseWithinThirtyCharacters) {
  readAll("ROOM 2\n          The Long Hall of Many Mirrors\nEND_ROOM\n");
  EXPECT_EQ(game().room(2).name, "The Long Hall of Man");
}

// The name fills the 30 characters exactly. The "NORTH 4" behind it is dropped and not read as a
// keyword line, while the next line sets east as usual.
TEST_F(RoomBlock, RestOfALongNameLineIsSkipped) {
  readAll("ROOM 2\n" + std::string(30, 'A') + "NORTH 4\nEAST 3\nEND_ROOM\n");
  EXPECT_EQ(game().room(2).name, std::string(30, 'A'));
  EXPECT_EQ(game().room(2).exits[0], 0);
  EXPECT_EQ(game().room(2).exits[2], 3);
}

struct ExitCase {
  const char* line;
  int exit;  // index into exits
};

// Long and short names in either case lead to the same index. Comparing the whole array also
// proves that NE does not set north or east. The last case adds leading blanks, a # before the
// number and a trailing comment.
TEST_F(RoomBlock, ExitKeywordsSetTheirExitInRecordOrder) {
  const ExitCase cases[] = {
      {"NORTH 12", 0},     {"n 12", 0},     {"SOUTH 12", 1},     {"S 12", 1},
      {"EAST 12", 2},      {"E 12", 2},     {"WEST 12", 3},      {"W 12", 3},
      {"NORTHEAST 12", 4}, {"NE 12", 4},    {"NORTHWEST 12", 5}, {"NW 12", 5},
      {"SOUTHEAST 12", 6}, {"se 12", 6},    {"SOUTHWEST 12", 7}, {"SW 12", 7},
      {"UP 12", 8},        {"U 12", 8},     {"DOWN 12", 9},      {"D 12", 9},
      {"ENTER 12", 10},    {"exit 12", 11}, {"  NE #12 ; to the hall", 4},
  };
  for (const auto& test : cases) {
    restart();
    readAll(room2(std::string(test.line) + "\n"));
    std::array<std::int16_t, EXIT_COUNT> expected{};
    expected[test.exit] = 12;
    EXPECT_EQ(game().room(2).exits, expected) << test.line;
  }
}

// A bare N overwrites the earlier 5 with 0, so a missing number clears the exit instead of leaving
// it.
TEST_F(RoomBlock, ExitWithoutNumberIsZeroAndTheLastValueCounts) {
  readAll(room2("N 5\nN\nS 4\nS 7\n"));
  EXPECT_EQ(game().room(2).exits[0], 0);
  EXPECT_EQ(game().room(2).exits[1], 7);
}

// No noun 301 or room 900 exists, yet nothing is shown, as these numbers are not judged during
// reading. SCORE and POINTS fill the same field, and 65537 wraps to 1 in sixteen bits.
TEST_F(RoomBlock, NumberKeywordsAreStoredUncheckedWhileReading) {
  readAll(room2("SPECIAL 7\nKEY 301\nLIGHT 1\nSCORE 10\nNORTH 900\n"));
  const RoomRecord& room = game().room(2);
  EXPECT_EQ(room.specialExit, 7);
  EXPECT_EQ(room.key, 301);
  EXPECT_EQ(room.light, 1);
  EXPECT_EQ(room.points, 10);
  EXPECT_EQ(room.exits[0], 900);
  EXPECT_EQ(shown(), "");
  restart();
  readAll(room2("POINTS 20\nLIGHT 305\nKEY 65537\n"));
  EXPECT_EQ(game().room(2).points, 20);
  EXPECT_EQ(game().room(2).light, 305);
  EXPECT_EQ(game().room(2).key, 1);
}

struct FlagCase {
  const char* line;
  bool lockedDoor, playerDead, gameEnd, gameWon;
};

// Some keywords, such as GAME_END, accept further words after them. Others, such as KILLPLAYER and
// GAME-END, must be the whole line apart from surrounding blanks, so "GAME-END NOW" sets nothing.
TEST_F(RoomBlock, FlagKeywordsAndWholeLineForms) {
  const FlagCase cases[] = {
      {"LOCKED_DOOR", true, false, false, false},
      {"locked_door please", true, false, false, false},
      {"PLAYER_DEAD NOW", false, true, false, false},
      {"KILLPLAYER", false, true, false, false},
      {"  killplayer  ", false, true, false, false},
      {"KILLPLAYER NOW", false, false, false, false},
      {"GAME_END here", false, false, true, false},
      {"GAME-END", false, false, true, false},
      {"GAME-END NOW", false, false, false, false},
      {"GAME_WON", false, false, false, true},
      {"GAME_WIN at last", false, false, false, true},
      {"GAME-WON", false, false, false, true},
      {"GAME-WIN", false, false, false, true},
      {"GAME-WON AT LAST", false, false, false, false},
      {"GAMEWON", false, false, false, false},
  };
  for (const auto& test : cases) {
    restart();
    readAll(room2(std::string(test.line) + "\n"));
    const RoomRecord& room = game().room(2);
    EXPECT_EQ(room.lockedDoor, test.lockedDoor) << test.line;
    EXPECT_EQ(room.playerDead, test.playerDead) << test.line;
    EXPECT_EQ(room.gameEnd, test.gameEnd) << test.line;
    EXPECT_EQ(room.gameWon, test.gameWon) << test.line;
  }
}

// END_ROOMS does not close the block, so NORTH 3 still reaches room 2. After the real end line,
// STARTING_ROOM is read as a global again.
TEST_F(RoomBlock, OnlyTheEndRoomWordClosesTheBlock) {
  readAll("ROOM 2\nHall\nEND_ROOMS\nNORTH 3\nEND_ROOM ; kitchen\nSTARTING_ROOM 9\n");
  EXPECT_EQ(game().room(2).exits[0], 3);
  EXPECT_EQ(game().startingRoom, 9);
  EXPECT_EQ(shown(), "");
}

// Neither a foreign header nor END_NOUN or a bare END_ has an effect inside a room, so no noun is
// defined and the block runs on to END_ROOM.
TEST_F(RoomBlock, OtherHeadersInsideTheBlockAreIgnored) {
  readAll(room2("NOUN 301\nlamp\nLOCATION 2\nEND_NOUN\nROOM_DESCR 2\nEND_\n"));
  EXPECT_EQ(game().maxNoun, 0);
  EXPECT_EQ(game().roomDescr(2).room, DescrPtr{});
  EXPECT_EQ(game().maxRoom, 2);
}

struct SynonymCase {
  const char* line;
  const char* verb;
  const char* synonyms;
  const char* screen;
};

// The stored words are upper-cased and padded with blanks on both sides; a list without words is
// three blanks. CHANGE_LOCATION is stored in its plural form, and a bad verb is reported but kept.
TEST_F(RoomBlock, RoomSynonymsSetTheVerbAndItsWords) {
  const SynonymCase cases[] = {
      {"ROOM_SYNONYMS GET TAKE GRAB", "GET", "  TAKE GRAB  ", ""},
      {"room_synonyms change_location jump", "CHANGE_LOCATIONS", "  JUMP  ", ""},
      {"ROOM_SYNONYMS CHANGE_LOCATIONS JUMP", "CHANGE_LOCATIONS", "  JUMP  ", ""},
      {"ROOM_SYNONYMS FROB ZAP", "FROB", "  ZAP  ", "ERROR: \"FROB\" is not a valid verb!\n"},
      {"ROOM_SYNONYMS   LOOK", "LOOK", "   ", ""},
      {"ROOM_SYNONYMS", "", "   ", "ERROR: \"\" is not a valid verb!\n"},
  };
  for (const auto& test : cases) {
    restart();
    readAll(room2(std::string(test.line) + "\n"));
    EXPECT_EQ(game().room(2).roomVerb, test.verb) << test.line;
    EXPECT_EQ(game().room(2).roomSynonyms, test.synonyms) << test.line;
    EXPECT_EQ(shown(), test.screen) << test.line;
    EXPECT_EQ(diagnostics(), shown().empty() ? 0 : 1) << test.line;
  }
}

TEST_F(RoomBlock, SecondRoomSynonymsLineReplacesBothFields) {
  readAll(room2("ROOM_SYNONYMS GET TAKE\nROOM_SYNONYMS DROP LEAVE\n"));
  EXPECT_EQ(game().room(2).roomVerb, "DROP");
  EXPECT_EQ(game().room(2).roomSynonyms, "  LEAVE  ");
}

// The parts add up to 80: 14 for the keyword and its blank, 4 for "GET ", then 30 + 1 + 31. The
// stored list is 66 characters long with its padding.
TEST_F(RoomBlock, LongestRoomSynonymListIsKeptWhole) {
  std::string words = std::string(30, 'A') + " " + std::string(31, 'B');
  std::string line = "ROOM_SYNONYMS GET " + words;
  ASSERT_EQ(line.size(), 80u);
  readAll(room2(line + "\n"));
  EXPECT_EQ(game().room(2).roomSynonyms, "  " + words + "  ");
}

// Opening a room a second time does not reset its record: north and the locked door survive from
// the first block, while name and key are replaced.
TEST_F(RoomBlock, LaterBlockRewritesOnlyWhatItSets) {
  readAll(room2("NORTH 3\nKEY 301\nLOCKED_DOOR\n") +
          "ROOM 2\nGreat Hall\nSOUTH 4\nKEY 302\nEND_ROOM\n");
  const RoomRecord& room = game().room(2);
  EXPECT_EQ(room.name, "Great Hall");
  EXPECT_EQ(room.exits[0], 3);
  EXPECT_EQ(room.exits[1], 4);
  EXPECT_EQ(room.key, 302);
  EXPECT_TRUE(room.lockedDoor);
}

// 65538 - 65536 is 2, so the wrapped number is a valid room and is used without a report.
TEST_F(RoomBlock, HeaderNumberWrapsToSixteenBits) {
  readAll("ROOM 65538\nWrapped\nEND_ROOM\n");
  EXPECT_EQ(game().maxRoom, 2);
  EXPECT_EQ(game().room(2).name, "Wrapped");
}

struct FatalCase {
  const char* header;
};

// The numbers fail above the range, below it, by being absent, or after wrapping: 65537 becomes 1
// and 40000 turns negative. The maximum stays 0 and MAX_LIVES keeps its 3, which shows that the
// run stopped at the header.
TEST_F(RoomBlock, HeaderOutsideTheRoomsIsReportedThenStopsTheRun) {
  const FatalCase cases[] = {{"ROOM 300"}, {"room 1 ; lobby"}, {"ROOM"}, {"ROOM 65537"},
                             {"ROOM 40000"}};
  for (const auto& test : cases) {
    restart();
    readUntilStopped(std::string(test.header) + "\nName\nEND_ROOM\nMAX_LIVES 9\n");
    EXPECT_EQ(shown(), "\n" +
                           reportLine(test.header, "ROOMS have only been defined for 2 to 299") +
                           FATAL_LINE)
        << test.header;
    EXPECT_EQ(game().maxRoom, 0);
    EXPECT_EQ(game().maxLives, 3);
  }
}

// The last line has no line break and is still applied. The report quotes the header as it was
// read, with its blanks, lower case and comment.
TEST_F(RoomBlock, BlockWithoutEndLineIsReportedAndKeepsItsLastLine) {
  readAll("  room 2 ; hall\nHall\nNORTH 3");
  EXPECT_EQ(game().room(2).exits[0], 3);
  EXPECT_EQ(shown(), "Missing END_ line for:   room 2 ; hall\n");
  EXPECT_EQ(diagnostics(), 1);
}

// The header alone defines the room and raises the maximum; the missing name line leaves the name
// empty.
TEST_F(RoomBlock, BlockEndingAfterItsHeaderIsReported) {
  readAll("ROOM 3\n");
  EXPECT_EQ(game().maxRoom, 3);
  EXPECT_EQ(game().room(3).name, "");
  EXPECT_EQ(shown(), "Missing END_ line for: ROOM 3\n");
}

// The s suffix keeps the embedded NULs, where a plain literal would end at the first one. In a
// keyword line a NUL separates words like a blank, so NORTH still gets its 3.
TEST_F(RoomBlock, NulBytesStayInTheNameAndSeparateWords) {
  readAll("ROOM 2\n\0Hall\0\nNORTH\0 3\nEND_ROOM\n"s);
  EXPECT_EQ(game().room(2).name, "\0Hall\0"s);
  EXPECT_EQ(game().room(2).exits[0], 3);
}

}  // namespace
}  // namespace zorq
