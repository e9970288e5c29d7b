/*
 * Checks the final writer from the outside: tests fill in a game database, run writeFinalFiles on
 * an in-memory file system and a captured console, then compare the screen text, the lines of .DA1
 * and the sizes and bytes of the record files. The FinalWriter fixture names the files and creates
 * the string file before the test body runs, so a test changes only the game or the files it is
 * about. The estimate and the number format are tested directly, without the fixture. Since the
 * expected offsets are worked out from section lengths, a change of file layout shows up in
 * several tests at once.
 */
#include "compiler/final_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "compiler/description_store.h"
#include "testing/captured_console.h"
#include "testing/in_memory_file_system.h"

namespace zorq {
namespace {

// In-memory files with a chosen free space, and one name that cannot be written.
class TestFiles : public InMemoryFileSystem {
 public:
  double freeBytes() override { return free; }
  // A null result stands for a file that cannot be created. Only the one chosen name fails, so the
  // files before it are still written and a failure halfway can be tested.
  std::unique_ptr<OutputFile> createOutput(std::string_view name) override {
    if (name == unwritable) return nullptr;
    return InMemoryFileSystem::createOutput(name);
  }
  // Large enough to keep the low-space advice off the screen unless a test lowers it.
  double free = 1e9;
  std::string unwritable;
};

// The members depend on their order: the compilation is built from the screen and the files, and
// the screen from the console, so each must be declared before what uses it. Destruction then runs
// in reverse, and the compilation goes first.
class FinalWriter : public ::testing::Test {
 protected:
  FinalWriter() {
    FileSet& n = c->names;
    n.gameName = "GAME";
    n.stringFile = "GAME.D$$";
    n.batchFile = "GAME.BAT";
    createStringFile(*c);
  }

  // Splits the header file into lines without their CR LF, so that index i is the file's line i +
  // 1. A file that was not published gives an empty list, which the size checks of the callers
  // then catch.
  std::vector<std::string> da1() const {
    std::vector<std::string> result;
    std::string text = files.get("GAME.DA1").value_or("");
    for (std::size_t at = 0; at < text.size();) {
      std::size_t end = text.find("\r\n", at);
      if (end == std::string::npos) {
        // ADD_FAILURE rather than a fatal assertion, since those can only be used in functions
        // returning void.
        ADD_FAILURE() << "unterminated line";
        // Without leaving the loop here, npos + 2 would wrap around to 1 and the search would
        // never end.
        break;
      }
      result.push_back(text.substr(at, end - at));
      at = end + 2;
    }
    return result;
  }

  // A missing file makes value() throw and fails the test, so a size of 0 proves that the file
  // exists and is empty.
  std::size_t sizeOf(const std::string& name) const { return files.get(name).value().size(); }

  CapturedConsole console;
  Screen screen{console};
  TestFiles files;
  std::unique_ptr<Compilation> c = std::make_unique<Compilation>(screen, files);
};

TEST(DiskSpaceEstimate, FollowsTheRoomCommandNounAndCreatureSizes) {
  GameDatabase game;
  // The fixed share: a game with no rooms, nouns, creatures or commands still needs 11.5 K.
  EXPECT_DOUBLE_EQ(estimateDiskSpace(game), 11.5);
  game.maxRoom = 100;
  game.commandCount = 50;
  game.maxNoun = 349;
  EXPECT_DOUBLE_EQ(estimateDiskSpace(game), 49.45);
  // Numbers 500 and 501 make two creatures, which raise the estimate by 0.76 K.
  game.maxCreature = 501;
  EXPECT_DOUBLE_EQ(estimateDiskSpace(game), 50.21);
}

TEST(WholeNumberField, RoundsHalvesAwayFromZeroInFiveColumns) {
  // 2.5 must give 3, which rounding halves to even would not. 99999.4 just fills the five columns,
  // and 123456.5 needs six, so the field widens instead of cutting digits.
  const std::pair<double, const char*> cases[] = {
      {49.45, "   49"}, {28.5, "   29"},    {0.4, "    0"},       {0.5, "    1"},
      {2.5, "    3"},   {99999.4, "99999"}, {123456.5, "123457"}, {1e9, "1000000000"},
  };
  for (const auto& [value, shown] : cases) EXPECT_EQ(wholeNumberField(value), shown) << value;
}

TEST_F(FinalWriter, DiskFreeBytesComesFromTheFileSystem) {
  files.free = 54000;
  EXPECT_DOUBLE_EQ(diskFreeBytes(files), 54000);
}

// The whole screen for a game without creatures or commands, hence no .DA4 or .DA5 in the list.
// The estimate 49.45 is shown as 49 and the free space 55.5 as 56.
const char* const LISTING_WITHOUT_ADVICE =
    "About to begin writing Final Version Data Files.\n"
    "\n"
    "Data files require approximately    49 K bytes of disk space.\n"
    "There are currently    56 K bytes free on your disk.\n"
    "\n"
    "Hit RETURN when ready to proceed \n"
    "Final version of the game disk MUST contain following files:\n"
    "\n"
    " VOKB.EXE  <-- The BIG version of VOK\n"
    " GAME.BAT\n"
    " GAME.D$$\n"
    " GAME.DA1\n"
    " GAME.DA2\n"
    " GAME.DA3\n"
    "\n"
    "And optionally these files:\n"
    " GAME.TTL -- a title file\n"
    " GAME.INS -- an instruction file\n"
    "\n";

TEST_F(FinalWriter, ScreenShowsEstimateFreeSpaceAndFileList) {
  c->game.maxRoom = 100;
  c->game.commandCount = 50;
  c->game.maxNoun = 349;
  files.free = 55000;  // shown as 55.5 K: 0.9 of it is 49.95, above the estimate
  writeFinalFiles(*c);
  EXPECT_EQ(console.text(), LISTING_WITHOUT_ADVICE);
}

TEST_F(FinalWriter, LowFreeSpaceAddsTheAdviceLine) {
  c->game.maxRoom = 100;
  c->game.commandCount = 50;
  c->game.maxNoun = 349;
  files.free = 54000;  // 54.5 K: 0.9 of it is 49.05, below the estimate 49.45
  writeFinalFiles(*c);
  // The blank lines around the advice are part of the match, which fixes its place between the
  // free space and the prompt.
  EXPECT_NE(console.text().find("There are currently    55 K bytes free on your disk.\n"
                                "\n"
                                "You may wish to put in a fresh disk with lots of room.\n"
                                "\n"
                                "Hit RETURN when ready to proceed \n"),
            std::string::npos)
      << console.text();
}

TEST_F(FinalWriter, CreaturesAndCommandsAddTheirFilesToTheList) {
  c->game.maxCreature = 500;
  c->game.commandsPresent = true;
  writeFinalFiles(*c);
  EXPECT_NE(console.text().find(" GAME.DA3\n GAME.DA4\n GAME.DA5\n\nAnd optionally"),
            std::string::npos)
      << console.text();
  // One creature, number 500, makes one record of 228 bytes. The commands file is created because
  // commandsPresent is set, although the command count is still 0, so it is empty.
  EXPECT_EQ(sizeOf("GAME.DA4"), 228u);
  EXPECT_EQ(sizeOf("GAME.DA5"), 0u);
}

TEST_F(FinalWriter, HeaderFileWithoutCommands) {
  c->game.maxRoom = 3;
  c->game.introDescr = {0, 0};
  writeFinalFiles(*c);
  auto lines = da1();
  // 64 fixed lines, 106 lines of verb synonyms, a pair of lines for each of the 600 messages, and
  // for rooms 2 and 3 three pairs each.
  ASSERT_EQ(lines.size(), 64u + 106 + 1200 + 2 * 6);
  EXPECT_EQ(lines[0], "2");
  EXPECT_EQ(lines[1], "3000");
  EXPECT_EQ(lines[3], "3");
  EXPECT_EQ(lines[5], "3");
  EXPECT_EQ(lines[8], "0");
  EXPECT_EQ(lines[11], "0");
  EXPECT_EQ(lines[12], "0");
  EXPECT_EQ(lines[13], "NONE");
  EXPECT_EQ(lines[63], "FALSE");
  EXPECT_EQ(lines[64], "none");      // section B, verb 0
  // A message without a description is written as the pair -1 and 0, so every message keeps its
  // place.
  EXPECT_EQ(lines[64 + 106], "-1");  // section C, message 1
  EXPECT_EQ(lines[64 + 106 + 1], "0");
}

TEST_F(FinalWriter, HeaderFileWithCommands) {
  c->game.commandsPresent = true;
  c->game.commandCount = 7;
  c->game.verbSynonyms[0] = " GO WALK ";
  writeFinalFiles(*c);
  auto lines = da1();
  // With commands present, 700 pairs of first and last command come between the fixed lines and
  // the synonyms and push every later section down by 1400 lines.
  ASSERT_EQ(lines.size(), 64u + 1400 + 106 + 1200);
  EXPECT_EQ(lines[8], "7");
  EXPECT_EQ(lines[63], "TRUE");
  // 910 and -1 are the pair of a verb without commands: the first lies above the last, so the
  // range is empty.
  EXPECT_EQ(lines[64], "910");
  EXPECT_EQ(lines[65], "-1");
  EXPECT_EQ(lines[1463], "-1");
  EXPECT_EQ(lines[1464], " GO WALK ");  // section B starts on line 1465
}

TEST_F(FinalWriter, DescriptionSectionsHoldEveryDefinedNumber) {
  GameDatabase& g = c->game;
  g.maxRoom = 5;
  g.maxNoun = 301;
  g.maxCreature = 501;
  g.messageDescr(600) = {9, 3};
  g.roomDescr(5).special = {20, 4};
  g.nounDescr(301).play = {30, 1};
  g.nounDescr(300).noun = {31, 2};
  g.creatureDescr(501) = {40, 5};
  writeFinalFiles(*c);
  auto lines = da1();
  // Start of each section: messages at 170, rooms at 1370, nouns at 1394 and creatures at 1418.
  // Rooms 2 to 5 take 6 lines each, nouns 300 and 301 take 12 each, and each creature takes 2.
  const std::size_t c0 = 64 + 106, d0 = c0 + 1200, e0 = d0 + 24, f0 = e0 + 24;
  ASSERT_EQ(lines.size(), f0 + 4);
  // Message 600 is the last pair: (600 - 1) * 2 = 1198 lines into the section.
  EXPECT_EQ(lines[c0 + 1198], "9");
  EXPECT_EQ(lines[c0 + 1199], "3");
  EXPECT_EQ(lines[d0 + 3 * 6 + 4], "20");  // room 5: room, help, special
  EXPECT_EQ(lines[d0 + 3 * 6 + 5], "4");
  EXPECT_EQ(lines[e0], "31");            // noun 300: noun first
  EXPECT_EQ(lines[e0 + 12 + 10], "30");  // noun 301: play last
  EXPECT_EQ(lines[f0 + 2], "40");
  EXPECT_EQ(lines[f0 + 3], "5");
  EXPECT_EQ(sizeOf("GAME.DA2"), 4 * 174u);
  EXPECT_EQ(sizeOf("GAME.DA3"), 2 * 268u);
  EXPECT_EQ(sizeOf("GAME.DA4"), 2 * 228u);
}

TEST_F(FinalWriter, RoomRecordsCoverUndefinedNumbersInBetween) {
  c->game.maxRoom = 5;
  c->game.room(2).name = "Hall";
  c->game.room(5).name = "Cellar";
  writeFinalFiles(*c);
  std::string bytes = files.get("GAME.DA2").value();
  // Records run from room 2 to maxRoom without gaps, so room r starts at (r - 2) * 174: room 3 at
  // 174, room 5 at 522. Room 3 was never defined and holds the default name.
  ASSERT_EQ(bytes.size(), 4 * 174u);
  EXPECT_EQ(bytes.substr(0, 5), "\x04Hall");
  EXPECT_EQ(bytes.substr(174, 5), "\x04none");
  // The literal is split because C is a hex digit and would otherwise be taken into the escape for
  // the length byte.
  EXPECT_EQ(bytes.substr(3 * 174, 7),
            "\x06"
            "Cellar");
}

TEST_F(FinalWriter, NoRoomsOrNounsGiveEmptyRecordFiles) {
  writeFinalFiles(*c);
  EXPECT_EQ(sizeOf("GAME.DA2"), 0u);
  EXPECT_EQ(sizeOf("GAME.DA3"), 0u);
}

TEST_F(FinalWriter, FilesNotWrittenThisRunAreLeftAsTheyWere) {
  files.put("GAME.DA4", "old creatures");
  files.put("GAME.DA5", "old commands");
  writeFinalFiles(*c);
  EXPECT_EQ(files.get("GAME.DA4"), "old creatures");
  EXPECT_EQ(files.get("GAME.DA5"), "old commands");
}

TEST_F(FinalWriter, AbsentCreaturesAndCommandsCreateNoFiles) {
  writeFinalFiles(*c);
  EXPECT_FALSE(files.get("GAME.DA4").has_value());
  EXPECT_FALSE(files.get("GAME.DA5").has_value());
}

TEST_F(FinalWriter, StringFileIsPublishedWithTheFinalFiles) {
  appendDescriptionLine(*c, "text");
  closeStringFile(*c);
  // Closing the string file does not make it visible under its final name; that happens in
  // writeFinalFiles.
  EXPECT_FALSE(files.get("GAME.D$$").has_value());
  writeFinalFiles(*c);
  EXPECT_EQ(sizeOf("GAME.D$$"), 3 * 81u);
}

TEST_F(FinalWriter, FailedWriteStopsAndPublishesNothing) {
  const char* const old[] = {"GAME.D$$", "GAME.DA1", "GAME.DA2", "GAME.DA3"};
  for (const char* name : old) files.put(name, std::string("old ") + name);
  closeStringFile(*c);
  files.unwritable = "GAME.DA3";
  try {
    writeFinalFiles(*c);
    // Reached only if no exception came; FAIL also returns from the test.
    FAIL() << "no stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.status, 2);
  }
  // Even .DA1 and .DA2, whose turn came before the failure, keep their old contents: nothing is
  // published until every file has been written.
  for (const char* name : old) EXPECT_EQ(files.get(name), std::string("old ") + name);
  EXPECT_NE(console.text().find(" GAME.DA3\nCannot write GAME.DA3\n"), std::string::npos);
}

}  // namespace
}  // namespace zorq
