/*
 * Runs readNormalGame over whole games held in memory and checks either the game it builds or the
 * one line with which it stops. SampleGame fills a small normal-edition game and BigSample a full
 * BIG one; finalFiles turns a game into its GAME.* files, and ReaderRun reads them while it is
 * being constructed. A test therefore changes the game before it asks for the files, and damages
 * the bytes before it makes the ReaderRun. Many expected numbers (line numbers, record numbers,
 * counts) follow from the contents of the two samples, so a change to a sample changes them too.
 */
#include "converter/normal_reader.h"

#include <gtest/gtest.h>

#include <functional>

#include "converter/descriptions.h"
#include "testing/captured_console.h"
#include "testing/in_memory_file_system.h"
#include "tests/normal_game_fixture.h"

namespace zorq {
namespace {

using testing::finalFiles;
using testing::StringFileBuilder;
using Files = std::map<std::string, std::string>;

// Two rooms, two nouns, a creature, two meta-commands and a few descriptions.
struct SampleGame {
  GameData game{NORMAL_EDITION};
  // Each line added takes one record, and the first line added lands in record 1. The order of the
  // add calls below thus fixes the pointers that the tests expect.
  StringFileBuilder strings;

  SampleGame() {
    game.maxRoom = 3;
    game.maxNoun = 201;
    game.maxCreature = 300;
    game.commandsPresent = true;
    game.commandCount = 2;
    game.startingRoom = 3;
    game.questions[2] = "What is it?";
    game.answers[2] = "LAMP";
    game.verbSynonyms[33] = "  TAKE GRAB  * ";
    game.room(2).name = "Hall";
    game.room(2).exits[0] = 3;
    game.room(3).name = "Cellar";
    game.noun(200).name = "LAMP";
    game.noun(200).location = 2;
    game.noun(201).name = "COIN";
    // 200 is the number of the other noun, not of a room, so the test also sees a location outside
    // the room range come through unchanged.
    game.noun(201).location = 200;
    game.creature(300).name = "TROLL";
    game.creature(300).location = 3;
    game.command(1).verb = "GET";
    game.command(1).verbCode = 33;
    game.command(2).verb = "LOOK";
    // The index gives verb code 33 the command range 1 to 1. Command 2 gets no entry of its own,
    // yet it must still be read, as the reader goes by commandCount and not by the index.
    game.firstCommand[33] = 1;
    game.lastCommand[33] = 1;
    game.messageDescr(1) = strings.add({"Hello."});
    // Two lines take records 2 and 3, so this pointer is {2, 2} and the next description starts at
    // record 4.
    game.roomDescr(2).room = strings.add({"A hall.", "Quite empty."});
    game.nounDescr(201).noun = strings.add({"A coin."});
    game.creatureDescr(300) = strings.add({"A troll."});
    // Added last, so its record 6 is the highest one that any description reaches. The test of the
    // kept bytes and the case of the cut string file both rely on this.
    game.introDescr = strings.add({"Welcome."});
  }
  Files files() const { return finalFiles(game, "GAME", strings); }
};

// Reads the given files in the constructor and keeps what came of it. The members are built in the
// order of their declaration, and conversion needs screen and files, as screen needs console, so
// they must stay in this order.
struct ReaderRun {
  CapturedConsole console;
  Screen screen{console};
  InMemoryFileSystem files;
  Conversion conversion{screen, files};
  // Stays 0 when the reader returns normally; otherwise it takes the status carried by the
  // FatalStop. Any other exception passes through and fails the test.
  int status = 0;

  explicit ReaderRun(const Files& gameFiles) {
    for (const auto& [name, content] : gameFiles) files.put(name, content);
    conversion.gameName = "GAME";
    try {
      readNormalGame(conversion);
    } catch (const FatalStop& stop) {
      status = stop.status;
    }
  }
};

// Replaces line `number` (from 1) of a CR LF text.
std::string withLine(const std::string& text, int number, const std::string& line) {
  // Every line is written back with CR LF, the last one too, so the line count stays the same and
  // only the chosen line differs. A number beyond the text makes at() throw instead of leaving the
  // text unchanged.
  std::vector<std::string> lines = testing::textLines(text);
  lines.at(number - 1) = line;
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

std::string firstLines(const std::string& text, int count) {
  std::vector<std::string> lines = testing::textLines(text);
  std::string out;
  for (int i = 0; i < count; ++i) out += lines.at(i) + "\r\n";
  return out;
}

TEST(NormalReader, ReadsEveryFileOfTheGame) {
  SampleGame sample;
  ReaderRun run(sample.files());
  ASSERT_EQ(run.status, 0) << run.console.text();
  EXPECT_EQ(run.console.text(),
            "Reading GAME.DA1 file\nReading GAME.DA2 file\nReading GAME.DA3 file\n"
            "Reading GAME.DA4 file\nReading GAME.DA5 file\n");
  const NormalGame& game = run.conversion.game;
  EXPECT_EQ(game.startingRoom, 3);
  EXPECT_EQ(game.maxRoom, 3);
  EXPECT_EQ(game.maxNoun, 201);
  EXPECT_EQ(game.maxCreature, 300);
  EXPECT_EQ(game.commandCount, 2);
  EXPECT_TRUE(game.commandsPresent);
  EXPECT_EQ(game.questions[2].view(), "What is it?");
  EXPECT_EQ(game.answers[2].view(), "LAMP");
  // Entries that the sample leaves unset come back as the words in the file, with their case kept:
  // "NONE" for a question, "none" for the synonyms below. The reader gives neither word a meaning.
  EXPECT_EQ(game.questions[1].view(), "NONE");
  EXPECT_EQ(game.verbSynonyms[33].view(), "  TAKE GRAB  * ");
  EXPECT_EQ(game.verbSynonyms[34].view(), "none");
  EXPECT_EQ(game.firstCommand[33], 1);
  EXPECT_EQ(game.lastCommand[399], NO_LAST_COMMAND);
  EXPECT_EQ(game.room(2).name.view(), "Hall");
  EXPECT_EQ(game.room(2).exits[0], 3);
  EXPECT_EQ(game.noun(201).location, 200);
  EXPECT_EQ(game.creature(300).name.view(), "TROLL");
  EXPECT_EQ(game.command(2).verb.view(), "LOOK");
  EXPECT_EQ(game.messageDescr(1), (DescrPtr{1, 1}));
  EXPECT_EQ(game.roomDescr(2).room, (DescrPtr{2, 2}));
  // Room 3 has no such description. A first record below 1 marks this, and the reader then leaves
  // the pointer out when it looks for the last record reached.
  EXPECT_EQ(game.roomDescr(3).room, (DescrPtr{-1, 0}));
  EXPECT_EQ(game.nounDescr(201).noun, (DescrPtr{4, 1}));
  EXPECT_EQ(game.creatureDescr(300), (DescrPtr{5, 1}));
  EXPECT_EQ(game.introDescr, (DescrPtr{6, 1}));
  ASSERT_NE(run.conversion.stringFile, nullptr);
  // The descriptions use records 1 to 6. With record 0 before them and one more record after them
  // the file holds 8, numbered 0 to 7.
  EXPECT_EQ(run.conversion.stringRecordCount, 8);
}

// The string file is read once: its bytes up to the last record a description
// reaches are kept for the writers, and every whole record after them counted.
TEST(NormalReader, KeepsTheStringFileUpToTheLastRecordReached) {
  SampleGame sample;
  Files files = sample.files();
  std::size_t records = files["GAME.D$$"].size() / STRING_RECORD_SIZE;
  // Three whole records and 5 bytes more: the count must rise by 3, from 8 to 11, and the 5 bytes
  // must not count as a record.
  files["GAME.D$$"] += std::string(3 * STRING_RECORD_SIZE + 5, 'x');
  ReaderRun run(files);
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.conversion.stringRecordCount, static_cast<std::int32_t>(records + 3));
  ASSERT_TRUE(run.conversion.stringBytes.has_value());
  const StringBytes& kept = *run.conversion.stringBytes;
  // The introduction is one line in record 6, so the bytes kept are those of records 0 to 6, seven
  // in all. The added x bytes lie after them and must not appear in the buffer.
  std::size_t reached = static_cast<std::size_t>(sample.game.introDescr.first) + 1;
  ASSERT_EQ(kept.size(), reached * STRING_RECORD_SIZE);
  EXPECT_EQ(std::string(kept.begin(), kept.end()), files["GAME.D$$"].substr(0, kept.size()));
  DescriptionLines lines;
  ASSERT_EQ(readDescriptionLines(run.conversion, DescriptionKind::Intro, 0, lines).size(), 1u);
  // The line is compared without its trailing blanks.
  EXPECT_EQ(lines.lines[0].substr(0, lines.lines[0].find_last_not_of(' ') + 1), "Welcome.");
}

TEST(NormalReader, GameWithoutMetaCommandsHasNoVerbIndexAndNoDa5) {
  SampleGame sample;
  sample.game.commandsPresent = false;
  Files files = sample.files();
  ASSERT_EQ(files.count("GAME.DA5"), 0u);
  ReaderRun run(files);
  ASSERT_EQ(run.status, 0) << run.console.text();
  EXPECT_EQ(run.console.text(),
            "Reading GAME.DA1 file\nReading GAME.DA2 file\nReading GAME.DA3 file\n"
            "Reading GAME.DA4 file\n");
  EXPECT_FALSE(run.conversion.game.commandsPresent);
  EXPECT_EQ(run.conversion.game.verbSynonyms[33].view(), "  TAKE GRAB  * ");
  EXPECT_EQ(testing::textLines(files["GAME.DA1"]).at(64), "none");
}

TEST(NormalReader, GameWithoutCreaturesDoesNotOpenDa4) {
  SampleGame sample;
  // The reader tests maxCreature before it touches .DA4, so the file is neither opened nor named
  // on the screen.
  sample.game.maxCreature = 0;
  Files files = sample.files();
  ASSERT_EQ(files.count("GAME.DA4"), 0u);
  ReaderRun run(files);
  ASSERT_EQ(run.status, 0) << run.console.text();
  EXPECT_EQ(run.console.text(),
            "Reading GAME.DA1 file\nReading GAME.DA2 file\nReading GAME.DA3 file\n"
            "Reading GAME.DA5 file\n");
}

TEST(NormalReader, GameWithoutNounsStillNamesDa3) {
  SampleGame sample;
  // The record count becomes 0 - 200 + 1 = -199. With no record wanted the reader accepts a
  // missing .DA3, but it still writes the "Reading" line, unlike for .DA4.
  sample.game.maxNoun = 0;
  Files files = sample.files();
  files.erase("GAME.DA3");
  ReaderRun run(files);
  ASSERT_EQ(run.status, 0) << run.console.text();
  EXPECT_EQ(run.console.text(),
            "Reading GAME.DA1 file\nReading GAME.DA2 file\nReading GAME.DA3 file\n"
            "Reading GAME.DA4 file\nReading GAME.DA5 file\n");
}

TEST(NormalReader, FiveRoomsTakeTwentyFourDa1LinesAndFourRecords) {
  SampleGame sample;
  sample.game.maxRoom = 5;
  sample.game.room(5).name = "Attic";
  Files files = sample.files();
  // Rooms are numbered from 2, so the highest room 5 means the four records of rooms 2 to 5.
  EXPECT_EQ(files["GAME.DA2"].size(), 4 * ROOM_RECORD_SIZE);
  std::size_t lines = testing::textLines(files["GAME.DA1"]).size();
  // In file order: 64 header lines, two for each of 400 verb codes, 106 synonym lines, two for
  // each of 250 messages, then 6 lines for each of four rooms, 12 for each of two nouns and 2 for
  // the creature.
  EXPECT_EQ(lines, 64u + 800 + 106 + 500 + 24 + 2 * 12 + 2);
  ReaderRun run(files);
  ASSERT_EQ(run.status, 0) << run.console.text();
  EXPECT_EQ(run.conversion.game.room(5).name.view(), "Attic");
}

TEST(NormalReader, StringLengthAboveCapacityReadsAsCapacity) {
  SampleGame sample;
  Files files = sample.files();
  std::string& rooms = files["GAME.DA2"];
  rooms[0] = static_cast<char>(200);  // the name's length byte of room 2
  ReaderRun run(files);
  ASSERT_EQ(run.status, 0) << run.console.text();
  // The length byte 200 is cut to the capacity of 30. The name then takes in the bytes behind
  // "Hall", which are zero in this file.
  std::string expected("Hall");
  expected.resize(30, '\0');
  EXPECT_EQ(run.conversion.game.room(2).name.view(), expected);
}

// A BIG-edition game whose every table reaches the edition's end, with a
// value in every field that the final files hold.
struct BigSample {
  GameData game{BIG_EDITION};
  StringFileBuilder strings;

  BigSample() {
    game.startingRoom = 299;
    game.treasureRoom = 5;
    game.resurrectionRoom = 4;
    // A negative value and, below it, the largest 16-bit one: both must pass the number reader
    // unchanged.
    game.maxLives = -2;
    game.maximumScore = 32767;
    game.maxRoom = 299;
    game.maxNoun = 499;
    game.maxCreature = 699;
    game.commandsPresent = true;
    game.commandCount = 900;
    game.carriedCount = 7;
    game.wornCount = 1;
    game.introDescr = strings.add({"Welcome to the big one."});
    for (int q = 1; q <= MAX_QUESTION; ++q) game.questions[q] = "Q" + std::to_string(q);
    game.answers[25] = "LAST";
    // The 700 entries run from 1 up to 700 and from 900 down to 201, so swapped or shifted index
    // lines would show when the files are compared.
    for (int v = 0; v < BIG_EDITION.verbCodes; ++v) {
      game.firstCommand[v] = static_cast<std::int16_t>(v + 1);
      game.lastCommand[v] = static_cast<std::int16_t>(900 - v);
    }
    game.verbSynonyms[105] = " LAST WORDS ";
    game.messageDescr(600) = strings.add({"The last message."});
    game.roomDescr(299).special = strings.add({"A special.", "Two lines."});
    game.nounDescr(499).play = strings.add({"Played."});
    game.creatureDescr(699) = strings.add({"The last creature."});
    game.room(299).name = "Top";
    game.room(299).exits[11] = 2;
    // Above the highest creature number 699, so it names no room, noun or creature of this game;
    // the reader must hand it on all the same.
    game.noun(300).location = 1000;
    game.noun(499).name = "LASTNOUN";
    game.noun(499).location = 699;
    game.creature(699).name = "LASTONE";
    game.creature(699).location = 299;
    for (int i = 1; i <= 900; ++i) {
      game.command(i).verb = "GET";
      game.command(i).verbCode = static_cast<std::int16_t>(i % 700);
      game.command(i).words[0] = 15;
      // Runs through 300 to 699, the noun and creature numbers of this edition. Command 900 gets
      // 300 + 100 = 400.
      game.command(i).words[1] = static_cast<std::int16_t>(300 + i % 400);
    }
  }
  Files files() const { return finalFiles(game, "GAME", strings); }
};

TEST(NormalReader, BigGameIsReadWithItsNumbersAsTheyAre) {
  BigSample sample;
  Files files = sample.files();
  ReaderRun run(files);
  ASSERT_EQ(run.status, 0) << run.console.text();
  EXPECT_EQ(run.console.text(),
            "Reading GAME.DA1 file\nReading GAME.DA2 file\nReading GAME.DA3 file\n"
            "Reading GAME.DA4 file\nReading GAME.DA5 file\n");
  const NormalGame& game = run.conversion.game;
  EXPECT_EQ(game.edition, BIG_EDITION);
  EXPECT_EQ(game.noun(499).location, 699);
  EXPECT_EQ(game.creature(699).name.view(), "LASTONE");
  EXPECT_EQ(game.command(900).words[1], 300 + 900 % 400);
  // Written again, the game gives the same files: every field was read.
  Files again = finalFiles(game, "GAME", sample.strings);
  // Comparing whole files covers the fields that no line above checks. EXPECT_TRUE keeps a failure
  // from printing the full contents.
  for (const char* name : {"GAME.DA1", "GAME.DA2", "GAME.DA3", "GAME.DA4", "GAME.DA5"})
    EXPECT_TRUE(again[name] == files[name]) << name;
}

TEST(NormalReader, WithoutNounsAndCreaturesTheLengthOfDa1TellsTheEdition) {
  for (const Edition* edition : {&NORMAL_EDITION, &BIG_EDITION}) {
    GameData game(*edition);
    game.maxRoom = 4;
    // Only the BIG game has a verb index here. The reader allows for the index by the flag it
    // found in the header, so the lengths it compares differ only by what the edition adds.
    game.commandsPresent = edition == &BIG_EDITION;
    game.commandCount = game.commandsPresent ? 1 : 0;
    game.room(4).name = "Attic";
    // The last entry of the message table, which lies at a different number in each edition. With
    // the wrong edition the table would have the wrong length. As its first record is below 1, it
    // needs no record in the empty string file.
    game.messageDescr(edition->maxMessage) = {-1, 3};
    ReaderRun run(finalFiles(game, "GAME", StringFileBuilder{}));
    ASSERT_EQ(run.status, 0) << run.console.text();
    EXPECT_EQ(run.conversion.game.edition, *edition);
    EXPECT_EQ(run.conversion.game.room(4).name.view(), "Attic");
    EXPECT_EQ(run.conversion.game.messageDescr(edition->maxMessage), (DescrPtr{-1, 3}));
  }
}

TEST(NormalReader, BigGameFilesAreCheckedLikeNormalOnes) {
  const std::pair<std::function<void(Files&)>, const char*> cases[] = {
      {[](Files& f) { f["GAME.DA1"] = firstLines(f["GAME.DA1"], 2000); },
       "Bad game file GAME.DA1: file ends before line 2001"},
      {[](Files& f) { f["GAME.DA3"].resize(268 * 150); },
       "Bad game file GAME.DA3: 200 records expected, 150 found"},
      {[](Files& f) { f["GAME.DA5"].resize(131 * 899); },
       "Bad game file GAME.DA5: 900 records expected, 899 found"},
      {[](Files& f) { f["GAME.DA1"] = withLine(f["GAME.DA1"], 8, "399"); },
       "Bad game file GAME.DA1: line 6: highest room 299 is of the BIG edition (2 to 299) but "
       "line 8: highest creature 399 of the normal edition (300 to 399)"},
      {[](Files& f) { f["GAME.DA1"] = withLine(f["GAME.DA1"], 9, "901"); },
       "Bad game file GAME.DA1: line 9: meta-command count 901 is out of range (normal edition: "
       "1 to 400, BIG edition: 1 to 900)"},
  };
  for (const auto& [change, line] : cases) {
    Files files = BigSample().files();
    change(files);
    ReaderRun run(files);
    EXPECT_EQ(run.status, EXIT_STOPPED) << line;
    EXPECT_TRUE(run.console.text().ends_with(std::string(line) + "\n")) << run.console.text();
  }
}

// One damaged game and the line it must end with. `what` also becomes the test's name, so it must
// be unique and made of letters, digits and underscores only.
struct BadCase {
  const char* what;
  // Runs before the files are made, so the change reaches every file that depends on it.
  std::function<void(SampleGame&)> changeGame;
  // Runs on the finished files, so it can make one file disagree with the others, such as a count
  // in .DA1 that .DA5 does not meet.
  std::function<void(Files&)> changeFiles;
  const char* line;
};

// GoogleTest finds this function through the namespace of BadCase, so it must stay beside the
// struct.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.what; }

void noGameChange(SampleGame&) {}
void noFileChange(Files&) {}

// In the sample, room 3 fits both editions, while noun 201 and creature 300 fit the normal one
// alone. A changed count therefore gives one of two messages: noun 150 fits neither edition and is
// out of range, but 401 meta-commands fit the BIG edition and are set against noun 201, the first
// count that fits only the normal one.
class BadGameFile : public ::testing::TestWithParam<BadCase> {};

// Of the number lines in the cases, "six" and the empty line have no digit, and 70000 is above
// 32767, so the number reader refuses them. "-5" and "-1" are good numbers, which only the ranges
// of the counts refuse.
TEST_P(BadGameFile, StopsWithOneLineBeforeAnyOutput) {
  const BadCase& c = GetParam();
  SampleGame sample;
  c.changeGame(sample);
  Files files = sample.files();
  c.changeFiles(files);
  ReaderRun run(files);
  EXPECT_EQ(run.status, EXIT_STOPPED);
  std::string text = run.console.text();
  // The search starts before the final newline and so finds the end of the line before the last.
  // When there is none, the whole text is the last line.
  std::size_t lastLine = text.rfind('\n', text.size() - 2);
  std::string last = text.substr(lastLine == std::string::npos ? 0 : lastLine + 1);
  EXPECT_EQ(last, std::string(c.line) + "\n") << text;
  EXPECT_EQ(text.find("Bad game file"), text.rfind("Bad game file"));
  // The number of files is unchanged, so the reader has created none before it stopped.
  EXPECT_EQ(run.files.files().size(), files.size());
}

// The sample's string file has records 0 to 7. {6, 3} ends at 6 + 3 - 1 = 8, one too far. {8, 0}
// fails too, as an empty description counts as one record. The file cut to six records and 80
// bytes holds no whole record 6, where the introduction stands. {32767, 32767} ends at 65533,
// which the reader must add up in 32 bits to see that it is too far.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BadGameFile,
    ::testing::Values(
        BadCase{"EmptyDa1", noGameChange, [](Files& f) { f["GAME.DA1"] = ""; },
                "Bad game file GAME.DA1: file ends before line 1"},
        BadCase{"Da1CutAfterTheQuestions", noGameChange,
                [](Files& f) { f["GAME.DA1"] = firstLines(f["GAME.DA1"], 69); },
                "Bad game file GAME.DA1: file ends before line 70"},
        BadCase{"Da1CutInTheLastSection", noGameChange,
                [](Files& f) {
                  std::string& t = f["GAME.DA1"];
                  // With two rooms the file has 64 + 800 + 106 + 500 + 12 + 24 + 2 = 1508 lines.
                  // Dropping the last one leaves the creature's entry half read.
                  t = firstLines(t, static_cast<int>(testing::textLines(t).size()) - 1);
                },
                "Bad game file GAME.DA1: file ends before line 1508"},
        BadCase{"RoomCount30000", noGameChange,
                [](Files& f) { f["GAME.DA1"] = withLine(f["GAME.DA1"], 6, "30000"); },
                "Bad game file GAME.DA1: line 6: highest room 30000 is out of range (normal edition: 2 to "
                "199, BIG edition: 2 to 299)"},
        BadCase{"RoomCountMinus5", noGameChange,
                [](Files& f) { f["GAME.DA1"] = withLine(f["GAME.DA1"], 6, "-5"); },
                "Bad game file GAME.DA1: line 6: highest room -5 is out of range (normal edition: 2 to "
                "199, BIG edition: 2 to 299)"},
        BadCase{"NounCountBelowTheNounRange", noGameChange,
                [](Files& f) { f["GAME.DA1"] = withLine(f["GAME.DA1"], 7, "150"); },
                "Bad game file GAME.DA1: line 7: highest noun 150 is out of range (normal edition: 200 "
                "to 299, BIG edition: 300 to 499)"},
        BadCase{"NounCountInTheCreatureRange", noGameChange,
                [](Files& f) { f["GAME.DA1"] = withLine(f["GAME.DA1"], 7, "300"); },
                "Bad game file GAME.DA1: line 7: highest noun 300 is of the BIG edition (300 to 499) "
                "but line 8: highest creature 300 of the normal edition (300 to 399)"},
        BadCase{"CreatureCount400", noGameChange,
                [](Files& f) { f["GAME.DA1"] = withLine(f["GAME.DA1"], 8, "400"); },
                "Bad game file GAME.DA1: line 8: highest creature 400 is out of range (normal edition: "
                "300 to 399, BIG edition: 500 to 699)"},
        BadCase{"CommandCount401", noGameChange,
                [](Files& f) { f["GAME.DA1"] = withLine(f["GAME.DA1"], 9, "401"); },
                "Bad game file GAME.DA1: line 7: highest noun 201 is of the normal edition (200 to 299) "
                "but line 9: meta-command count 401 of the BIG edition (1 to 900)"},
        BadCase{"CommandCountMinus1", noGameChange,
                [](Files& f) { f["GAME.DA1"] = withLine(f["GAME.DA1"], 9, "-1"); },
                "Bad game file GAME.DA1: line 9: meta-command count -1 is out of range (normal edition: "
                "1 to 400, BIG edition: 1 to 900)"},
        BadCase{"WordInANumberLine", noGameChange,
                [](Files& f) { f["GAME.DA1"] = withLine(f["GAME.DA1"], 12, "six"); },
                "Bad game file GAME.DA1: line 12 holds no 16-bit number"},
        BadCase{"NumberBeyond16Bits", noGameChange,
                [](Files& f) { f["GAME.DA1"] = withLine(f["GAME.DA1"], 1, "70000"); },
                "Bad game file GAME.DA1: line 1 holds no 16-bit number"},
        BadCase{"EmptyNumberLineInTheVerbIndex", noGameChange,
                [](Files& f) { f["GAME.DA1"] = withLine(f["GAME.DA1"], 100, ""); },
                "Bad game file GAME.DA1: line 100 holds no 16-bit number"},
        BadCase{"Da2ShortByOneByte", noGameChange,
                [](Files& f) { f["GAME.DA2"].pop_back(); },
                "Bad game file GAME.DA2: 2 records expected, 1 found"},
        BadCase{"Da3Empty", noGameChange, [](Files& f) { f["GAME.DA3"] = ""; },
                "Bad game file GAME.DA3: 2 records expected, 0 found"},
        BadCase{"Da3Missing", noGameChange, [](Files& f) { f.erase("GAME.DA3"); },
                "Bad game file GAME.DA3: file not found"},
        BadCase{"Da4Missing", noGameChange, [](Files& f) { f.erase("GAME.DA4"); },
                "Bad game file GAME.DA4: file not found"},
        BadCase{"Da5Missing", noGameChange, [](Files& f) { f.erase("GAME.DA5"); },
                "Bad game file GAME.DA5: file not found"},
        BadCase{"Da5ShortOfTheCount",
                [](SampleGame& s) { s.game.commandCount = 1; },
                [](Files& f) { f["GAME.DA1"] = withLine(f["GAME.DA1"], 9, "3"); },
                "Bad game file GAME.DA5: 3 records expected, 1 found"},
        BadCase{"RoomDescriptionPastTheStringFile",
                [](SampleGame& s) { s.game.roomDescr(3).help = {500, 1}; }, noFileChange,
                "Bad game file GAME.DA1: HELP 3 lies beyond the end of GAME.D$$"},
        BadCase{"DescriptionEndingPastTheStringFile",
                [](SampleGame& s) { s.game.nounDescr(200).text = {6, 3}; }, noFileChange,
                "Bad game file GAME.DA1: TEXT 200 lies beyond the end of GAME.D$$"},
        BadCase{"EmptyMessageStartingPastTheStringFile",
                [](SampleGame& s) { s.game.messageDescr(250) = {8, 0}; }, noFileChange,
                "Bad game file GAME.DA1: MESSAGE 250 lies beyond the end of GAME.D$$"},
        BadCase{"IntroductionPastACutStringFile", noGameChange,
                [](Files& f) { f["GAME.D$$"].resize(6 * STRING_RECORD_SIZE + 80); },
                "Bad game file GAME.DA1: INTRODUCTION lies beyond the end of GAME.D$$"},
        BadCase{"CreatureDescriptionWithHugeCount",
                [](SampleGame& s) { s.game.creatureDescr(300) = {32767, 32767}; },
                noFileChange,
                "Bad game file GAME.DA1: CREATURE_DESCR 300 lies beyond the end of GAME.D$$"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace zorq
