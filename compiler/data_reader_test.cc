/*
 * Feeds short data sources through the whole reader and compares what is left behind: the game
 * database, the screen text, the number of diagnostics and the records of the string file. Most
 * tests use the DataFileTest fixture, where read gives the exit status of a stop, if there was
 * one, and restart comes before the next source when a test reads several. The keyword search is
 * tested on its tables alone, and the read failure builds its own Compilation on a failing file
 * system. The last tests read random bytes, shuffled keywords and a huge line.
 */
#include "compiler/data_reader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/string_file.h"
#include "common/text_utilities.h"
#include "compiler/data_file_fixture.h"
#include "testing/captured_console.h"
#include "testing/in_memory_file_system.h"

namespace zorq {
namespace {

using namespace std::string_literals;
using DataStatements = DataFileTest;

// Every keyword of a block and words near it, as the first word of a line
// and as the whole line: the search by first letters finds the row that the
// plain search of the table finds.
template <typename Record, std::size_t N>
void expectRowsOfThePlainSearch(const std::array<PropertyKeyword<Record>, N>& rows,
                                const FirstLetters<N>& letters) {
  // Words outside the tables: the empty word has no first character at all, and "\xff" is negative
  // where char is signed, so both try the lookup by first character at its edges.
  std::vector<std::string> words = {"", "X", "\xff", "-", "LOCATIONS"};
  for (const PropertyKeyword<Record>& row : rows) {
    // A keyword gives three words: LOCATION gives itself, LOCATIONS, which is one letter too long,
    // and OCATION, which begins with another letter and so selects other rows.
    words.emplace_back(row.keyword);
    words.push_back(std::string(row.keyword) + "S");
    words.emplace_back(row.keyword.substr(1));
  }
  for (const std::string& word : words) {
    // The bare word is also the whole line, which rows matched by the whole line need. With "; "
    // or "(" in front, the line and its first word begin with different characters, so the search
    // has to look under both.
    for (const std::string& line : {word, word + " 5", "; " + word, "(" + word + ")"}) {
      KeywordLine k{line, line, firstWordView(line), 0, NumberFit::Fits};
      // Compares row addresses, so an equal row elsewhere in the table would not pass; two null
      // results agree that there is no match.
      EXPECT_EQ(findLineKeyword(rows, letters, k), findKeyword(rows, k.keyword, k.line)) << line;
    }
  }
}

TEST(KeywordLines, AreFoundByFirstLettersAsByAPlainSearchOfTheTable) {
  // keywordLetters is consteval, so the letter tables are built while compiling, and a table it
  // could not handle would fail the build.
  constexpr auto roomLetters = keywordLetters(ROOM_KEYWORDS);
  constexpr auto nounLetters = keywordLetters(NOUN_KEYWORDS);
  constexpr auto creatureLetters = keywordLetters(CREATURE_KEYWORDS);
  expectRowsOfThePlainSearch(ROOM_KEYWORDS, roomLetters);
  expectRowsOfThePlainSearch(NOUN_KEYWORDS, nounLetters);
  expectRowsOfThePlainSearch(CREATURE_KEYWORDS, creatureLetters);
}

const std::string ROOM_EXPLANATION = "ROOMS have only been defined for 2 to 299";
const std::string QUESTION_EXPLANATION = "QUESTIONS have only been defined for 1 to 25";

// Even without a statement the string file gets its first and last record. The defaults differ in
// letter case, "NONE" for questions and answers but "none" for verb lists, and the comparisons
// depend on that.
TEST_F(DataStatements, EmptyFileKeepsEveryDefaultAndClosesTheStringFile) {
  readAll("");
  const GameDatabase& g = game();
  EXPECT_EQ(g.startingRoom, 2);
  EXPECT_EQ(g.resurrectionRoom, 2);
  EXPECT_EQ(g.treasureRoom, NO_TREASURE_ROOM);
  EXPECT_EQ(g.maxLives, 3);
  EXPECT_EQ(g.maximumScore, 0);
  EXPECT_EQ(g.maxRoom, 0);
  EXPECT_EQ(g.maxNoun, 0);
  EXPECT_EQ(g.maxCreature, 0);
  EXPECT_EQ(g.questions[1], "NONE");
  EXPECT_EQ(g.answers[25], "NONE");
  EXPECT_EQ(g.verbSynonyms[33], "none");
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(stringRecords(), (std::vector<std::string>{std::string(STRING_FILE_HEADER),
                                                        std::string(END_OF_FILE_MARK)}));
}

TEST_F(DataStatements, DataSourceThatCannotBeOpenedStopsTheRun) {
  c->names.dataSource = "MISSING.DAT";
  // The name is changed after the fixture is set up, so the text given to read is not found under
  // it. value_or(-1) turns a run that did not stop into a failed comparison.
  EXPECT_EQ(read("").value_or(-1), EXIT_STOPPED);
  EXPECT_EQ(shown(), "Cannot read MISSING.DAT\n");
}

// A file system whose files open but fail on the first read.
class UnreadableFiles : public InMemoryFileSystem {
  class Failing : public InputFile {
   public:
    // A read of 0 bytes alone would look like the end of an empty file; failed_ is what tells the
    // two apart. It is false until the first read, so opening succeeds.
    std::size_t read(std::span<std::uint8_t>) override {
      failed_ = true;
      return 0;
    }
    bool seek(std::uint64_t) override { return false; }
    bool failed() const override { return failed_; }

   private:
    bool failed_ = false;
  };

 public:
  std::unique_ptr<InputFile> openForReading(std::string_view) override {
    return std::make_unique<Failing>();
  }
};

TEST(DataSourceRead, ReadFailureStopsTheRun) {
  CapturedConsole console;
  Screen screen(console);
  UnreadableFiles files;
  auto c = std::make_unique<Compilation>(screen, files);
  c->names.dataSource = "GAME.DAT";
  c->names.stringFile = "GAME.D$$";
  // Works on these files too, because UnreadableFiles overrides opening for reading and leaves
  // writing to the in-memory file system.
  createStringFile(*c);
  try {
    readDataFile(*c);
    // Reached when nothing was thrown; without it a reader that returned normally would skip the
    // check of the status.
    ADD_FAILURE() << "no stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.status, EXIT_STOPPED);
  }
  // The same text as for a file that cannot be opened: the user is not told at which of the two
  // steps the source failed.
  EXPECT_EQ(console.text(), "Cannot read GAME.DAT\n");
}

// STARTING_ROOM comes twice and 7 replaces 4. The number is found behind a "#" and in front of a
// trailing comment, so "#9" gives 9 and "250 ; points" gives 250.
TEST_F(DataStatements, GlobalSettingsTakeTheLastValueInAnyLetterCase) {
  readAll(
      "STARTING_ROOM 4\n"
      "starting_room 7\n"
      "Treasure_Room 12\n"
      "MAX_LIVES 5\n"
      "maximum_score 250 ; points\n"
      "RESURRECTION_ROOM #9\n");
  EXPECT_EQ(game().startingRoom, 7);
  EXPECT_EQ(game().treasureRoom, 12);
  EXPECT_EQ(game().maxLives, 5);
  EXPECT_EQ(game().maximumScore, 250);
  EXPECT_EQ(game().resurrectionRoom, 9);
  EXPECT_EQ(shown(), "");
}

TEST_F(DataStatements, StartingRoomWithoutNumberIsStoredAsZeroAndReportedAsRead) {
  readAll("starting_room   \n");
  EXPECT_EQ(game().startingRoom, 0);
  // The report holds the line with its trailing blanks, which shows that it is made from the raw
  // line and not from the trimmed copy used for parsing.
  EXPECT_EQ(shown(), "\n" + reportLine("starting_room   ", ROOM_EXPLANATION));
  EXPECT_EQ(diagnostics(), 1);
}

TEST_F(DataStatements, ResurrectionRoomIsCheckedAsRoomAndTreasureRoomIsNot) {
  readAll("RESURRECTION_ROOM 300\nTREASURE_ROOM 5000\n");
  // 300 is one above the last room and is still stored: the check reports but does not undo the
  // setting.
  EXPECT_EQ(game().resurrectionRoom, 300);
  EXPECT_EQ(game().treasureRoom, 5000);
  EXPECT_EQ(shown(), "\n" + reportLine("RESURRECTION_ROOM 300", ROOM_EXPLANATION));
}

TEST_F(DataStatements, NumbersWrapToSixteenBits) {
  // 40000 - 65536 is -25536 and 65538 - 65536 is 2. The minus sign is not part of the number, so
  // -7 is read as 7. The eleven-digit number does not wrap, which would give -6145, but becomes 0.
  readAll("MAXIMUM_SCORE 40000\nSTARTING_ROOM 65538\nMAX_LIVES -7\nTREASURE_ROOM 99999999999\n");
  EXPECT_EQ(game().maximumScore, -25536);
  EXPECT_EQ(game().startingRoom, 2);
  EXPECT_EQ(game().maxLives, 7);
  EXPECT_EQ(game().treasureRoom, 0);
  EXPECT_EQ(shown(), "");
}

TEST_F(DataStatements, LineBeyondEightyCharactersIsCutAndTheNextLineReadWhole) {
  // 13 characters of keyword and 67 blanks put the digit at position 81, just past the cut, so the
  // setting finds no number and stores 0. The cut-off "5" must not turn up as a line of its own
  // either.
  std::string longLine = "STARTING_ROOM" + std::string(67, ' ') + "5";
  ASSERT_EQ(longLine.size(), 81u);
  readAll(longLine + "\nMAX_LIVES 4\n");
  EXPECT_EQ(game().startingRoom, 0);
  EXPECT_EQ(game().maxLives, 4);
}

TEST_F(DataStatements, UnknownKeywordsAndCommentsAreIgnoredSilently) {
  // A keyword counts when it is the whole first word: REM hides the MAX_LIVES behind it, and
  // MAX_LIVESX is a different word. "!!!" holds no word at all.
  readAll("REM MAX_LIVES 9\n; STARTING_ROOM 5\nFOO 3\n\n   \n!!!\nMAX_LIVESX 8\n");
  EXPECT_EQ(game().maxLives, 3);
  EXPECT_EQ(game().startingRoom, 5);  // the first word of "; STARTING_ROOM 5" is the keyword
  EXPECT_EQ(shown(), "");
}

struct ResurrectionCase {
  const char* source;
  std::int16_t resurrectionRoom;
};

// The rule looks at the value and not at whether the setting was written: an explicit
// RESURRECTION_ROOM 2 is replaced by the starting room just as the default 2 is. The fourth case
// shows that the order of the two lines does not matter.
TEST_F(DataStatements, ResurrectionRoomLeftAtTwoFollowsTheStartingRoom) {
  const ResurrectionCase cases[] = {
      {"STARTING_ROOM 7\n", 7},
      {"STARTING_ROOM 7\nRESURRECTION_ROOM 2\n", 7},
      {"STARTING_ROOM 2\nRESURRECTION_ROOM 5\n", 5},
      {"RESURRECTION_ROOM 5\nSTARTING_ROOM 7\n", 5},
      {"", 2},
  };
  for (const auto& test : cases) {
    restart();
    readAll(test.source);
    EXPECT_EQ(game().resurrectionRoom, test.resurrectionRoom) << test.source;
  }
}

TEST_F(DataStatements, ContentsCountDirectContentsOfNounsOnly) {
  // Location 1 counts as carried (302 and 303) and 1000 as worn (304). Room 2 holds the box, 301,
  // and gets 1: the pearl inside the box is not added to the room, and neither is the troll. The
  // two empty lines after a name are the rest of the fixed lines that a noun or creature block
  // begins with.
  readAll(
      "ROOM 2\nHall\nEND_ROOM\n"
      "NOUN 301\nbox\n\n\nLOCATION 2\nEND_NOUN\n"
      "NOUN 302\nring\n\n\nLOCATION 1\nEND_NOUN\n"
      "NOUN 303\ncoin\n\n\nLOCATION 1\nEND_NOUN\n"
      "NOUN 304\nhat\n\n\nLOCATION 1000\nEND_NOUN\n"
      "NOUN 305\npearl\n\n\nLOCATION 301\nEND_NOUN\n"
      "NOUN 306\nghost\n\n\nLOCATION 0\nEND_NOUN\n"
      "CREATURE 500\ntroll\n\n\nLOCATION 2\nEND_CREATURE\n");
  EXPECT_EQ(game().carriedCount, 2);
  EXPECT_EQ(game().wornCount, 1);
  EXPECT_EQ(game().noun(301).contentsCount, 1);
  EXPECT_EQ(game().room(2).contentsCount, 1);
  EXPECT_EQ(game().creature(500).contentsCount, 0);
  EXPECT_EQ(shown(), "");
}

TEST_F(DataStatements, QuestionAndAnswerStoreTheUpperCasedTextAfterTheNumber) {
  readAll(
      "QUESTION 3 What is the password?\n"
      "answer 3 swordfish\n"
      "QUESTION 25 Who?\n"
      "QUESTION #4: why\n");
  // The blank in front is the one that followed the number, and the two at the end come from
  // cutting the line twice. In "#4:" the number ends at the colon, so the colon stays with the
  // text.
  EXPECT_EQ(game().questions[3], " WHAT IS THE PASSWORD?  ");
  EXPECT_EQ(game().answers[3], " SWORDFISH  ");
  EXPECT_EQ(game().questions[25], " WHO?  ");
  EXPECT_EQ(game().questions[4], ": WHY  ");
  EXPECT_EQ(shown(), "");
}

TEST_F(DataStatements, QuestionOutsideOneToTwentyFiveIsReportedAndNotStored) {
  // 26 is the first number too high; a line without a number reads as 0, which is too low. The
  // loop then looks for a stray store in both tables.
  readAll("QUESTION 26 Too far?\nANSWER no number\n");
  EXPECT_EQ(shown(), "\n" + reportLine("QUESTION 26 Too far?", QUESTION_EXPLANATION) + "\n" +
                         reportLine("ANSWER no number", QUESTION_EXPLANATION));
  for (int q = 1; q <= MAX_QUESTION; ++q) {
    EXPECT_EQ(game().questions[q], "NONE");
    EXPECT_EQ(game().answers[q], "NONE");
  }
  EXPECT_EQ(diagnostics(), 2);
}

TEST_F(DataStatements, DescriptionKeywordsFillTheirOwnTables) {
  readAll(
      "ROOM_DESCR 5\nroom\nEND_\n"
      "SPECIAL 6 ; a comment\nspecial\nEND_\n"
      "help 7\nhelp\nEND_HELP\n"
      "NOUN_DESCR 301\nnoun\nEND_\n"
      "PLAY_DESCR 302\nplay\nEND_\n"
      "PUSH_DESCR 303\npush\nEND_\n"
      "PULL_DESCR 304\npull\nEND_\n"
      "TURN_DESCR 305\nturn\nEND_\n"
      "TEXT 306\ntext\nEND_\n"
      "CREATURE_DESCR 501\ncreature\nEND_\n"
      "INTRO\nintro 1\nintro 2\nEND_\n");
  const GameDatabase& g = game();
  // An entry is the first record and the number of lines. Record 0 is the file's header, so the
  // ten one-line descriptions take records 1 to 10 in the order of the source.
  EXPECT_EQ(g.roomDescr(5).room, (DescrPtr{1, 1}));
  EXPECT_EQ(g.roomDescr(6).special, (DescrPtr{2, 1}));
  EXPECT_EQ(g.roomDescr(7).help, (DescrPtr{3, 1}));
  EXPECT_EQ(g.nounDescr(301).noun, (DescrPtr{4, 1}));
  EXPECT_EQ(g.nounDescr(302).play, (DescrPtr{5, 1}));
  EXPECT_EQ(g.nounDescr(303).push, (DescrPtr{6, 1}));
  EXPECT_EQ(g.nounDescr(304).pull, (DescrPtr{7, 1}));
  EXPECT_EQ(g.nounDescr(305).turn, (DescrPtr{8, 1}));
  EXPECT_EQ(g.nounDescr(306).text, (DescrPtr{9, 1}));
  EXPECT_EQ(g.creatureDescr(501), (DescrPtr{10, 1}));
  EXPECT_EQ(g.introDescr, (DescrPtr{11, 2}));
  EXPECT_EQ(g.roomDescr(5).special, DescrPtr{});
  EXPECT_EQ(g.roomDescr(6).room, DescrPtr{});
  std::vector<std::string> records = stringRecords();
  // The header, ten single lines, two lines of introduction and the end mark make 14, with the end
  // mark at index 13.
  ASSERT_EQ(records.size(), 14u);
  EXPECT_EQ(unscrambleLine(records[10]), padLine("creature"));
  EXPECT_EQ(records[13], END_OF_FILE_MARK);
  EXPECT_EQ(shown(), "");
}

TEST_F(DataStatements, IntroductionKeywordOpensTheIntroduction) {
  readAll("INTRODUCTION\nWelcome.\nEND_INTRO\n");
  EXPECT_EQ(game().introDescr, (DescrPtr{1, 1}));
}

TEST_F(DataStatements, SecondDescriptionOfARoomReplacesTheFirst) {
  readAll("ROOM_DESCR 5\none\ntwo\nEND_\nROOM_DESCR 5\nthree\nEND_\n");
  // Records are only appended: "one" and "two" stay in the file as records 1 and 2, and the entry
  // moves on to record 3.
  EXPECT_EQ(game().roomDescr(5).room, (DescrPtr{3, 1}));
}

TEST_F(DataStatements, DescriptionNumberOutsideItsTableIsReportedAsReadAndSkipped) {
  readAll("noun_descr 12 ; lamp\nlost line\nEND_\nMAX_LIVES 6\n");
  EXPECT_EQ(shown(), "\n" + reportLine("noun_descr 12 ; lamp",
                                       "NOUNS have only been defined for 300 to 499"));
  EXPECT_EQ(game().maxLives, 6);
  // The header, "lost line" and the end mark: text under a bad number is still read up to its END_
  // line and takes a record, but no table entry points to it.
  EXPECT_EQ(stringRecords().size(), 3u);
}

// MAX_LIVES 9 follows the lines under test: its value shows whether reading
// went on.
struct EndOfFileCase {
  const char* name;
  const char* source;
  bool stops;
};

// What counts is the form in which the last line comes back. Room, noun and creature blocks return
// their end line upper-cased, so lower case stops there; description and verb blocks return it as
// read, so it does not. A question returns the text after its number: in "QUESTION end of file"
// the word END is dropped in the number's place and " OF FILE" does not match.
TEST_F(DataStatements, EndOfFileTextStopsOnlyInTheLastLineRead) {
  const EndOfFileCase cases[] = {
      {"top-level line", "end of file\n", true},
      {"top-level comment", "REM The End Of File is here\n", true},
      {"indented top-level line", "   End Of File   \n", true},
      {"one-line statement", "MAX_LIVES 4 ; END OF FILE\n", true},
      {"description text line", "ROOM_DESCR 2\nEND OF FILE\nEND_\n", false},
      {"description end line as read, lower case", "ROOM_DESCR 2\nx\nEND_ end of file\n", false},
      {"description end line", "ROOM_DESCR 2\nx\nEND_ END OF FILE\n", true},
      {"introduction end line", "INTRO\nx\nEND_ END OF FILE\n", true},
      {"room name line", "ROOM 2\nEND OF FILE\nEND_ROOM\n", false},
      {"room keyword line", "ROOM 2\nHall\nREM END OF FILE\nEND_ROOM\n", false},
      {"room end line, upper-cased", "ROOM 2\nHall\nEND_ROOM ; end of file\n", true},
      {"noun fixed lines", "NOUN 301\nEND OF FILE\nEND OF FILE\nEND OF FILE\nEND_NOUN\n", false},
      {"noun end line, upper-cased", "NOUN 301\nx\n\n\nEND_NOUN end of file\n", true},
      {"creature end line, upper-cased", "CREATURE 501\nx\n\n\nend_creature end of file\n",
       true},
      {"verb synonym line", "VERB\nGET END OF FILE\nEND_\n", false},
      {"verb block end line as read, lower case", "VERB\nEND_ end of file\n", false},
      {"verb block end line", "VERB\nEND_ END OF FILE\n", true},
      {"question text", "QUESTION 3 end of file\n", true},
      {"question line whose text lacks it", "QUESTION end of file\n", false},
  };
  for (const auto& test : cases) {
    restart();
    readAll(std::string(test.source) + "MAX_LIVES 9\n");
    // Compared with 9 and not with the default 3, because the one-line statement sets 4 before it
    // stops the reading.
    EXPECT_EQ(game().maxLives != 9, test.stops) << test.name;
  }
}

TEST_F(DataStatements, EndOfFileStopStillClosesTheStringFileAndCounts) {
  // NOUN 302 stands behind the stop, so maxNoun stays at 301, while the carried count and the end
  // mark show that the closing steps still ran.
  readAll("NOUN 301\nring\n\n\nLOCATION 1\nEND_NOUN\nEND OF FILE\nNOUN 302\n");
  EXPECT_EQ(game().maxNoun, 301);
  EXPECT_EQ(game().carriedCount, 1);
  EXPECT_EQ(stringRecords().back(), END_OF_FILE_MARK);
}

TEST_F(DataStatements, VerbSynonymListIsStoredAtTheVerbsIndex) {
  readAll("VERBS\nget take grab\n  drop   discard \nEND_VERBS\n");
  // 33 is the index of GET and 41 that of DROP. The list keeps the blanks between verb and
  // synonyms and gets one more in front: the three after "drop" become four.
  EXPECT_EQ(game().verbSynonyms[33], "  TAKE GRAB  * ");
  EXPECT_EQ(game().verbSynonyms[41], "    DISCARD  * ");
  EXPECT_EQ(shown(), "");
}

TEST_F(DataStatements, EveryVerbBlockKeywordOpensTheBlock) {
  readAll(
      "verb\nLOOK L\nEND_\nVERBS\nREAD R\nEND_\nSYNONYM\nEAT E\nEND_\n"
      "SYNONYMS\nDUMMY_VERB26 XYZZY\nEND_\n");
  EXPECT_EQ(game().verbSynonyms[19], "  L  * ");
  EXPECT_EQ(game().verbSynonyms[22], "  R  * ");
  EXPECT_EQ(game().verbSynonyms[23], "  E  * ");
  EXPECT_EQ(game().verbSynonyms[57], "  XYZZY  * ");
}

TEST_F(DataStatements, SecondListForAVerbReplacesTheFirst) {
  readAll("VERB\nGET TAKE\nGET GRAB\nEND_\n");
  EXPECT_EQ(game().verbSynonyms[33], "  GRAB  * ");
}

TEST_F(DataStatements, VerbSynonymListIsCutToEighty) {
  // 40 + 1 + 35 is 76 characters, so with "GET " the source line is exactly 80 and is read whole.
  // Stored, the list would have 2 + 76 + 4 = 82 characters, so the cut takes the closing "* ".
  std::string words = std::string(40, 'A') + " " + std::string(35, 'B');
  readAll("VERB\nGET " + words + "\nEND_\n");
  EXPECT_EQ(game().verbSynonyms[33].size(), 80u);
  EXPECT_EQ(game().verbSynonyms[33], ("  " + words + "  * ").substr(0, 80));
}

struct VerbMessageCase {
  const char* line;
  const char* screen;
  int diagnostics;
};

TEST_F(DataStatements, VerbSynonymBlockReportsInvalidAndIgnoredVerbs) {
  // A word that is no verb gets two reports, one for the word and one for the line. ANY and VERB
  // are accepted as words but have no index for a list, so just the line is reported. An empty
  // line in the block is treated as a verb line too.
  const VerbMessageCase cases[] = {
      {"change_location jump",
       "ERROR: \"CHANGE_LOCATION\" is not a valid verb!\n"
       " >>> Ignored: \"CHANGE_LOCATION JUMP\"\n",
       2},
      {"", "ERROR: \"\" is not a valid verb!\n >>> Ignored: \"\"\n", 2},
      {"ANY THING", " >>> Ignored: \"ANY THING\"\n", 1},
      {"VERB WORD", " >>> Ignored: \"VERB WORD\"\n", 1},
      {" END_ X", "ERROR: \"END_\" is not a valid verb!\n >>> Ignored: \"END_ X\"\n", 2},
      {"CHANGE_LOCATIONS JUMP", "", 0},
  };
  for (const auto& test : cases) {
    restart();
    readAll(std::string("VERB\n") + test.line + "\nEND_\n");
    EXPECT_EQ(shown(), test.screen) << test.line;
    EXPECT_EQ(diagnostics(), test.diagnostics) << test.line;
    int lists = 0;
    // "none" is the default, so this counts the lists that were stored: one for the valid verb and
    // none after a report.
    for (const Str80& list : game().verbSynonyms) lists += list == "none" ? 0 : 1;
    EXPECT_EQ(lists, test.diagnostics == 0 ? 1 : 0) << test.line;
  }
}

TEST_F(DataStatements, ChangeLocationsListIsStoredAtIndexTwentyOne) {
  readAll("VERB\nCHANGE_LOCATIONS JUMP\nEND_\n");
  EXPECT_EQ(game().verbSynonyms[21], "  JUMP  * ");
}

TEST_F(DataStatements, VerbBlockWithoutEndLineIsReportedAndKeepsItsLastLine) {
  // The last line has no line break and is still stored. The report repeats the opening line with
  // its leading blanks and its comment.
  readAll("  verbs ; mine\nGET TAKE");
  EXPECT_EQ(game().verbSynonyms[33], "  TAKE  * ");
  EXPECT_EQ(shown(), "Missing END_ line for:   verbs ; mine\n");
  EXPECT_EQ(diagnostics(), 1);
  EXPECT_EQ(stringRecords().back(), END_OF_FILE_MARK);
}

TEST_F(DataStatements, DescriptionWithoutEndLineStopsReading) {
  readAll("ROOM_DESCR 3\nfirst\nlast");
  // Both lines are counted although the block was cut short: the entry is kept up to date line by
  // line and does not wait for the END_ line.
  EXPECT_EQ(game().roomDescr(3).room, (DescrPtr{1, 2}));
  EXPECT_EQ(shown(), "Missing END_ line for: ROOM_DESCR 3\n");
}

TEST_F(DataStatements, LinesWithNulBytesAreReadAsBytes) {
  // The s suffix makes a std::string of the full length; a plain literal would end at the first
  // NUL. The NUL ends the keyword in the first line and is kept as text in the second.
  readAll("MAX_LIVES\0 4\nQUESTION 2 a\0b\n"s);
  EXPECT_EQ(game().maxLives, 4);
  EXPECT_EQ(game().questions[2], " A\0B  "s);
}

// Any bytes give a complete read or a documented stop, never a crash.
TEST_F(DataStatements, ArbitraryBytesAreReadToTheEndOrStopped) {
  // A fixed seed gives the same bytes in every run, so a failure can be repeated.
  std::mt19937 random(1234);
  for (int round = 0; round < 40; ++round) {
    std::string text;
    std::size_t size = random() % 4000;
    for (std::size_t i = 0; i < size; ++i) text.push_back(static_cast<char>(random() % 256));
    restart();
    std::optional<int> stop = read(text);
    // No stop and a stop with EXIT_STOPPED both pass; any other status fails.
    EXPECT_EQ(stop.value_or(EXIT_STOPPED), EXIT_STOPPED);
  }
}

TEST_F(DataStatements, BlockKeywordsWithGarbageAroundThemAreReadSafely) {
  // The header numbers are in range, so here, unlike with random bytes, no round may stop. In
  // about a third of the cases a blank replaces the line break, which runs keywords together on
  // one line and leaves blocks without an end.
  const std::string words[] = {"ROOM 2",        "NOUN 301",      "CREATURE 501",
                               "VERB",          "ROOM_DESCR 2",  "ROOM_SYNONYMS",
                               "NOUN_SYNONYMS", "CREATURE_SYNONYMS", "POSITION",
                               "QUESTION 1",    "END_ROOM",      "END_NOUN",
                               "END_CREATURE",  "END_",          "LOCATION 700",
                               "KEY 9",         "\x01\xff",      std::string(1, '\0'),
                               "\r",            "\x1a"};
  std::mt19937 random(99);
  for (int round = 0; round < 200; ++round) {
    std::string text;
    int lines = static_cast<int>(random() % 30);
    for (int i = 0; i < lines; ++i) {
      text += words[random() % std::size(words)];
      text += (random() % 3 == 0) ? " " : "\n";
    }
    restart();
    std::optional<int> stop = read(text);
    EXPECT_FALSE(stop.has_value()) << text;
  }
}

TEST_F(DataStatements, OneLineOfTenMegabytesIsReadAsItsFirstEightyCharacters) {
  // The first 80 characters are "MAX_LIVES 8" and 69 of the x's, and the number ends at the first
  // x. The score after it shows that the rest of the line was passed over and the next line found.
  std::string text = "MAX_LIVES 8" + std::string(10 * 1024 * 1024, 'x') + "\nMAXIMUM_SCORE 5\n";
  readAll(text);
  EXPECT_EQ(game().maxLives, 8);
  EXPECT_EQ(game().maximumScore, 5);
}

}  // namespace
}  // namespace zorq
