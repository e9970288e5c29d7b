/*
 * Feeds small data files through the reader and checks both the stored noun records and the text
 * reported along the way. A test passes its file to readAll, or to readUntilStopped when the
 * header must end the run, then looks at game().noun(n) and shown(). Where only the keyword lines
 * matter, noun301 supplies the header, the fixed lines and the closing line around them. Records
 * outlast the block that filled them, so a test that reads several unrelated files calls restart()
 * between them.
 */
#include "compiler/noun_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "compiler/data_file_fixture.h"

namespace zorq {
namespace {

using NounBlock = DataFileTest;

// The text expected under a rejected LOCATION line; a rejected KEY line gets none.
const std::string LOCATION_EXPLANATION =
    "Locations must be 0, 1, 1000 or in a ROOM (2 to 299)\n"
    "Locations may also be inside a NOUN (300 to 499)";

// A noun 301 block named lamp with the given keyword lines.
std::string noun301(const std::string& lines) {
  // The two empty lines stand for the adjective and the short description; without them the first
  // two keyword lines would be taken as those fields. Text passed in must end with a newline, or
  // END_NOUN would join its last line.
  return "NOUN 301\nlamp\n\n\n" + lines + "END_NOUN\n";
}

TEST_F(NounBlock, FixedLinesGiveNameAdjectiveAndShortDescription) {
  readAll("NOUN 301 ; lantern\n  brass lantern \n shiny\n  A Brass lantern.  \nEND_NOUN\n");
  const NounRecord& noun = game().noun(301);
  EXPECT_EQ(noun.name, "BRASS LANTERN");
  EXPECT_EQ(noun.synonyms, " BRASS LANTERN ");
  EXPECT_FALSE(noun.useSynonyms);
  EXPECT_EQ(noun.adjective, "SHINY");
  // The short description is stored as read, so its case and outer blanks stay, unlike the name
  // and adjective.
  EXPECT_EQ(noun.shortDescription, "  A Brass lantern.  ");
  EXPECT_EQ(game().maxNoun, 301);
  EXPECT_EQ(shown(), "");
}

// The three lines after the header are read by position, so the first END_NOUN becomes the name
// and does not close the block. LOCATION 700 is likewise never checked as a location, and location
// and weight keep their starting values.
TEST_F(NounBlock, FixedLinesAreConsumedWhateverTheyHold) {
  readAll("NOUN 301\nEND_NOUN\nLOCATION 700\nWEIGHT 3\nEND_NOUN\n");
  const NounRecord& noun = game().noun(301);
  EXPECT_EQ(noun.name, "END_NOUN");
  EXPECT_EQ(noun.adjective, "LOCATION 700");
  EXPECT_EQ(noun.shortDescription, "WEIGHT 3");
  EXPECT_EQ(noun.location, 0);
  EXPECT_EQ(noun.weight, 1);
  EXPECT_EQ(shown(), "");
}

TEST_F(NounBlock, EmptyAdjectiveAndDescriptionLinesGiveEmptyFields) {
  readAll(noun301(""));
  EXPECT_EQ(game().noun(301).adjective, "");
  EXPECT_EQ(game().noun(301).shortDescription, "");
}

// The synonym list is built from the whole trimmed line, not from the name field already cut to
// 22, so all 40 letters remain in it.
TEST_F(NounBlock, LongNameIsCutToTwentyTwoButTheSynonymListKeepsTheLine) {
  std::string name(40, 'x');
  readAll("NOUN 301\n" + name + "\nold and very much rusted beyond all repair\n" +
          std::string(90, 'd') + "\nEND_NOUN\n");
  EXPECT_EQ(game().noun(301).name, std::string(22, 'X'));
  EXPECT_EQ(game().noun(301).synonyms, " " + std::string(40, 'X') + " ");
  EXPECT_EQ(game().noun(301).adjective, "OLD AND VERY MUCH RUST");
  EXPECT_EQ(game().noun(301).shortDescription, std::string(80, 'd'));
}

TEST_F(NounBlock, SynonymLinesAccumulateAfterTheName) {
  readAll("NOUN 301\nBrass Lantern\n\n\nNOUN_SYNONYMS lamp light\nnoun_synonyms torch\nEND_NOUN\n");
  // The rest of a synonym line arrives with a blank on each side, and addSynonyms puts one more
  // before and after it. With the list's own closing blank that makes three blanks before LAMP and
  // four before TORCH.
  EXPECT_EQ(game().noun(301).synonyms, " BRASS LANTERN   LAMP LIGHT    TORCH  ");
  EXPECT_TRUE(game().noun(301).useSynonyms);
}

TEST_F(NounBlock, SynonymListIsCutToEighty) {
  std::string first = "NOUN_SYNONYMS " + std::string(40, 'A');
  std::string second = "NOUN_SYNONYMS " + std::string(40, 'B');
  readAll(noun301(first + "\n" + second + "\n"));
  // The uncut list is 94 characters: 52 come before the first B, so 28 of the 40 Bs survive the
  // cut to 80.
  std::string whole = " LAMP   " + std::string(40, 'A') + "    " + std::string(40, 'B') + "  ";
  EXPECT_EQ(game().noun(301).synonyms, whole.substr(0, 80));
}

TEST_F(NounBlock, PositionIsTheLowerCasedRestOfTheLineCutToTwentyTwo) {
  readAll(noun301("POSITION UNDER THE BED\n"));
  EXPECT_EQ(game().noun(301).position, " under the bed ");
  restart();
  readAll(noun301("position Hanging From The Old Oak Beam\n"));
  // The leading blank counts toward the 22, so the cut falls just after the blank that follows
  // "old".
  EXPECT_EQ(game().noun(301).position, " hanging from the old ");
}

TEST_F(NounBlock, NumberKeywordsSetTheirFields) {
  readAll(noun301("WEIGHT 5\nSIZE 7\nSCORE 10\nNUM_SHOTS 6\nKEY 302\nLOCATION 2\n"));
  const NounRecord& noun = game().noun(301);
  EXPECT_EQ(noun.weight, 5);
  EXPECT_EQ(noun.size, 7);
  EXPECT_EQ(noun.points, 10);
  EXPECT_EQ(noun.numShots, 6);
  EXPECT_EQ(noun.key, 302);
  EXPECT_EQ(noun.location, 2);
  restart();
  readAll(noun301("POINTS 20\nBULLETS 3\nWEIGHT\n"));
  EXPECT_EQ(game().noun(301).points, 20);
  EXPECT_EQ(game().noun(301).numShots, 3);
  // A keyword without a number stores 0, replacing the starting weight of 1.
  EXPECT_EQ(game().noun(301).weight, 0);
}

struct FlagCase {
  const char* lines;
  bool NounRecord::*field;
  bool value;
};

TEST_F(NounBlock, FlagKeywordsSetAndClearTheirFlags) {
  // Clearing keywords follow the setting one, so that the flag has a value to lose. NON POISONOUS
  // written with a space is not a keyword, so the flag set before it stays true.
  const FlagCase cases[] = {
      {"IS_GUN", &NounRecord::isGun, true},
      {"CAN_SHOOT", &NounRecord::isGun, true},
      {"READABLE", &NounRecord::readable, true},
      {"READABLE\nUNREADABLE", &NounRecord::readable, false},
      {"TOUCHABLE", &NounRecord::pushable, true},
      {"PUSHABLE", &NounRecord::pushable, true},
      {"TURNABLE", &NounRecord::turnable, true},
      {"PLAYABLE", &NounRecord::playable, true},
      {"PULLABLE", &NounRecord::pullable, true},
      {"PLURAL", &NounRecord::plural, true},
      {"ON", &NounRecord::isOn, true},
      {"ON\nOFF", &NounRecord::isOn, false},
      {"CLOSEABLE", &NounRecord::closable, true},
      {"CLOSABLE", &NounRecord::closable, true},
      {"CLOSABLE\nUNCLOSEABLE", &NounRecord::closable, false},
      {"CLOSABLE\nUNCLOSABLE", &NounRecord::closable, false},
      {"WEARABLE", &NounRecord::wearable, true},
      {"WEARABLE\nUNWEARABLE", &NounRecord::wearable, false},
      {"OPEN", &NounRecord::isOpen, true},
      {"OPEN\nCLOSED", &NounRecord::isOpen, false},
      {"LOCKABLE", &NounRecord::lockable, true},
      {"LOCKABLE\nUNLOCKABLE", &NounRecord::lockable, false},
      {"LOCKED", &NounRecord::isLocked, true},
      {"LOCKED\nUNLOCKED", &NounRecord::isLocked, false},
      {"EDIBLE", &NounRecord::edible, true},
      {"EDIBLE\nINEDIBLE", &NounRecord::edible, false},
      {"DRINKABLE", &NounRecord::drinkable, true},
      {"DRINKABLE\nUNDRINKABLE", &NounRecord::drinkable, false},
      {"POISONOUS", &NounRecord::poisonous, true},
      {"POISONOUS\nNONPOISONOUS", &NounRecord::poisonous, false},
      {"POISONOUS\nNON-POISONOUS", &NounRecord::poisonous, false},
      {"POISONOUS\nNON POISONOUS", &NounRecord::poisonous, true},
      {"UNMOVABLE", &NounRecord::movable, false},
      {"UNMOVEABLE", &NounRecord::movable, false},
      {"UNMOVABLE\nMOVABLE", &NounRecord::movable, true},
      {"UNMOVABLE\nMOVEABLE", &NounRecord::movable, true},
      {"IS_LIGHT", &NounRecord::isLight, true},
      {"light", &NounRecord::isLight, true},
      {"GAME_WIN", &NounRecord::gameWin, true},
  };
  for (const auto& test : cases) {
    restart();
    readAll(noun301(std::string(test.lines) + "\n"));
    // A fresh record supplies the starting value of every field the keyword should leave alone.
    NounRecord expected;
    expected.*test.field = test.value;
    NounRecord& noun = game().noun(301);
    EXPECT_EQ(noun.*test.field, test.value) << test.lines;
    // Nothing else changes: compare the images with the fixed lines set alike.
    expected.name = noun.name;
    expected.synonyms = noun.synonyms;
    // Comparing encoded records also catches a keyword that sets a second field besides its own.
    EXPECT_EQ(encodeNoun(noun), encodeNoun(expected)) << test.lines;
  }
}

TEST_F(NounBlock, LocationsCarriedWornInARoomOrInANounPass) {
  readAll(noun301("LOCATION 1\n") + "NOUN 302\nring\n\n\nLOCATION 1000\nEND_NOUN\n" +
          "NOUN 303\npearl\n\n\nLOCATION 301\nEND_NOUN\n" +
          "NOUN 304\ncoin\n\n\nLOCATION 299\nEND_NOUN\n");
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(game().noun(303).location, 301);
  // No keyword line sets this count; it comes from the pearl, whose location is 301.
  EXPECT_EQ(game().noun(301).contentsCount, 1);
}

TEST_F(NounBlock, BadLocationIsReportedUnderTheHeaderAsReadAndStored) {
  readAll("noun 305 ; lamp\nlamp\n\n\n  location 700\nEND_NOUN\n");
  // The number is stored before it is checked, so a reported location still ends up in the record.
  EXPECT_EQ(game().noun(305).location, 700);
  EXPECT_EQ(shown(), "\nnoun 305 ; lamp\n" + reportLine("  location 700", LOCATION_EXPLANATION));
  EXPECT_EQ(diagnostics(), 1);
}

// 500 is the first number past the nouns, whose range ends at 499.
TEST_F(NounBlock, LocationAtACreatureNumberIsReported) {
  readAll("NOUN 305\nlamp\n\n\nLOCATION 500\nEND_NOUN\n");
  EXPECT_EQ(shown(), "\nNOUN 305\n" + reportLine("LOCATION 500", LOCATION_EXPLANATION));
}

TEST_F(NounBlock, KeyMustBeZeroOrANounAndIsReportedWithoutExplanation) {
  readAll("NOUN 305\nbox\n\n\nKEY 0\nKEY 250\nEND_NOUN\n");
  EXPECT_EQ(game().noun(305).key, 250);
  // Only KEY 250 is reported, since 0 means no key.
  EXPECT_EQ(shown(), "\nNOUN 305\n  KEY 250 <-- \n");
}

TEST_F(NounBlock, LaterBlockReplacesFixedLinesAndRestartsTheSynonymList) {
  readAll(noun301("NOUN_SYNONYMS light\nWEIGHT 4\nOPEN\n") +
          "NOUN 301\nlantern\nold\nAn old lantern.\nSIZE 2\nEND_NOUN\n");
  const NounRecord& noun = game().noun(301);
  EXPECT_EQ(noun.name, "LANTERN");
  EXPECT_EQ(noun.adjective, "OLD");
  EXPECT_EQ(noun.shortDescription, "An old lantern.");
  EXPECT_EQ(noun.synonyms, " LANTERN ");
  // The fixed lines restart the list but do not touch this flag, and opening the block again does
  // not reset the record, so weight and isOpen also carry over.
  EXPECT_TRUE(noun.useSynonyms);
  EXPECT_EQ(noun.weight, 4);
  EXPECT_EQ(noun.size, 2);
  EXPECT_TRUE(noun.isOpen);
}

TEST_F(NounBlock, OnlyTheEndNounWordClosesTheBlock) {
  // END_NOUNS is passed over and WEIGHT is still read; MAX_LIVES then shows that reading goes on
  // normally after the real end.
  readAll(noun301("END_NOUNS\nWEIGHT 9\n") + "MAX_LIVES 5\n");
  EXPECT_EQ(game().noun(301).weight, 9);
  EXPECT_EQ(game().maxLives, 5);
}

TEST_F(NounBlock, HeaderOutsideTheNounsIsReportedThenStopsTheRun) {
  // One number on either side of the range, and a header with no number at all.
  for (const char* header : {"NOUN 299", "NOUN 500", "noun"}) {
    restart();
    readUntilStopped(std::string(header) + "\nlamp\n\n\nEND_NOUN\n");
    EXPECT_EQ(shown(), "\n" + reportLine(header, "NOUNS have only been defined for 300 to 499") +
                           FATAL_LINE);
    // The header is refused before the highest noun number is raised.
    EXPECT_EQ(game().maxNoun, 0);
  }
}

TEST_F(NounBlock, BlockWithoutEndLineIsReportedAndKeepsItsLastLine) {
  // The last line has no newline and must still be applied.
  readAll("NOUN 301\nlamp\n\n\nWEIGHT 3");
  EXPECT_EQ(game().noun(301).weight, 3);
  EXPECT_EQ(shown(), "Missing END_ line for: NOUN 301\n");
  EXPECT_EQ(diagnostics(), 1);
}

TEST_F(NounBlock, BlockEndingInsideItsFixedLinesIsReported) {
  readAll("NOUN 301 ; lamp\nlamp\n");
  EXPECT_EQ(game().noun(301).name, "LAMP");
  // Fixed lines past the end of the file read as empty, so the block still gets its name, and the
  // missing end is reported once.
  EXPECT_EQ(game().noun(301).adjective, "");
  EXPECT_EQ(shown(), "Missing END_ line for: NOUN 301 ; lamp\n");
}

}  // namespace
}  // namespace zorq
