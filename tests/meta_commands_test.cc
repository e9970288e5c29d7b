// The .CMD compiler seen from outside: quorlexb run on small games, with the
// .DA5 records, the .DA1 command count and verb index, the screen reports
// and the exit status checked.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/run_program.h"

namespace zorq {
namespace {

using testing::RunResult;
using testing::TemporaryFolder;

// Compiles small games given as strings and compares the result byte for byte with expected
// records, index lines and screen text. A Game writes its sources when constructed; compile() must
// follow before its result, da5(), da1() or reports() mean anything, and a test may add or remove
// files in between. recordImage() builds the expected bytes of a record, while recordAt(),
// countLine() and indexOf() pick out the parts to compare. Commands count from 1 in all of these,
// as they do in the .DA1 index.
constexpr std::size_t RECORD = 131;

// Two rooms, a lamp (also LANTERN) in an open box, and BOB.
constexpr std::string_view WORLD =
    "ROOM 2\nStart\nNORTH 3\nEND_ROOM\n"
    "ROOM 3\nHall\nSOUTH 2\nEND_ROOM\n"
    "NOUN 300\nBOX\n\nA box.\nLOCATION 2\nOPEN\nEND_NOUN\n"
    "NOUN 301\nLAMP\nBRASS\nA lamp.\nLOCATION 300\nNOUN_SYNONYMS LANTERN\nEND_NOUN\n"
    "CREATURE 500\nBOB\n\nBob.\nLOCATION 3\nEND_CREATURE\n";

struct Game {
  TemporaryFolder folder;
  RunResult result;

  // Only writes the sources and does not compile. There is no .MSG file, so the tests' message
  // numbers refer to messages that do not exist.
  explicit Game(std::string_view commands, std::string_view world = WORLD) {
    folder.write("GAME.DAT", std::string(world));
    folder.write("GAME.CMD", std::string(commands));
  }
  void compile() { result = testing::runProgram(QUORLEXB_PATH, {"/N", "GAME"}, folder.path()); }

  std::string da5() const { return folder.read("GAME.DA5"); }
  // Entry 0 of the result is the first line of the file, so every index used on it is one less
  // than the line number.
  std::vector<std::string> da1() const {
    std::vector<std::string> lines;
    std::istringstream in(folder.read("GAME.DA1"));
    for (std::string line; std::getline(in, line);) {
      // Lines may end in "\r\n", and getline takes away only the "\n".
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }
  // The screen text between the .CMD pass's opening line and the pause.
  std::string reports() const {
    const std::string& out = result.output;
    std::size_t begin = out.find("Please be patient, just a minute or two longer!\n");
    std::size_t end = out.find("-- Hit <RETURN> to continue --");
    // If either mark is missing the whole screen is returned, so a failed comparison prints
    // everything the program said.
    if (begin == std::string::npos || end == std::string::npos) return out;
    begin += std::string_view("Please be patient, just a minute or two longer!\n").size();
    // Goes back to the line feed just before the prompt, which is then left out. For
    // "exceeded\n\n-- Hit" the result ends in "exceeded\n", so a report keeps its own line end.
    end = out.rfind('\n', end);
    return out.substr(begin, end - begin);
  }
};

// The .DA5 image of one record, built field by field.
std::string recordImage(std::int16_t verbCode, std::string_view verb, std::string_view noun,
                        std::string_view object, const std::vector<std::int16_t>& words) {
  // The sizes add up to RECORD: 2 bytes of verb code, three names of 23 bytes and thirty words of
  // 2 bytes, 2 + 69 + 60 = 131.
  std::string image;
  // Low byte first: 2001 is 0x07D1 and becomes D1 07.
  auto int16 = [&image](std::int16_t v) {
    image += static_cast<char>(v & 0xFF);
    image += static_cast<char>((v >> 8) & 0xFF);
  };
  // A length byte and 22 characters, the unused ones zero: "LAMP" is 4, its letters and 18 zeros.
  // The text must not be longer than 22, or the subtraction wraps and append throws.
  auto str22 = [&image](std::string_view s) {
    image += static_cast<char>(s.size());
    image += s;
    image.append(22 - s.size(), '\0');
  };
  int16(verbCode);
  str22(verb);
  str22(noun);
  str22(object);
  // Unused words hold 169, so an empty list gives thirty of them. Words past the thirtieth would
  // be left out without notice.
  for (std::size_t i = 0; i < 30; ++i) int16(i < words.size() ? words[i] : 169);
  return image;
}

// Record 2 starts at byte 131. substr throws when the start lies past the end, so tests with
// several records assert the size first.
std::string recordAt(const std::string& da5, int n) {
  return da5.substr(static_cast<std::size_t>(n - 1) * RECORD, RECORD);
}

// .DA1: line 9 is the command count, line 64 TRUE, then first and last
// command of verb codes 0 .. 699.
std::string countLine(const std::vector<std::string>& da1) { return da1.at(8); }
// Two lines for each verb code. Code 29 is at indices 122 and 123, which hold its first and its
// last command.
std::pair<std::string, std::string> indexOf(const std::vector<std::string>& da1, int code) {
  return {da1.at(64 + 2 * code), da1.at(65 + 2 * code)};
}

TEST(MetaCommands, AnEmptyFileGivesAnEmptyRecordFileAndAnEmptyIndex) {
  Game game("");
  game.compile();
  EXPECT_EQ(game.result.status, 0) << game.result.output;
  EXPECT_TRUE(game.folder.exists("GAME.DA5"));
  EXPECT_EQ(game.da5(), "");
  std::vector<std::string> da1 = game.da1();
  EXPECT_EQ(countLine(da1), "0");
  EXPECT_EQ(da1.at(63), "TRUE");
  // 910 and -1 mark a verb code without commands. The first lies above the limit of 900 and the
  // last below 1, so a walk from first to last does nothing.
  for (int code = 0; code < 700; ++code)
    EXPECT_EQ(indexOf(da1, code), (std::pair<std::string, std::string>{"910", "-1"})) << code;
}

TEST(MetaCommands, WithoutAFileThereIsNoRecordFile) {
  Game game("");
  // The constructor always writes a .CMD file, so it is removed again before compiling.
  std::filesystem::remove(game.folder.path() / "GAME.CMD");
  game.compile();
  EXPECT_EQ(game.result.status, 0) << game.result.output;
  EXPECT_FALSE(game.folder.exists("GAME.DA5"));
  // This line is TRUE for a .CMD file that is present but empty, so it tells the two cases apart
  // where the command count could not.
  EXPECT_EQ(game.da1().at(63), "FALSE");
  EXPECT_EQ(game.result.output.find("Please be patient"), std::string::npos);
}

TEST(MetaCommands, RecordsAreWrittenByteForByte) {
  Game game(
      "REM two commands\r\n"
      "COMMAND PUT THE BRASS LAMP IN BOX\r\n"
      "NOT ISON 301\r\n"
      "SENDTOROOM 301 3  ; to the hall\r\n"
      "END_COMMAND\r\n"
      "COMMAND BOB, NORTH\r\n"
      "PRINTMESSAGE 7\r\n"
      "END_COMMAND\r\n");
  game.compile();
  EXPECT_EQ(game.result.status, 0) << game.result.output;
  std::string da5 = game.da5();
  ASSERT_EQ(da5.size(), 2 * RECORD);
  // THE and BRASS leave no trace in the names. The words are 90 for NOT, 21 301 for ISON and 113
  // 301 3 for SENDTOROOM, while the remark after the semicolon adds nothing.
  EXPECT_EQ(recordAt(da5, 1), recordImage(29, "PUT", "LAMP", "BOX", {90, 21, 301, 113, 301, 3}));
  // A command addressed to a creature has the creature's number as its verb code, here 500 for
  // BOB, while the verb NORTH survives only as a name. It is therefore indexed under 500, and code
  // 1 stays empty.
  EXPECT_EQ(recordAt(da5, 2), recordImage(500, "NORTH", "ANY", "ANY", {148, 7}));
  std::vector<std::string> da1 = game.da1();
  EXPECT_EQ(countLine(da1), "2");
  EXPECT_EQ(indexOf(da1, 29), (std::pair<std::string, std::string>{"1", "1"}));
  EXPECT_EQ(indexOf(da1, 500), (std::pair<std::string, std::string>{"2", "2"}));
  EXPECT_EQ(indexOf(da1, 1), (std::pair<std::string, std::string>{"910", "-1"}));
}

TEST(MetaCommands, ThirtyWordsFitAndOneMoreDiscardsTheCommand) {
  std::string full = "COMMAND LOOK\n";
  // Each line takes three words, the token and two numbers, so ten lines fill the thirty words
  // exactly.
  for (int i = 1; i <= 10; ++i) full += "COUNTEREQUALS " + std::to_string(i) + " 4\n";
  Game fits(full + "END_\n");
  fits.compile();
  EXPECT_EQ(fits.result.status, 0) << fits.result.output;
  std::vector<std::int16_t> words;
  for (std::int16_t i = 1; i <= 10; ++i) words.insert(words.end(), {70, i, 4});
  EXPECT_EQ(fits.da5(), recordImage(19, "LOOK", "ANY", "ANY", words));

  // WINGAME would be the 31st word. Its whole command is dropped, and NORTH after it becomes
  // command 1.
  Game overflows(full + "WINGAME\nEND_\nCOMMAND NORTH\nEND_\n");
  overflows.compile();
  EXPECT_EQ(overflows.result.status, 1);
  EXPECT_EQ(overflows.reports(), "For Command # 1  LOOK ANY ANY\nMaximum DATA size exceeded\n");
  EXPECT_EQ(overflows.da5(), recordImage(1, "NORTH", "ANY", "ANY", {}));
  EXPECT_EQ(countLine(overflows.da1()), "1");
}

TEST(MetaCommands, ADiscardedCommandsNumberIsReused) {
  Game game(
      "COMMAND NORTH\nGOTOROOM 3\nEND_\n"
      "COMMAND GO NORTH\nGOTOROOM 3\nEND_\n"
      "COMMAND SOUTH\nGOTOROOM 2\nPRINTMESSAGE\nEND_\n"
      "COMMAND EAST\nWINGAME\nEND_\n");
  game.compile();
  EXPECT_EQ(game.result.status, 1);
  // NORTH is command 1. GO NORTH fails at its header and takes no number, so SOUTH is tried as
  // number 2. Its PRINTMESSAGE without a number counts as message 0 and discards it, which leaves
  // number 2 for EAST.
  EXPECT_EQ(game.reports(),
            "I don't understand GO as a verb.\n"
            "in COMMAND  GO NORTH \n"
            "\n"
            "For Command # 2  SOUTH ANY ANY\n"
            "PrintMessage 0\n");
  std::string da5 = game.da5();
  ASSERT_EQ(da5.size(), 2 * RECORD);
  EXPECT_EQ(recordAt(da5, 2), recordImage(3, "EAST", "ANY", "ANY", {167}));
  std::vector<std::string> da1 = game.da1();
  EXPECT_EQ(countLine(da1), "2");
  // The discarded SOUTH must not leave an entry in the index.
  EXPECT_EQ(indexOf(da1, 2), (std::pair<std::string, std::string>{"910", "-1"}));
  EXPECT_EQ(indexOf(da1, 3), (std::pair<std::string, std::string>{"2", "2"}));
}

TEST(MetaCommands, RedirectToWritesTargetRecordsThatAreNotIndexed) {
  Game game(
      "COMMAND ENTER\n"
      "ATLOCATION 2\n"
      "REDIRECTTO NORTH\n"
      "PRINTMESSAGE 4\n"
      "REDIRECTTO\n"
      "END_\n"
      "COMMAND ENTER\n"
      "END_\n");
  game.compile();
  EXPECT_EQ(game.result.status, 0) << game.result.output;
  std::string da5 = game.da5();
  ASSERT_EQ(da5.size(), 4 * RECORD);
  // 0 2 is ATLOCATION 2 and 127 is REDIRECTTO, which ends the words of this record; what follows
  // goes into the target's record.
  EXPECT_EQ(recordAt(da5, 1), recordImage(11, "ENTER", "ANY", "ANY", {0, 2, 127}));
  // The target's verb code is 2000 plus that of its verb, 2001 for NORTH. Its words go on at the
  // position where the first record stopped, so the three words before them hold the filler 169.
  EXPECT_EQ(recordAt(da5, 2),
            recordImage(2001, "NORTH", "ANY", "ANY", {169, 169, 169, 148, 4, 127}));
  // REDIRECTTO without a sentence gives the bare 2000 and ANY for all three names.
  EXPECT_EQ(recordAt(da5, 3), recordImage(2000, "ANY", "ANY", "ANY", {}));
  EXPECT_EQ(recordAt(da5, 4), recordImage(11, "ENTER", "ANY", "ANY", {}));
  std::vector<std::string> da1 = game.da1();
  EXPECT_EQ(countLine(da1), "4");
  // The two targets took numbers 2 and 3, so the second ENTER is command 4. The range 1 to 4 spans
  // the target records, though they have no entries of their own under codes 1 and 0.
  EXPECT_EQ(indexOf(da1, 11), (std::pair<std::string, std::string>{"1", "4"}));
  EXPECT_EQ(indexOf(da1, 1), (std::pair<std::string, std::string>{"910", "-1"}));
  EXPECT_EQ(indexOf(da1, 0), (std::pair<std::string, std::string>{"910", "-1"}));
}

TEST(MetaCommands, NotIsAPrefixOnItsLine) {
  Game game("COMMAND LOOK\nNOT NOT ISON 5\nNOT\nEND_\n");
  game.compile();
  EXPECT_EQ(game.result.status, 1);
  EXPECT_EQ(game.reports(), "Illegal Token:  \nFor Command: LOOK ANY ANY\n\n");
  // ISON 5 behind the doubled NOT leaves no words. The NOT with nothing after it causes the
  // report, which shows an empty token name, and the command is kept all the same.
  EXPECT_EQ(game.da5(), recordImage(19, "LOOK", "ANY", "ANY", {90, 90, 90}));
}

TEST(MetaCommands, CUnderscoreHeadersAndTheLastLine) {
  // C_ works like COMMAND, but COMMANDS does not start a command, and neither does a header on the
  // last line. Of the three headers only the first leaves a record.
  Game game("C_ NORTH\nGOTOROOM 3\nEND_\nCOMMANDS SOUTH\nEND_\nC_ SOUTH");
  game.compile();
  EXPECT_EQ(game.result.status, 0) << game.result.output;
  EXPECT_EQ(game.da5(), recordImage(1, "NORTH", "ANY", "ANY", {92, 3}));
  EXPECT_EQ(countLine(game.da1()), "1");
}

TEST(MetaCommands, AHeaderOnTheLastLineIsNotACommand) {
  // Nothing follows the header, so it is dropped without a report and the status stays 0.
  Game game("REM only a header at the end\nCOMMAND LOOK");
  game.compile();
  EXPECT_EQ(game.result.status, 0) << game.result.output;
  EXPECT_EQ(game.da5(), "");
  EXPECT_EQ(countLine(game.da1()), "0");
}

TEST(MetaCommands, AMissingEndLineIsReportedAndTheCommandKept) {
  // A single body line after the header is enough to make it a command: compared with the test
  // above, the missing end is now reported, and the record is still written.
  Game game("COMMAND LOOK\nWINGAME");
  game.compile();
  EXPECT_EQ(game.result.status, 1);
  EXPECT_EQ(game.reports(), "Missing END_ line for: COMMAND LOOK\n");
  EXPECT_EQ(game.da5(), recordImage(19, "LOOK", "ANY", "ANY", {167}));
}

TEST(MetaCommands, PronounsAndSynonymsGiveCanonicalNames) {
  Game game(
      "COMMAND EXAMINE LANTERN\nEND_\n"
      "COMMAND LIGHT IT\nEND_\n"
      "COMMAND ANYONE, GET IT\nEND_\n");
  game.compile();
  EXPECT_EQ(game.result.status, 0) << game.result.output;
  std::string da5 = game.da5();
  ASSERT_EQ(da5.size(), 3 * RECORD);
  // LANTERN is a synonym in WORLD; the record holds the noun's own name, LAMP. The IT of the next
  // two commands stands for the same noun, so it is remembered from one command to the next.
  EXPECT_EQ(recordAt(da5, 1), recordImage(20, "EXAMINE", "LAMP", "ANY", {}));
  EXPECT_EQ(recordAt(da5, 2), recordImage(47, "LIGHT", "LAMP", "ANY", {}));
  // Addressing ANYONE changes the verb code to 106, where a plain GET has 33, but the verb's name
  // stays GET.
  EXPECT_EQ(recordAt(da5, 3), recordImage(106, "GET", "LAMP", "ANY", {}));
}

// The body goes between header and END_ as it is, so it must bring its own line ends.
std::string commands(int count, std::string_view body = "") {
  std::string source;
  for (int i = 0; i < count; ++i) {
    source += "COMMAND LOOK\n";
    source += body;
    source += "END_\n";
  }
  return source;
}

TEST(MetaCommands, NineHundredCommandsAndARedirectAtTheLimit) {
  // 898 plain commands, one with a redirect and the redirect's target make exactly 900 records.
  Game game(commands(898) + commands(1, "REDIRECTTO NORTH\n"));
  game.compile();
  EXPECT_EQ(game.result.status, 0) << game.reports();
  EXPECT_EQ(game.da5().size(), 900 * RECORD);
  std::vector<std::string> da1 = game.da1();
  EXPECT_EQ(countLine(da1), "900");
  // The target is record 900 and is not indexed, so LOOK ends at 899 although the count says 900.
  EXPECT_EQ(indexOf(da1, 19), (std::pair<std::string, std::string>{"1", "899"}));
}

// A stop leaves every file of an earlier build as it was.
void expectStoppedWithoutOutput(Game& game) {
  // These must be written before compile(), as they stand for the files that the stopped run has
  // to leave alone.
  game.folder.write("GAME.DA5", "earlier build");
  game.folder.write("GAME.D$$", "earlier strings");
  game.compile();
  EXPECT_EQ(game.result.status, 2);
  EXPECT_TRUE(game.result.output.ends_with("Too many commands!  Processing halted\n"));
  // The stop comes during the .CMD pass, before the pause that normally ends it.
  EXPECT_EQ(game.result.output.find("-- Hit <RETURN> to continue --"), std::string::npos);
  EXPECT_EQ(game.folder.read("GAME.DA5"), "earlier build");
  EXPECT_EQ(game.folder.read("GAME.D$$"), "earlier strings");
  EXPECT_FALSE(game.folder.exists("GAME.DA1"));
  // Files under working names must be gone too, so everything left in the folder has to start with
  // "GAME.".
  for (const auto& entry : std::filesystem::directory_iterator(game.folder.path()))
    EXPECT_TRUE(entry.path().filename().string().starts_with("GAME."))
        << entry.path().filename();
}

TEST(MetaCommands, TenThousandCommandsStopTheRun) {
  Game game(commands(10000));
  expectStoppedWithoutOutput(game);
}

TEST(MetaCommands, ARedirectTargetBeyondTheLimitStopsTheRun) {
  // The 900 commands alone would fit; the target would be record 901. Its sentence has GO, which
  // is not understood as a verb, and the run must stop even so.
  Game game(commands(899) + commands(1, "REDIRECTTO GO NORTH\n"));
  expectStoppedWithoutOutput(game);
}

TEST(MetaCommands, GarbageEndsInACompleteRun) {
  std::string garbage;
  // Plain arithmetic on the index gives the same 20,000 bytes in every run, so a failure can be
  // repeated. The largest product is about 158 million and fits an int.
  for (int i = 0; i < 20000; ++i) garbage += static_cast<char>((i * 7919 + i / 97) % 256);
  // Run once with the command left open at the end of the file and once with an END_ line.
  for (std::string_view tail : {std::string_view(""), std::string_view("\nEND_\n")}) {
    Game game("COMMAND LOOK\n" + garbage + std::string(tail));
    game.compile();
    // Reports are allowed, but status 2, a stopped run, is not.
    EXPECT_LE(game.result.status, 1) << game.result.output;
    EXPECT_TRUE(game.folder.exists("GAME.DA1"));
    EXPECT_EQ(game.da5().size() % RECORD, 0u);
    EXPECT_LE(game.da5().size(), 900 * RECORD);
  }
}

TEST(MetaCommands, PunctuationSentencesEndInACompleteRun) {
  std::string commas(80, ',');
  std::string semicolons(80, ';');
  Game game("COMMAND " + commas + "\nEND_\nCOMMAND LOOK" + semicolons + "\nEND_\n" +
            "COMMAND BOB" + commas + "\nEND_\nCOMMAND LOOK\nREDIRECTTO ." + commas + "\nEND_\n");
  game.compile();
  EXPECT_EQ(game.result.status, 1) << game.result.output;
  std::string da5 = game.da5();
  // Of the four commands, LOOK followed by semicolons and BOB followed by commas leave no record.
  // The header of commas alone becomes a command for ANY with verb code 0, and the last command
  // adds its target as the third record.
  ASSERT_EQ(da5.size(), 3 * RECORD);
  EXPECT_EQ(recordAt(da5, 1), recordImage(0, "ANY", "ANY", "ANY", {}));
  EXPECT_EQ(recordAt(da5, 2), recordImage(19, "LOOK", "ANY", "ANY", {127}));
  EXPECT_EQ(recordAt(da5, 3), recordImage(2000, "ANY", "ANY", "ANY", {}));
}

TEST(MetaCommands, ContainersThatHoldThemselvesEndInACompleteRun) {
  // Nouns 300 and 301 lie in each other and 302 lies in itself. Following locations outward never
  // reaches a room, so looking for the BALL must end in some other way.
  Game game("COMMAND GET BALL\nEND_\nCOMMAND GET RED BALL\nEND_\n",
            "ROOM 2\nStart\nEND_ROOM\n"
            "NOUN 300\nBALL\nRED\nA ball.\nLOCATION 301\nOPEN\nEND_NOUN\n"
            "NOUN 301\nBALL\nBLUE\nA ball.\nLOCATION 300\nOPEN\nEND_NOUN\n"
            "NOUN 302\nBALL\nGREEN\nA ball.\nLOCATION 302\nOPEN\nEND_NOUN\n");
  game.compile();
  EXPECT_EQ(game.result.status, 0) << game.result.output;
  std::string da5 = game.da5();
  ASSERT_EQ(da5.size(), 2 * RECORD);
  EXPECT_EQ(recordAt(da5, 1), recordImage(33, "GET", "BALL", "ANY", {}));
}

TEST(MetaCommands, TheExampleGameCompilesWithoutADiagnostic) {
  TemporaryFolder folder;
  for (std::string name : {"LANTERN.DAT", "LANTERN.MSG", "LANTERN.CMD"})
    std::filesystem::copy_file(std::filesystem::path(EXAMPLES_DIR) / name, folder.path() / name);
  RunResult result = testing::runProgram(QUORLEXB_PATH, {"/N", "LANTERN"}, folder.path());
  EXPECT_EQ(result.status, 0) << result.output;
  std::string da5 = folder.read("LANTERN.DA5");
  // Counts records, to which redirect targets belong as well, so the number has to follow each
  // change to the example's commands.
  EXPECT_EQ(da5.size(), 37 * RECORD);
  EXPECT_EQ(result.output.find("I don't understand"), std::string::npos);
  EXPECT_EQ(result.output.find("Illegal Token"), std::string::npos);
}

}  // namespace
}  // namespace zorq
