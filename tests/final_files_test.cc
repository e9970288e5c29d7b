// The files a compilation leaves behind: the string file's records, the
// header file's pointers, and what a stopped or troubled run leaves alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/fixed_string.h"
#include "common/game_data.h"
#include "common/string_file.h"
#include "testing/da1_lines.h"
#include "tests/run_program.h"

namespace zorq::testing {
namespace {

// Runs the built compiler on a folder prepared by the test and checks the complete set of files it
// leaves. A test writes its sources, and sometimes files of an earlier build, before calling
// compile(). Afterwards records() reads the string file back, readDa1() the header file, and
// otherEntries() looks for leftovers. The two result files depend on each other: pointers in the
// header file give a record number in the string file and a count of lines, so tests on one often
// fix numbers in the other.
const std::string FATAL = "This is a FATAL error!!!  Fix it, then QUORLEX again.\n";

// The caller owns the folder and fills it first, which lets a test plant older result files before
// the run.
RunResult compile(const TemporaryFolder& folder) {
  return runProgram(QUORLEXB_PATH, {"GAME"}, folder.path());
}

// The records of a string file, each as stored.
std::vector<std::string> records(const std::string& bytes) {
  EXPECT_EQ(bytes.size() % STRING_RECORD_SIZE, 0u);
  std::vector<std::string> result;
  for (std::size_t at = 0; at + STRING_RECORD_SIZE <= bytes.size(); at += STRING_RECORD_SIZE) {
    auto image = reinterpret_cast<const std::uint8_t*>(bytes.data() + at);
    // The literal 81 has to agree with STRING_RECORD_SIZE, by which the loop steps and guards the
    // end of the bytes.
    result.push_back(Str80::readImage(std::span<const std::uint8_t, 81>(image, 81)).str());
  }
  return result;
}

// The compiled game's .DA1 file read back through the layout's walk; the file
// must hold exactly the lines its counts name.
GameData readDa1(const TemporaryFolder& folder) {
  // The edition has to match that of the compiler that wrote the file, because the layout is read
  // into tables set up for it.
  GameData game(BIG_EDITION);
  std::string text = folder.read("GAME.DA1");
  EXPECT_TRUE(text.ends_with("\r\n"));
  std::vector<std::string> lines = crlfLines(text);
  EXPECT_EQ(readDa1Lines(lines, game), lines.size());
  return game;
}

// The text may have at most 79 characters, because the subtraction is unsigned. For example,
// "kept" gets 75 blanks.
std::string padded(const std::string& text) { return text + std::string(79 - text.size(), ' '); }

// Names in the folder other than the given ones: leftovers such as temporary files.
std::vector<std::string> otherEntries(const TemporaryFolder& folder,
                                      const std::vector<std::string>& expected) {
  // Reports surplus names alone; an expected file that is missing goes unnoticed here and needs a
  // check of its own. The order of a directory listing is not fixed, which does no harm as the
  // tests compare with an empty list.
  std::vector<std::string> others;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    std::string name = entry.path().filename().string();
    if (std::find(expected.begin(), expected.end(), name) == expected.end()) others.push_back(name);
  }
  return others;
}

// Two messages of two lines fill records 1 to 4 of the string file. The second header is in small
// letters to show that case does not matter.
const char* const GAME_MSG =
    "REM two messages\n"
    "MESSAGE 1\n"
    "AB C\n"
    "Second line\n"
    "END_MESSAGE\n"
    "message 2\n"
    "One\n"
    "Two\n"
    "END_MESSAGE\n";

// The texts stand in the order introduction, room, noun, and take records 5, 6 to 7 and 8 after
// the messages. Room 2 is left without a description on purpose of the pointer checks. Changing a
// text block here moves the numbers expected below.
const char* const GAME_DAT =
    "ROOM 2\n"
    "Hall\n"
    "NORTH 3\n"
    "END_ROOM\n"
    "ROOM 3\n"
    "Cellar\n"
    "SOUTH 2\n"
    "END_ROOM\n"
    "NOUN 300\n"
    "LAMP\n"
    "BRASS\n"
    "A brass lamp.\n"
    "LOCATION 2\n"
    "END_NOUN\n"
    "INTRODUCTION\n"
    "Welcome.\n"
    "END_INTRO\n"
    "ROOM_DESCR 3\n"
    "A damp cellar.\n"
    "It smells.\n"
    "END_ROOM_DESCR\n"
    "NOUN_DESCR 300\n"
    "Shiny.\n"
    "END_NOUN_DESCR\n";

TEST(FinalFiles, StringFileHoldsHeaderMessagesDescriptionsAndClosingRecord) {
  TemporaryFolder folder;
  folder.write("GAME.MSG", GAME_MSG);
  folder.write("GAME.DAT", GAME_DAT);
  RunResult run = compile(folder);
  EXPECT_EQ(run.status, 0) << run.output;
  auto stored = records(folder.read("GAME.D$$"));
  // One header, four message lines, four description lines and the closing record make ten.
  ASSERT_EQ(stored.size(), 10u);
  EXPECT_EQ(stored[0], STRING_FILE_HEADER);
  // Spelled out as stored, so the scrambling is checked without unscrambleLine: A moves on by 1 to
  // B, B by 2 to D, and C, in fourth place, by 4 to G. Blanks stay blanks, the padding included.
  EXPECT_EQ(stored[1], padded("BD G"));
  const char* const texts[] = {"Second line",    "One",        "Two",   "Welcome.",
                               "A damp cellar.", "It smells.", "Shiny."};
  // Offset by 2 because record 0 is the header and record 1 was checked above.
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(unscrambleLine(stored[i + 2]), padded(texts[i]));
  EXPECT_EQ(stored[9], END_OF_FILE_MARK);
}

TEST(FinalFiles, HeaderFileCarriesTheDescriptionPointers) {
  TemporaryFolder folder;
  folder.write("GAME.MSG", GAME_MSG);
  folder.write("GAME.DAT", GAME_DAT);
  ASSERT_EQ(compile(folder).status, 0);
  GameData g = readDa1(folder);
  EXPECT_EQ(g.maxRoom, 3);
  EXPECT_EQ(g.maxNoun, 300);
  EXPECT_EQ(g.maxCreature, 0);
  EXPECT_EQ(g.commandCount, 0);
  // A pointer holds the first record and the number of lines. The introduction follows four
  // message records, so it starts at 5.
  EXPECT_EQ(g.introDescr, (DescrPtr{5, 1}));
  EXPECT_FALSE(g.commandsPresent);
  EXPECT_EQ(g.verbSynonyms[0], "none");
  EXPECT_EQ(g.messageDescr(1), (DescrPtr{1, 2}));
  EXPECT_EQ(g.messageDescr(2), (DescrPtr{3, 2}));
  // A text that was not given has record -1 and no lines.
  EXPECT_EQ(g.messageDescr(3), (DescrPtr{-1, 0}));
  EXPECT_EQ(g.roomDescr(2).room, (DescrPtr{-1, 0}));  // room 2 has no description
  EXPECT_EQ(g.roomDescr(3).room, (DescrPtr{6, 2}));   // room 3: records 6 and 7
  EXPECT_EQ(g.nounDescr(300).noun, (DescrPtr{8, 1}));
  // Rooms 2 and 3 give two records of 174 bytes, and noun 300 gives one of 268.
  EXPECT_EQ(folder.read("GAME.DA2").size(), 2 * 174u);
  EXPECT_EQ(folder.read("GAME.DA3").size(), 268u);
  // With no creature and no .CMD file, neither of these two files is made.
  EXPECT_FALSE(folder.exists("GAME.DA4"));
  EXPECT_FALSE(folder.exists("GAME.DA5"));
}

TEST(FinalFiles, ScreenEndsWithTheListOfFiles) {
  TemporaryFolder folder;
  folder.write("GAME.DAT", GAME_DAT);
  RunResult run = compile(folder);
  // The list names the files this run wrote, so GAME.DA4 and GAME.DA5 must not turn up between
  // GAME.DA3 and the optional files.
  EXPECT_NE(run.output.find("Hit RETURN when ready to proceed \n"
                            "Final version of the game disk MUST contain following files:\n\n"
                            " VOKB.EXE  <-- The BIG version of VOK\n"
                            " GAME.BAT\n GAME.D$$\n GAME.DA1\n GAME.DA2\n GAME.DA3\n\n"
                            "And optionally these files:\n"
                            " GAME.TTL -- a title file\n"
                            " GAME.INS -- an instruction file\n\n"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("Data files require approximately    12 K bytes of disk space.\n"),
            std::string::npos)
      << run.output;
}

TEST(FinalFiles, ReferenceReportsGiveExitOneAndEveryFile) {
  TemporaryFolder folder;
  folder.write("GAME.MSG", "MESSAGE 601\nkept\nEND_\nMESSAGE 4\nfour\nEND_\n");
  folder.write("GAME.DAT", "ROOM 2\nHall\nEAST 9\nEND_ROOM\nROOM_DESCR 300\nlost\nEND_\n");
  RunResult run = compile(folder);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("\n  MESSAGE 601 <-- MESSAGES have only been defined for 1 to 600\n"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("\n  ROOM_DESCR 300 <-- ROOMS have only been defined for 2 to 299\n"),
            std::string::npos);
  // This check comes after reading, so the range ends at the highest room defined, 2, and not at
  // 299 as in the report on ROOM_DESCR.
  EXPECT_NE(run.output.find("\nROOM 2\n  EAST 9 <-- Valid locations have only been defined for 0 "
                            "and 2 to 2\n"),
            std::string::npos);
  auto stored = records(folder.read("GAME.D$$"));
  // Header, "kept", "four", "lost" and the closing record. Texts with a number out of range are
  // reported but still stored, so they take up records and message 4 starts at record 2.
  ASSERT_EQ(stored.size(), 5u);
  EXPECT_EQ(unscrambleLine(stored[1]), padded("kept"));
  EXPECT_EQ(unscrambleLine(stored[3]), padded("lost"));
  EXPECT_EQ(readDa1(folder).messageDescr(4), (DescrPtr{2, 1}));  // record 2, one line
  EXPECT_TRUE(folder.exists("GAME.DA2"));
  EXPECT_TRUE(folder.exists("GAME.DA3"));
}

// The result files that tests plant as an earlier build, to see whether a stopped run touches
// them.
const std::vector<std::string> OLD_BUILD = {"GAME.D$$", "GAME.DA1", "GAME.DA2",
                                            "GAME.DA3", "GAME.DA4", "GAME.DA5"};

TEST(FinalFiles, FatalRangeStopLeavesAnEarlierBuildUnchanged) {
  TemporaryFolder folder;
  // The NUL at the end makes sure that the comparison covers the raw bytes and not just the
  // readable text.
  for (const auto& name : OLD_BUILD) folder.write(name, "earlier " + name + std::string(1, '\0'));
  folder.write("GAME.MSG", GAME_MSG);
  folder.write("GAME.DAT", "ROOM 2\nHall\nEND_ROOM\nROOM 300\nToo far\nEND_ROOM\n");
  RunResult run = compile(folder);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("\n  ROOM 300 <-- ROOMS have only been defined for 2 to 299\n" + FATAL),
            std::string::npos)
      << run.output;
  for (const auto& name : OLD_BUILD)
    EXPECT_EQ(folder.read(name), "earlier " + name + std::string(1, '\0')) << name;
  std::vector<std::string> expected = OLD_BUILD;
  // GAME.BAT is allowed beside the sources even after a stop, but nothing else is, so a temporary
  // file left behind fails the test.
  for (const char* name : {"GAME.MSG", "GAME.DAT", "GAME.BAT"}) expected.push_back(name);
  EXPECT_EQ(otherEntries(folder, expected), std::vector<std::string>{});
  EXPECT_EQ(run.output.find("Final version"), std::string::npos);
}

TEST(FinalFiles, FatalRangeStopWritesNoFinalFiles) {
  TemporaryFolder folder;
  folder.write("GAME.DAT", "CREATURE 700\nTroll\n\nBig.\nEND_CREATURE\n");
  RunResult run = compile(folder);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find(
                "\n  CREATURE 700 <-- CREATURES have only been defined for 500 to 699\n" + FATAL),
            std::string::npos)
      << run.output;
  // No earlier build is planted here, so a result file of any kind would show up as an extra name.
  EXPECT_EQ(otherEntries(folder, {"GAME.DAT", "GAME.BAT"}), std::vector<std::string>{});
}

TEST(FinalFiles, FilesNotWrittenThisRunStayAsTheyWere) {
  TemporaryFolder folder;
  // The game has neither creatures nor a .CMD file. The run must then leave these two files alone,
  // neither emptying nor deleting them.
  folder.write("GAME.DA4", "old creatures");
  folder.write("GAME.DA5", "old commands");
  folder.write("GAME.DAT", GAME_DAT);
  ASSERT_EQ(compile(folder).status, 0);
  EXPECT_EQ(folder.read("GAME.DA4"), "old creatures");
  EXPECT_EQ(folder.read("GAME.DA5"), "old commands");
}

TEST(FinalFiles, CreaturesGiveTheirRecordFile) {
  TemporaryFolder folder;
  folder.write("GAME.DAT",
               "ROOM 2\nHall\nEND_ROOM\nCREATURE 501\nTroll\n\nBig.\nLOCATION 2\nEND_CREATURE\n"
               "CREATURE_DESCR 501\nUgly.\nEND_\n");
  ASSERT_EQ(compile(folder).status, 0);
  // Creature records start at 500, so defining 501 alone gives two, the first for the undefined
  // 500.
  EXPECT_EQ(folder.read("GAME.DA4").size(), 2 * 228u);
  GameData g = readDa1(folder);
  EXPECT_EQ(g.maxCreature, 501);
  EXPECT_EQ(g.creatureDescr(500), (DescrPtr{-1, 0}));
  // There are no messages or other texts, so the description takes the first record after the
  // header.
  EXPECT_EQ(g.creatureDescr(501), (DescrPtr{1, 1}));
}

TEST(FinalFiles, EmptyCommandFileGivesTheVerbIndexAndAnEmptyCommandFile) {
  TemporaryFolder folder;
  folder.write("GAME.DAT", GAME_DAT);
  folder.write("GAME.CMD", "");
  RunResult run = compile(folder);
  ASSERT_EQ(run.status, 0) << run.output;
  GameData g = readDa1(folder);
  EXPECT_EQ(g.commandCount, 0);
  EXPECT_TRUE(g.commandsPresent);
  // For a verb without commands the first number, 910, lies above the last, -1, so a walk from
  // first to last finds nothing.
  EXPECT_EQ(g.firstCommand, std::vector<std::int16_t>(700, 910));
  EXPECT_EQ(g.lastCommand, std::vector<std::int16_t>(700, -1));
  EXPECT_EQ(g.verbSynonyms[0], "none");
  EXPECT_EQ(folder.read("GAME.DA5"), "");
  // The command file is listed although it is empty: what counts is that GAME.CMD exists, not that
  // it holds commands.
  EXPECT_NE(run.output.find(" GAME.DA3\n GAME.DA5\n\nAnd optionally"), std::string::npos);
}

TEST(FinalFiles, CommandsAreCountedOnLineNineAndWrittenToTheirFile) {
  TemporaryFolder folder;
  folder.write("GAME.DAT", GAME_DAT);
  folder.write("GAME.CMD", "COMMAND\nEND_\nCOMMAND\nEND_\nREM last line\n");
  ASSERT_EQ(compile(folder).status, 0);
  GameData g = readDa1(folder);
  EXPECT_EQ(g.commandCount, 2);
  EXPECT_EQ(g.firstCommand[0], 1);  // verb code 0: commands 1 to 2
  EXPECT_EQ(g.lastCommand[0], 2);
  // Even a command with an empty body takes up a full record of 131 bytes.
  EXPECT_EQ(folder.read("GAME.DA5").size(), 2 * 131u);
}

TEST(FinalFiles, TooManyCommandsLeaveAnEarlierBuildUnchanged) {
  TemporaryFolder folder;
  for (const auto& name : OLD_BUILD) folder.write(name, "earlier " + name);
  folder.write("GAME.DAT", GAME_DAT);
  std::string commands;
  // With 901 commands the run has to stop with status 2. The data source is sound by itself, so
  // the stop comes from the command file.
  for (int i = 0; i < 901; ++i) commands += "COMMAND\nEND_\n";
  folder.write("GAME.CMD", commands + "REM last line\n");
  RunResult run = compile(folder);
  EXPECT_EQ(run.status, 2);
  for (const auto& name : OLD_BUILD) EXPECT_EQ(folder.read(name), "earlier " + name) << name;
  std::vector<std::string> expected = OLD_BUILD;
  for (const char* name : {"GAME.CMD", "GAME.DAT", "GAME.BAT"}) expected.push_back(name);
  EXPECT_EQ(otherEntries(folder, expected), std::vector<std::string>{});
}

std::string garbage(std::size_t size) {
  std::mt19937 random(7);
  std::string bytes;
  // Takes the low eight bits of each number from a fixed seed, so the bytes are the same on each
  // run.
  for (std::size_t i = 0; i < size; ++i) bytes.push_back(static_cast<char>(random() & 0xFF));
  return bytes;
}

TEST(FinalFiles, AnyMessageFileGivesACompleteRun) {
  // The case with NUL bytes passes its length explicitly, since a string built from the bare
  // pointer would end at the first NUL.
  const std::pair<const char*, std::string> inputs[] = {
      {"binary garbage", garbage(1 << 20)},
      {"garbage inside a message", "MESSAGE 1\n" + garbage(1 << 20)},
      {"one 10 MB line", std::string(10 << 20, 'M')},
      {"one 10 MB message line", "MESSAGE 3\n" + std::string(10 << 20, 'z') + "\nEND_\n"},
      {"NUL bytes", std::string("MESSAGE 1\n\0\0\0\nEND_\n\0MESSAGE 2\n\0", 30)},
      {"ends inside a block", "MESSAGE 1\nfirst\nlast"},
  };
  for (const auto& [what, content] : inputs) {
    TemporaryFolder folder;
    folder.write("GAME.MSG", content);
    folder.write("GAME.DAT", GAME_DAT);
    RunResult run = compile(folder);
    // Status 2 is not accepted: whatever the message file holds, the run must go on to the end.
    EXPECT_TRUE(run.status == 0 || run.status == 1) << what << ": " << run.status;
    auto stored = records(folder.read("GAME.D$$"));
    // An ASSERT, because front() and back() below need records to exist. Header and closing record
    // are the minimum.
    ASSERT_GE(stored.size(), 2u) << what;
    EXPECT_EQ(stored.front(), STRING_FILE_HEADER) << what;
    EXPECT_EQ(stored.back(), END_OF_FILE_MARK) << what;
    // Skips the header and the closing record; the lines between them are stored at their full
    // width of 79. ASSERT ends the test at the first wrong one instead of reporting thousands.
    for (std::size_t i = 1; i + 1 < stored.size(); ++i) ASSERT_EQ(stored[i].size(), 79u) << what;
    GameData g = readDa1(folder);
    // Trouble in the messages must not spill over into the data source, which still gives rooms up
    // to 3 and noun 300.
    EXPECT_EQ(g.maxRoom, 3) << what;
    EXPECT_EQ(g.maxNoun, 300) << what;
    EXPECT_EQ(otherEntries(folder, {"GAME.MSG", "GAME.DAT", "GAME.BAT", "GAME.D$$", "GAME.DA1",
                                    "GAME.DA2", "GAME.DA3"}),
              std::vector<std::string>{})
        << what;
  }
}

TEST(FinalFiles, MessageEndingInsideABlockIsReported) {
  TemporaryFolder folder;
  folder.write("GAME.MSG", "MESSAGE 1\nfirst\nlast");
  folder.write("GAME.DAT", GAME_DAT);
  RunResult run = compile(folder);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("Missing END_ line for: MESSAGE 1\n"), std::string::npos) << run.output;
  // The last line counts although it has no line end and no END_ line follows, so the message has
  // two lines.
  EXPECT_EQ(readDa1(folder).messageDescr(1), (DescrPtr{1, 2}));
}

TEST(FinalFiles, EndOfFileLineStopsTheMessages) {
  TemporaryFolder folder;
  // The mark is also accepted after REM and in small letters. Message 2 behind it is skipped
  // without a report, so the status stays 0 and its pointer stays empty.
  folder.write("GAME.MSG", "MESSAGE 1\nkept\nEND_\nrem end of file\nMESSAGE 2\nskipped\nEND_\n");
  folder.write("GAME.DAT", GAME_DAT);
  ASSERT_EQ(compile(folder).status, 0);
  EXPECT_EQ(readDa1(folder).messageDescr(2), (DescrPtr{-1, 0}));
}

}  // namespace
}  // namespace zorq::testing
