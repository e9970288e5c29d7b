/*
 * Runs the data source reader over short .DAT texts and checks the creature records, the text
 * shown on the screen and the count of diagnostics. Most tests wrap their keyword lines in the
 * same creature 501 block, whose defaults are a location of 0, a threshold of 3 and a time
 * threshold of -1. Loops over several texts call restart first, because a record keeps what
 * earlier blocks set.
 */
#include "compiler/creature_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "compiler/data_file_fixture.h"

namespace zorq {
namespace {

using CreatureBlock = DataFileTest;

const std::string ROOM_OR_NONE_EXPLANATION =
    "Valid locations have only been defined for 0 and 2 to 299";

// A creature 501 block named troll with the given keyword lines.
std::string creature501(const std::string& lines) {
  // After the header come the name, an empty adjective and an empty short description. Each
  // keyword line passed in must end with a newline, or END_CREATURE would be joined to it.
  return "CREATURE 501\ntroll\n\n\n" + lines + "END_CREATURE\n";
}

// The name and adjective are trimmed and upper-cased, while the short description keeps its blanks
// and case. The name also becomes the first synonym, without setting useSynonyms.
TEST_F(CreatureBlock, FixedLinesAreReadAsForNouns) {
  readAll("CREATURE 501 ; troll\n  cave troll \n green\n  A troll.  \nEND_CREATURE\n");
  const CreatureRecord& creature = game().creature(501);
  EXPECT_EQ(creature.name, "CAVE TROLL");
  EXPECT_EQ(creature.synonyms, " CAVE TROLL ");
  EXPECT_FALSE(creature.useSynonyms);
  EXPECT_EQ(creature.adjective, "GREEN");
  EXPECT_EQ(creature.shortDescription, "  A troll.  ");
  EXPECT_EQ(game().maxCreature, 501);
  EXPECT_EQ(shown(), "");
}

TEST_F(CreatureBlock, WithoutKeywordsTheCreatureKeepsItsDefaults) {
  readAll(creature501(""));
  CreatureRecord expected;
  expected.name = "TROLL";
  expected.synonyms = " TROLL ";
  // Comparing the encoded records covers every encoded field at once, not just those named here.
  EXPECT_EQ(encodeCreature(game().creature(501)), encodeCreature(expected));
  EXPECT_EQ(game().creature(501).location, 0);
  EXPECT_EQ(game().creature(501).threshold, 3);
  EXPECT_EQ(game().creature(501).timeThreshold, -1);
}

TEST_F(CreatureBlock, KeywordsSetTheirFields) {
  readAll(creature501(
      "LOCATION 7\nWEAPON 9999\nPOINTS 15\nGROUPMEMBER\nHOSTILE\nFEMALE\n"
      "CREATURE_SYNONYMS ogre brute\n"));
  const CreatureRecord& creature = game().creature(501);
  EXPECT_EQ(creature.location, 7);
  EXPECT_EQ(creature.weapon, 9999);
  EXPECT_EQ(creature.points, 15);
  EXPECT_TRUE(creature.groupMember);
  EXPECT_TRUE(creature.hostile);
  EXPECT_EQ(creature.gender, 1);
  // The list is added with two blanks on each side, and the first synonym already ends in one,
  // hence three blanks after TROLL and two at the end.
  EXPECT_EQ(creature.synonyms, " TROLL   OGRE BRUTE  ");
  EXPECT_TRUE(creature.useSynonyms);
  EXPECT_EQ(shown(), "");
}

// The line is passed over and points keeps its default of 0.
TEST_F(CreatureBlock, ScoreIsNotAKeywordOfCreatures) {
  readAll(creature501("SCORE 10\n"));
  EXPECT_EQ(game().creature(501).points, 0);
}

struct LastValueCase {
  const char* lines;
  bool hostile;
  std::uint8_t gender;
};

// Each pair sets the same field twice. Gender is 1 for FEMALE and WOMAN, 2 for MALE and MAN, and 0
// when no line names it.
TEST_F(CreatureBlock, HostilityAndGenderTakeTheLastValue) {
  const LastValueCase cases[] = {
      {"HOSTILE\nFRIENDLY", false, 0}, {"FRIENDLY\nHOSTILE", true, 0},
      {"WOMAN\nMAN", false, 2},        {"MALE\nFEMALE", false, 1},
      {"man", false, 2},               {"woman", false, 1},
  };
  for (const auto& test : cases) {
    restart();
    readAll(creature501(std::string(test.lines) + "\n"));
    EXPECT_EQ(game().creature(501).hostile, test.hostile) << test.lines;
    EXPECT_EQ(game().creature(501).gender, test.gender) << test.lines;
  }
}

struct ThresholdCase {
  const char* line;
  std::int16_t threshold;
  std::int16_t timeThreshold;
};

// A bare "threshold" counts as a match with the number 0, replacing the default 3. "THRES 7" is
// one letter short of the mark and changes nothing.
TEST_F(CreatureBlock, ThresholdWordsAreRecognisedByTheirLetters) {
  const ThresholdCase cases[] = {
      {"THRESHOLD 5", 5, -1},      {"THRESH 4", 4, -1},
      {"TIMETHRESH 20", 3, 20},    {"TIME_THRESHOLD 9", 3, 9},
      {"THRESHTIME 8", 3, 8},      {"MYTHRESHOLDX 6", 6, -1},
      {"threshold", 0, -1},        {"TIME 7", 3, -1},
      {"THRES 7", 3, -1},
  };
  for (const auto& test : cases) {
    restart();
    readAll(creature501(std::string(test.line) + "\n"));
    EXPECT_EQ(game().creature(501).threshold, test.threshold) << test.line;
    EXPECT_EQ(game().creature(501).timeThreshold, test.timeThreshold) << test.line;
  }
}

// The header is shown as typed, comment included, but the faulty line in its trimmed, upper-cased
// form. The location is still stored as 1.
TEST_F(CreatureBlock, BadLocationIsReportedWithTheTrimmedUpperCasedLine) {
  readAll("creature 501 ; troll\ntroll\n\n\n  location 1  \nEND_CREATURE\n");
  EXPECT_EQ(game().creature(501).location, 1);
  EXPECT_EQ(shown(),
            "\ncreature 501 ; troll\n" + reportLine("LOCATION 1", ROOM_OR_NONE_EXPLANATION));
  EXPECT_EQ(diagnostics(), 1);
}

// 0 stands for no room; 2 and 299 are the ends of the room range, and 300 is the first number past
// it.
TEST_F(CreatureBlock, LocationMustBeNowhereOrARoom) {
  for (const char* line : {"LOCATION 0", "LOCATION 2", "LOCATION 299"}) {
    restart();
    readAll(creature501(std::string(line) + "\n"));
    EXPECT_EQ(shown(), "") << line;
  }
  for (const char* line : {"LOCATION 300", "LOCATION 1000", "LOCATION 500"}) {
    restart();
    readAll(creature501(std::string(line) + "\n"));
    EXPECT_EQ(shown(), "\nCREATURE 501\n" + reportLine(line, ROOM_OR_NONE_EXPLANATION));
  }
}

// The fixed lines overwrite the name, adjective, description and synonym list, so OGRE is gone.
// Fields set by keywords stay, which leaves useSynonyms true although the list now holds just the
// name.
TEST_F(CreatureBlock, LaterBlockReplacesFixedLinesAndKeepsTheRest) {
  readAll(creature501("CREATURE_SYNONYMS ogre\nHOSTILE\nTHRESHOLD 5\n") +
          "CREATURE 501\ngiant\nbig\nA giant.\nPOINTS 3\nEND_CREATURE\n");
  const CreatureRecord& creature = game().creature(501);
  EXPECT_EQ(creature.name, "GIANT");
  EXPECT_EQ(creature.adjective, "BIG");
  EXPECT_EQ(creature.shortDescription, "A giant.");
  EXPECT_EQ(creature.synonyms, " GIANT ");
  EXPECT_TRUE(creature.useSynonyms);
  EXPECT_TRUE(creature.hostile);
  EXPECT_EQ(creature.threshold, 5);
  EXPECT_EQ(creature.points, 3);
}

TEST_F(CreatureBlock, SynonymListIsCutToEighty) {
  // The whole list would be 9 + 62 + 10 = 81 characters, one more than fits, so the cut takes the
  // last blank and MORE survives.
  std::string words(62, 'W');
  readAll(creature501("CREATURE_SYNONYMS " + words + "\nCREATURE_SYNONYMS MORE\n"));
  std::string whole = " TROLL   " + words + "    MORE  ";
  EXPECT_EQ(game().creature(501).synonyms, whole.substr(0, 80));
}

// 499 and 700 are the nearest numbers outside 500..699. The highest creature number stays 0, so a
// refused header leaves no trace in it.
TEST_F(CreatureBlock, HeaderOutsideTheCreaturesIsReportedThenStopsTheRun) {
  for (const char* header : {"CREATURE 499", "CREATURE 700"}) {
    restart();
    readUntilStopped(std::string(header) + "\ntroll\n\n\nEND_CREATURE\n");
    EXPECT_EQ(shown(), "\n" +
                           reportLine(header, "CREATURES have only been defined for 500 to 699") +
                           FATAL_LINE);
    EXPECT_EQ(game().maxCreature, 0);
  }
}

// END_NOUN and END_CREATURES are passed over, as the POINTS line after them still reaches the
// creature. MAX_LIVES then shows that reading goes on normally after the real end.
TEST_F(CreatureBlock, OnlyTheEndCreatureWordClosesTheBlock) {
  readAll(creature501("END_NOUN\nEND_CREATURES\nPOINTS 4\n") + "MAX_LIVES 5\n");
  EXPECT_EQ(game().creature(501).points, 4);
  EXPECT_EQ(game().maxLives, 5);
}

// The text ends without a newline, yet POINTS 8 is applied, and the missing end counts as a single
// diagnostic without stopping the run.
TEST_F(CreatureBlock, BlockWithoutEndLineIsReportedAndKeepsItsLastLine) {
  readAll("CREATURE 501\ntroll\n\n\nPOINTS 8");
  EXPECT_EQ(game().creature(501).points, 8);
  EXPECT_EQ(shown(), "Missing END_ line for: CREATURE 501\n");
  EXPECT_EQ(diagnostics(), 1);
}

}  // namespace
}  // namespace zorq
