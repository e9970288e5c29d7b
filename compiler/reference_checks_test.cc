/*
 * Exercises the reference checks at three levels: the bare range decision, single reports through
 * checkRef and fatalRangeCheck, and the whole pass over a database. The fixture supplies a
 * Compilation whose screen writes to a captured console, so tests compare the exact text as well
 * as the failure and diagnostic counts. Tests of the pass fill c->game directly instead of parsing
 * a file, so no source lines are recorded and the warning about undefined numbers stays out of the
 * expected text.
 */
#include "compiler/reference_checks.h"
#include "testing/captured_console.h"
#include "testing/in_memory_file_system.h"

#include <gtest/gtest.h>

#include <memory>

namespace zorq {
namespace {

// The member order matters: the screen is built on the console, and the compilation on the screen
// and the files, so those must exist before it and outlive it.
class ReferenceChecks : public ::testing::Test {
 protected:
  CapturedConsole console;
  Screen screen{console};
  InMemoryFileSystem files;
  std::unique_ptr<Compilation> c = std::make_unique<Compilation>(screen, files);
};

struct ValidityCase {
  CheckKind kind;
  std::int16_t value;
  bool valid;
};

// The cases sit on both sides of the bounds, such as 299 and 300 for rooms. Message -25536 is what
// 40000 becomes in sixteen signed bits (40000 - 65536), so a wrapped number must fail as well.
TEST(ReferenceValidity, EditionLimitsAcceptExactlyTheDocumentedValues) {
  const ValidityCase cases[] = {
      {CheckKind::Room, 1, false},         {CheckKind::Room, 2, true},
      {CheckKind::Room, 299, true},        {CheckKind::Room, 300, false},
      {CheckKind::Noun, 299, false},       {CheckKind::Noun, 300, true},
      {CheckKind::Noun, 499, true},        {CheckKind::Noun, 500, false},
      {CheckKind::Creature, 499, false},   {CheckKind::Creature, 500, true},
      {CheckKind::Creature, 699, true},    {CheckKind::Creature, 700, false},
      {CheckKind::Location, 0, true},      {CheckKind::Location, 1, true},
      {CheckKind::Location, 1000, true},   {CheckKind::Location, 2, true},
      {CheckKind::Location, 299, true},    {CheckKind::Location, 300, true},
      {CheckKind::Location, 499, true},    {CheckKind::Location, 500, false},
      {CheckKind::Location, 699, false},   {CheckKind::Location, 700, false},
      {CheckKind::Location, -1, false},    {CheckKind::Location, 999, false},
      {CheckKind::RoomOrNone, 0, true},    {CheckKind::RoomOrNone, 1, false},
      {CheckKind::RoomOrNone, 2, true},    {CheckKind::RoomOrNone, 299, true},
      {CheckKind::RoomOrNone, 300, false}, {CheckKind::RoomOrNone, 1000, false},
      {CheckKind::NounOrNone, 0, true},    {CheckKind::NounOrNone, 1, false},
      {CheckKind::NounOrNone, 250, false}, {CheckKind::NounOrNone, 300, true},
      {CheckKind::NounOrNone, 499, true},  {CheckKind::NounOrNone, 500, false},
      {CheckKind::Message, 0, false},      {CheckKind::Message, 1, true},
      {CheckKind::Message, 600, true},     {CheckKind::Message, 601, false},
      {CheckKind::Message, -25536, false}, {CheckKind::Question, 0, false},
      {CheckKind::Question, 1, true},      {CheckKind::Question, 25, true},
      {CheckKind::Question, 26, false},
  };
  // Default limits are those of the edition: rooms to 299, nouns to 499, creatures to 699 and
  // messages to 600.
  CheckLimits limits;
  for (const auto& test : cases)
    EXPECT_EQ(isValidReference(limits, test.value, test.kind), test.valid)
        << "kind " << static_cast<int>(test.kind) << " value " << test.value;
}

// The kinds that combine ranges must follow the same narrowed limits: noun 311 fails as a location
// as well as a key.
TEST(ReferenceValidity, NarrowedLimitsBoundEveryKind) {
  CheckLimits limits;
  limits.roomLimit = 120;
  limits.nounLimit = 310;
  // A limit below the first creature number, 500, leaves an empty range, so even 500 fails.
  limits.creatureLimit = 0;
  EXPECT_TRUE(isValidReference(limits, 120, CheckKind::Room));
  EXPECT_FALSE(isValidReference(limits, 121, CheckKind::Room));
  EXPECT_FALSE(isValidReference(limits, 121, CheckKind::RoomOrNone));
  EXPECT_TRUE(isValidReference(limits, 310, CheckKind::Location));
  EXPECT_FALSE(isValidReference(limits, 311, CheckKind::Location));
  EXPECT_FALSE(isValidReference(limits, 311, CheckKind::NounOrNone));
  EXPECT_FALSE(isValidReference(limits, 500, CheckKind::Creature));
}

// Room 12 has no block here, yet nothing is printed: checkRef tests the range and does not ask
// whether the number was defined.
TEST_F(ReferenceChecks, ValidValuePrintsAndCountsNothing) {
  checkRef(*c, 12, "ROOM 3", "NORTH 12", CheckKind::RoomOrNone);
  EXPECT_EQ(console.text(), "");
  EXPECT_EQ(c->checks.failureCount, 0);
  EXPECT_EQ(screen.diagnosticCount(), 0);
}

// 400 lies above the room limit of 299 and is not 0, so RoomOrNone rejects it. The expected text
// fixes the blank line, the header on its own line and the two blanks before the quoted line.
TEST_F(ReferenceChecks, ReportShowsEmptyLineHeaderAndQuotedLine) {
  checkRef(*c, 400, "ROOM 12", "NORTH 400", CheckKind::RoomOrNone);
  EXPECT_EQ(console.text(),
            "\nROOM 12\n  NORTH 400 <-- Valid locations have only been defined for 0 and 2 to "
            "299\n");
  EXPECT_EQ(c->checks.failureCount, 1);
  EXPECT_EQ(screen.diagnosticCount(), 1);
}

struct ReportCase {
  CheckKind kind;
  std::int16_t value;
  const char* line;
  const char* shown;
};

// Each value lies just outside its range or in a gap. NounOrNone is the odd one: its report stops
// after the arrow and a blank.
TEST_F(ReferenceChecks, EachKindWritesItsExplanation) {
  const ReportCase cases[] = {
      {CheckKind::Room, 300, "ROOM 300",
       "\n  ROOM 300 <-- ROOMS have only been defined for 2 to 299\n"},
      {CheckKind::Noun, 500, "NOUN 500",
       "\n  NOUN 500 <-- NOUNS have only been defined for 300 to 499\n"},
      {CheckKind::Creature, 700, "CREATURE 700",
       "\n  CREATURE 700 <-- CREATURES have only been defined for 500 to 699\n"},
      {CheckKind::Location, 700, "LOCATION 700",
       "\n  LOCATION 700 <-- Locations must be 0, 1, 1000 or in a ROOM (2 to 299)\n"
       "Locations may also be inside a NOUN (300 to 499)\n"},
      {CheckKind::RoomOrNone, 1, "LOCATION 1",
       "\n  LOCATION 1 <-- Valid locations have only been defined for 0 and 2 to 299\n"},
      {CheckKind::NounOrNone, 250, "KEY 250", "\n  KEY 250 <-- \n"},
      {CheckKind::Message, 601, "MESSAGE 601",
       "\n  MESSAGE 601 <-- MESSAGES have only been defined for 1 to 600\n"},
      {CheckKind::Question, 26, "QUESTION 26",
       "\n  QUESTION 26 <-- QUESTIONS have only been defined for 1 to 25\n"},
  };
  for (const auto& test : cases) {
    // A new console, screen and compilation per case keep the text and the diagnostic count down
    // to one report.
    CapturedConsole out;
    Screen s(out);
    Compilation fresh(s, files);
    checkRef(fresh, test.value, "", test.line, test.kind);
    EXPECT_EQ(out.text(), test.shown);
    EXPECT_EQ(s.diagnosticCount(), 1);
  }
}

// The line has 98 characters, 8 from the tab and "key 250" plus 90 of filler, and is cut to 80.
// The tab and the lower case survive, so the quoted text is not normalized.
TEST_F(ReferenceChecks, QuotedLineIsShownAsGivenUpToEightyCharacters) {
  std::string line = "\tkey 250" + std::string(90, 'x');
  checkRef(*c, 250, "NOUN 305", line, CheckKind::NounOrNone);
  EXPECT_EQ(console.text(), "\nNOUN 305\n  " + line.substr(0, 80) + " <-- \n");
}

// Message 0 and question 26 fail while message 1 passes, so three calls give a count of 2.
TEST_F(ReferenceChecks, EveryFailureCountsOnce) {
  checkRef(*c, 0, "", "MESSAGE", CheckKind::Message);
  checkRef(*c, 1, "", "MESSAGE 1", CheckKind::Message);
  checkRef(*c, 26, "", "ANSWER 26", CheckKind::Question);
  EXPECT_EQ(c->checks.failureCount, 2);
  EXPECT_EQ(screen.diagnosticCount(), 2);
}

// The exception is caught by hand because its status has to be read; FAIL covers the case where
// nothing is thrown.
TEST_F(ReferenceChecks, FatalRangeCheckStopsWithExitTwo) {
  try {
    fatalRangeCheck(*c, 300, 2, 299);
    FAIL() << "no stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.status, 2);
  }
  EXPECT_EQ(console.text(), "This is a FATAL error!!!  Fix it, then QUORLEX again.\n");
}

// Both bounds pass silently and 1 throws, so the message appears once although the function ran
// three times.
TEST_F(ReferenceChecks, FatalRangeCheckPassesValuesInRange) {
  EXPECT_NO_THROW(fatalRangeCheck(*c, 2, 2, 299));
  EXPECT_NO_THROW(fatalRangeCheck(*c, 299, 2, 299));
  EXPECT_THROW(fatalRangeCheck(*c, 1, 2, 299), FatalStop);
  EXPECT_EQ(console.text(), "This is a FATAL error!!!  Fix it, then QUORLEX again.\n");
}

// Limits are copied even when the maximum is 0, and the message limit keeps its 600.
TEST_F(ReferenceChecks, NarrowLimitsTakesTheHighestNumbersDefined) {
  c->game.maxRoom = 120;
  c->game.maxNoun = 350;
  c->game.maxCreature = 0;
  narrowLimits(*c);
  EXPECT_EQ(c->checks.roomLimit, 120);
  EXPECT_EQ(c->checks.nounLimit, 350);
  EXPECT_EQ(c->checks.creatureLimit, 0);
  EXPECT_EQ(c->checks.messageLimit, 600);
}

// An untouched database has a highest room of 0 but a starting and a resurrection room of 2, so
// both globals fail against the empty range "2 to 0". The unset treasure room adds no report.
TEST_F(ReferenceChecks, NoRoomsFailsTheStartingRoomWithTwoToZero) {
  checkReferences(*c);
  EXPECT_EQ(console.text(),
            "\n  STARTING_ROOM 2 <-- ROOMS have only been defined for 2 to 0\n"
            "\n  RESURRECTION_ROOM 2 <-- Valid locations have only been defined for 0 and 2 to "
            "0\n");
}

TEST_F(ReferenceChecks, StartingRoomBeyondTheHighestRoomFailsAfterParsing) {
  c->game.maxRoom = 120;
  c->game.startingRoom = 150;
  c->game.resurrectionRoom = 150;
  // Before the pass the limit is still 299, so 150 is accepted; narrowing to 120 is what makes the
  // same number fail below.
  checkRef(*c, 150, "", "STARTING_ROOM 150", CheckKind::Room);
  EXPECT_EQ(console.text(), "");
  checkReferences(*c);
  EXPECT_EQ(console.text(),
            "\n  STARTING_ROOM 150 <-- ROOMS have only been defined for 2 to 120\n"
            "\n  RESURRECTION_ROOM 150 <-- Valid locations have only been defined for 0 and 2 "
            "to 120\n");
}

// The pass runs three times on one compilation, which works because the limits are taken afresh
// from the game each time. Unset and 1 print nothing; 6 fails because rooms end at 5, and the noun
// range reads "300 to 0" because no noun exists.
TEST_F(ReferenceChecks, TreasureRoomIsCheckedOnlyWhenSet) {
  c->game.maxRoom = 5;
  checkReferences(*c);
  EXPECT_EQ(console.text(), "");
  c->game.treasureRoom = 1;
  checkReferences(*c);
  EXPECT_EQ(console.text(), "");
  c->game.treasureRoom = 6;
  checkReferences(*c);
  EXPECT_EQ(console.text(),
            "\n  TREASURE_ROOM 6 <-- Locations must be 0, 1, 1000 or in a ROOM (2 to 5)\n"
            "Locations may also be inside a NOUN (300 to 0)\n");
}

// Three bad exits of one room give three full reports in the order of the exits array. The zero
// for west is valid and adds neither text nor count.
TEST_F(ReferenceChecks, RoomHeaderIsRepeatedForEveryFailedCheck) {
  c->game.maxRoom = 3;
  RoomRecord& room = c->game.room(3);
  room.exits[0] = 4;     // north
  room.exits[3] = 0;     // west: no exit
  room.exits[8] = 9;     // up
  room.exits[11] = 300;  // exit
  checkReferences(*c);
  const std::string why = " <-- Valid locations have only been defined for 0 and 2 to 3\n";
  EXPECT_EQ(console.text(),
            "\nROOM 3\n  NORTH 4" + why + "\nROOM 3\n  UP 9" + why + "\nROOM 3\n  EXIT 300" + why);
  EXPECT_EQ(c->checks.failureCount, 3);
}

// Pins the order of reports within a room: exits, special exit, key, light. Light 2 is read as a
// noun number and falls below 300.
TEST_F(ReferenceChecks, RoomSpecialKeyAndLightAreCheckedInOrder) {
  c->game.maxRoom = 2;
  c->game.maxNoun = 300;
  RoomRecord& room = c->game.room(2);
  room.exits[9] = 3;  // down
  room.specialExit = 7;
  room.key = 301;
  room.light = 2;
  checkReferences(*c);
  EXPECT_EQ(console.text(),
            "\nROOM 2\n  DOWN 3 <-- Valid locations have only been defined for 0 and 2 to 2\n"
            "\nROOM 2\n  SPECIAL 7 <-- ROOMS have only been defined for 2 to 2\n"
            "\nROOM 2\n  KEY 301 <-- NOUNS have only been defined for 300 to 300\n"
            "\nROOM 2\n  LIGHT 2 <-- NOUNS have only been defined for 300 to 300\n");
}

// No noun exists here, so a light of 1 would be reported if it were checked as a noun.
TEST_F(ReferenceChecks, ZeroSpecialKeyAndLightOneAreNotChecked) {
  c->game.maxRoom = 2;
  c->game.room(2).light = 1;
  checkReferences(*c);
  EXPECT_EQ(console.text(), "");
}

// Location 500 is neither room nor noun. Noun 303 lies inside itself and still passes, because the
// check looks at ranges and not at loops; its key 304 is one past the highest noun.
TEST_F(ReferenceChecks, NounLocationsAndKeysAreCheckedAgainstDefinedNumbers) {
  c->game.maxRoom = 10;
  c->game.maxNoun = 303;
  c->game.noun(300).location = 1;
  c->game.noun(301).location = 1000;
  c->game.noun(302).location = 500;
  c->game.noun(303).location = 303;
  c->game.noun(303).key = 304;
  checkReferences(*c);
  EXPECT_EQ(console.text(),
            "\nNOUN 302\n  LOCATION 500 <-- Locations must be 0, 1, 1000 or in a ROOM (2 to 10)\n"
            "Locations may also be inside a NOUN (300 to 303)\n"
            "\nNOUN 303\n  KEY 304 <-- NOUNS have only been defined for 300 to 303\n");
}

// Creature 500 has a bad location from the start, but with a highest creature of 0 the pass does
// not visit it. Raising the maximum to 501 brings in both creatures, and 500 fails because 5 is
// above room 4.
TEST_F(ReferenceChecks, CreatureLocationsAreCheckedOnlyWhenCreaturesExist) {
  c->game.maxRoom = 4;
  c->game.creature(500).location = 5;
  checkReferences(*c);
  EXPECT_EQ(console.text(), "");
  c->game.maxCreature = 501;
  c->game.creature(501).location = 4;
  checkReferences(*c);
  EXPECT_EQ(console.text(),
            "\nCREATURE 500\n  LOCATION 5 <-- Valid locations have only been defined for 0 and 2 "
            "to 4\n");
}

}  // namespace
}  // namespace zorq
