// kaldrov run as a program on small normal-edition games built here.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "tests/normal_game_fixture.h"
#include "tests/run_program.h"

namespace zorq {
namespace {

using testing::RunResult;
using testing::TemporaryFolder;
using Files = std::map<std::string, std::string>;

// Pads on the left for 80 columns, rounding down, and leaves the right side bare. The text must
// not exceed 80 characters, since the unsigned subtraction would wrap.
std::string centred(const std::string& text) {
  return std::string((80 - text.size()) / 2, ' ') + text + "\n";
}

// The first line ends in a space that counts towards its width: 33 characters, so (80 - 33) / 2 =
// 23 spaces before it. Dropping that space would change both the margin and the line.
std::string banner() {
  return centred("KALDROV (\"Normal\" to \"Big\") ZORQ ") +
         centred("Converts a game compiled with the normal edition") +
         centred("into source text for the BIG edition compiler.") +
         centred("Writes the .DAB, .MSB and .CMB source files;") +
         centred("rename them to .DAT, .MSG and .CMD to compile.") +
         centred("Nouns and creatures move into the BIG number ranges.") +
         centred(std::string("Version ") + ZORQ_VERSION);
}

const std::string READING = centred("Reading data, please wait (should take 10 to 15 seconds)");

const std::string USAGE =
    "\nCommand format: VOK filename\n"
    " (where \"filename\" is 1..8 characters; do not specify any file extension.)\n\n";

// A hall with a lamp, and a cellar; no creatures and no meta-commands.
struct SmallGame {
  // Normal-edition numbering: nouns start at 200 here and come out of the conversion starting at
  // 300.
  GameData game{NORMAL_EDITION};
  // Gathers the texts for the string file. Whatever a test adds must be in before files() is
  // called, because that call builds the files from the state at that moment.
  testing::StringFileBuilder strings;
  SmallGame() {
    game.maxRoom = 3;
    game.room(2).name = "Hall";
    // Exit 9 is written as DOWN and exit 8 as UP, so the two rooms lead to each other.
    game.room(2).exits[9] = 3;
    game.room(3).name = "Cellar";
    game.room(3).exits[8] = 2;
    // Comes out as "LIGHT 1" with the remark "Any light will do".
    game.room(3).light = 1;
    game.maxNoun = 200;
    game.noun(200).name = "LAMP";
    game.noun(200).location = 2;
    game.noun(200).isLight = true;
  }
  Files files() const { return testing::finalFiles(game, "GAME", strings); }
};

// The prefix is joined to the name as it stands, so a folder needs its closing slash, as in
// "games/Sub/".
void writeAll(const TemporaryFolder& folder, const Files& files, const std::string& prefix = "") {
  for (const auto& [name, content] : files) folder.write(prefix + name, content);
}

// Checks nothing itself, so each test has to look at the status and the streams it cares about.
RunResult kaldrov(const TemporaryFolder& folder, const std::vector<std::string>& arguments,
                  const std::vector<std::pair<std::string, std::string>>& environment = {}) {
  return testing::runProgram(KALDROV_PATH, arguments, folder.path(), environment);
}

std::vector<std::string> folderEntries(const std::filesystem::path& path) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path))
    names.push_back(entry.path().filename().string());
  // A directory iterator gives entries in no particular order; sorting makes two listings
  // comparable. Subfolders are listed by name but not entered.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(Kaldrov, ConvertsASmallGame) {
  TemporaryFolder folder;
  writeAll(folder, SmallGame().files());
  RunResult result = kaldrov(folder, {"GAME", "/O"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.errors, "");
  // A room is followed at once by what lies in it, hence noun 300 between rooms 2 and 3. The
  // progress line says GAME.DAT, while the file written is GAME.DAB.
  EXPECT_EQ(result.output, "\n\n" + banner() + "\n" + READING +
                               "Reading GAME.DA1 file\nReading GAME.DA2 file\n"
                               "Reading GAME.DA3 file\nWriting GAME.DAT file\n"
                               "Room 2\nNoun 300\nRoom 3\n");
  // Compares the whole file, line endings included. Noun 200 has become 300 in its own header and
  // in the maximum, while room numbers stay as they were. The two empty lines after LAMP stand for
  // the adjective and the short description, which the small game leaves unset.
  EXPECT_EQ(folder.read("GAME.DAB"),
            "\r\nREM  ----  The GAME Adventure  *.DAT file\r\n\r\n"
            "\r\nREM -- MAXIMUM ROOMS 3\r\nREM -- MAXIMUM NOUNS 300\r\n"
            "REM -- MAXIMUM CREATURES 0\r\nREM -- LAST META-COMMAND 0\r\n"
            "REM -- ITEMS BEING CARRIED 0\r\nREM -- ITEMS BEING WORN 0\r\n\r\n"
            "\r\nVERB\r\nEND_VERB\r\n\r\n"
            "\r\nREM LISTING ROOMS AND ITEMS AND CREATURES IN THEM\r\n\r\n"
            "ROOM 2  ; Hall\r\nHall\r\nDOWN 3  ; Cellar\r\nEND_ROOM\r\n\r\n"
            "NOUN 300  ;  LAMP\r\nLAMP\r\n\r\n\r\nLOCATION 2  ; Hall\r\nIS_LIGHT\r\n"
            "END_NOUN\r\n\r\n"
            "ROOM 3  ; Cellar\r\nCellar\r\nUP 2  ; Hall\r\nLIGHT 1  ; Any light will do\r\n"
            "END_ROOM\r\n\r\n"
            "\r\nREM NOW LIST NOWHERE ITEMS AND CREATURES\r\n\r\n");
  // The game has no messages and no meta-commands, and then no file is created for them, not even
  // an empty one.
  EXPECT_FALSE(folder.exists("GAME.MSB"));
  EXPECT_FALSE(folder.exists("GAME.CMB"));
}

// The small game with a message and a meta-command: GET LAMP, if the lamp
// is carried, prints message 1.
Files gameWithCommands(std::int16_t secondToken) {
  // The parameter is the token that takes the 1 in the last word. With 148 the command converts to
  // printing message 1; with 118 the conversion stops at the meta-commands, which gives a failure
  // late in the run.
  SmallGame small;
  GameData& g = small.game;
  g.commandsPresent = true;
  g.commandCount = 1;
  g.command(1).verbCode = 33;
  g.command(1).verb = "GET";
  g.command(1).noun = "LAMP";
  g.command(1).object = "ANY";
  // The words form pairs of a token and its operand: 15 with noun 200, then secondToken with 1.
  g.command(1).words[0] = 15;
  g.command(1).words[1] = 200;
  g.command(1).words[2] = secondToken;
  g.command(1).words[3] = 1;
  // First and last are both command 1, and the index has to equal the verbCode set above, so that
  // the verb leads to its one command.
  g.firstCommand[33] = g.lastCommand[33] = 1;
  // Adding the text and storing where it lies must come before files(), which writes both the
  // pointer and the string file.
  g.messageDescr(1) = small.strings.add({"You have it already."});
  return small.files();
}

TEST(Kaldrov, WritesMessagesAndMetaCommandsWhenTheGameHasThem) {
  TemporaryFolder folder;
  writeAll(folder, gameWithCommands(148));
  RunResult result = kaldrov(folder, {"GAME", "/O"});
  EXPECT_EQ(result.status, 0) << result.output;
  // Cuts off the banner and the waiting line, which ConvertsASmallGame already checks. If the
  // marker were absent, find would give npos and substr would throw, failing the test.
  std::string tail = result.output.substr(result.output.find("Reading GAME.DA1"));
  EXPECT_EQ(tail,
            "Reading GAME.DA1 file\nReading GAME.DA2 file\nReading GAME.DA3 file\n"
            "Reading GAME.DA5 file\nWriting GAME.DAT file\nRoom 2\nNoun 300\nRoom 3\n"
            "Writing GAME.MSG file\nMessage 1\nWriting GAME.CMD file\nMeta-command 1\n");
  EXPECT_NE(folder.read("GAME.DAB").find("REM -- LAST META-COMMAND 1\r\n"), std::string::npos);
  // Texts are padded with spaces: the 20-character message gets 30 more in the remark, making 50,
  // and 59 more on its own line, making 79.
  EXPECT_EQ(folder.read("GAME.MSB"),
            "\r\nREM  ----  The GAME Adventure  *.MSG file\r\n\r\n"
            "MESSAGE 1  ; You have it already." + std::string(30, ' ') + "\r\n" +
                std::string("You have it already.") + std::string(59, ' ') +
                "\r\nEND_MESSAGE\r\n\r\n");
  EXPECT_NE(folder.read("GAME.CMB").find("COMMAND GET LAMP "), std::string::npos);
}

TEST(Kaldrov, KeepsTheFilesItCompletedWhenTheMetaCommandsStopIt) {
  TemporaryFolder folder;
  // Token 118 makes the last of the three output files fail, after the other two are complete.
  writeAll(folder, gameWithCommands(118));
  RunResult result = kaldrov(folder, {"GAME", "/O"});
  EXPECT_EQ(result.status, 2) << result.output;
  EXPECT_TRUE(folder.exists("GAME.DAB"));
  EXPECT_TRUE(folder.exists("GAME.MSB"));
  // A name starting with a dot would be a temporary file left over from the meta-command file that
  // was given up.
  for (const auto& name : folderEntries(folder.path())) EXPECT_NE(name.front(), '.') << name;
}

TEST(Kaldrov, FindsTheGameInADirectoryOrDriveWithFileNamesInAnyCase) {
  struct Case {
    std::string parameter;
    std::vector<std::pair<std::string, std::string>> environment;
  };
  TemporaryFolder folder;
  for (const auto& [name, content] : SmallGame().files()) {
    std::string lower = name;
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, and plain char may be signed.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    folder.write("adv/" + lower, content);
  }
  // The folder on disk is "adv" and the file names are in lower case, so "ADV\\GAME" needs both
  // matched regardless of case. The third case reaches the same folder through a drive variable.
  for (const Case& c : {Case{"adv/game", {}}, Case{"ADV\\GAME", {}},
                        Case{"d:game", {{"ZORQ_DRIVE_D", (folder.path() / "adv").string()}}}}) {
    // Clears the previous pass's result, so that the check below proves this run wrote it. On the
    // first pass there is nothing to remove, which is not an error.
    std::filesystem::remove(folder.path() / "adv" / "GAME.DAB");
    RunResult result = kaldrov(folder, {c.parameter, "/L"}, c.environment);
    EXPECT_EQ(result.status, 0) << c.parameter << "\n" << result.output;
    EXPECT_TRUE(folder.exists("adv/GAME.DAB")) << c.parameter;
  }
}

TEST(Kaldrov, DirectoryOrDriveThatCannotBeEntered) {
  TemporaryFolder folder;
  // Lets the second case get past its first folder. The message then repeats the path as typed,
  // "GAMES/NoSuch", and not as it is spelled on disk.
  std::filesystem::create_directories(folder.path() / "games");
  RunResult result = kaldrov(folder, {"nope/game"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.output, "Cannot find directory: nope\n");
  result = kaldrov(folder, {"GAMES/NoSuch\\game"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.output, "Cannot find directory: GAMES/NoSuch\n");
  result = kaldrov(folder, {"q:GAME"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.output, "Cannot find directory: q:\n");
}

TEST(Kaldrov, CommandLinesThatShowTheUsageText) {
  TemporaryFolder folder;
  struct Case {
    std::vector<std::string> arguments;
    int status;
  };
  // Requests for help end with 0, mistakes with 2, and the text is the same for both. "/B", which
  // quorlexb accepts, is refused here; "/L" alone gives no name, and the long name has 19
  // characters. The vector type is spelled out because these nested braces could not be deduced.
  for (const Case& c : std::vector<Case>{{{}, 2},
                                         {{"help"}, 0},
                                         {{"?"}, 0},
                                         {{"--help"}, 0},
                                         {{"/B", "GAME"}, 2},
                                         {{"/L"}, 2},
                                         {{"GAME", "MORE"}, 2},
                                         {{"NINETEEN-CHARACTERS"}, 2},
                                         {{"/X", "GAME"}, 2},
                                         {{"GAME", "/x"}, 2},
                                         {{"GAME", "-l"}, 2},
                                         {{"--foo"}, 2}}) {
    RunResult result = kaldrov(folder, c.arguments);
    EXPECT_EQ(result.status, c.status) << c.arguments.size();
    EXPECT_EQ(result.output, USAGE);
  }
  RunResult version = kaldrov(folder, {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output, std::string("kaldrov ") + ZORQ_VERSION + "\n");
  // All these runs share one folder, so an empty listing at the end covers every one of them.
  EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{});
}

TEST(Kaldrov, NoFinalFilesAndNoDataSource) {
  TemporaryFolder folder;
  RunResult result = kaldrov(folder, {"GAME", "/O"});
  EXPECT_EQ(result.status, 2);
  // With neither a data source nor final files, the message comes alone, without the banner that
  // the test with a GAME.DAT expects.
  EXPECT_EQ(result.output,
            "\nFinal version data file not present on default drive.\n"
            "You need to compile your adventure, before PELMITing it.\n"
            "(i.e., First do \"QUORLEX TARSELL\")\n\nPELMIT program terminated.\n");
  EXPECT_EQ(result.errors,
            "kaldrov: error: final data file GAME.D$$ not found in the current folder\n"
            "kaldrov: 1 error, 0 warnings\n");
}

// Standard error names the first final file missing, and the folder as typed.
TEST(Kaldrov, AFinalFileMissingIsNamedWithTheFolderLookedIn) {
  struct Case {
    const char* missing;
    std::vector<std::string> arguments;
    const char* folderShown;
  };
  // The third case types "games/sub" for a folder named "games/Sub": it is found ignoring case,
  // but reported in the typed spelling.
  for (const Case& c : {Case{"GAME.D$$", {"/N", "GAME"}, "the current folder"},
                        Case{"GAME.DA1", {"/N", "games/Sub/game"}, "games/Sub/"},
                        Case{"GAME.DA2", {"/N", "games/sub/GAME"}, "games/sub/"}}) {
    TemporaryFolder folder;
    // The files go to "games/Sub/" for both spellings, and straight into the run's folder when the
    // parameter has no directory part.
    std::string prefix = c.arguments[1] == "GAME" ? "" : "games/Sub/";
    writeAll(folder, SmallGame().files(), prefix);
    // Starts from a complete set and takes one file away, so the name reported can have no other
    // cause.
    std::filesystem::remove(folder.path() / (prefix + c.missing));
    RunResult result = kaldrov(folder, c.arguments);
    EXPECT_EQ(result.status, 2) << c.missing;
    EXPECT_TRUE(result.output.ends_with("\nPELMIT program terminated.\n")) << result.output;
    EXPECT_EQ(result.errors, std::string("kaldrov: error: final data file ") + c.missing +
                                 " not found in " + c.folderShown +
                                 "\nkaldrov: 1 error, 0 warnings\n");
  }
}

TEST(Kaldrov, DataSourceButNoFinalFilesShowsTheTitleFirst) {
  TemporaryFolder folder;
  folder.write("GAME.DAT", "ROOM 2\r\nHall\r\nEND_ROOM\r\n");
  // The title is shown centred above the banner, while its COLOR line does not appear in the
  // expected output. The run stops before the line that announces reading.
  folder.write("GAME.TTL", "COLOR WHITE\r\nTHE GAME");
  RunResult result = kaldrov(folder, {"GAME", "/O"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.output,
            "\n" + centred("THE GAME") + "\n" + banner() + "\n" +
                "\nFinal version data file not present on default drive.\n"
                "You need to compile your adventure, before PELMITing it.\n"
                "(i.e., First do \"QUORLEX TARSELL\")\n\nPELMIT program terminated.\n");
  EXPECT_EQ(result.errors,
            "kaldrov: error: final data file GAME.D$$ not found in the current folder\n"
            "kaldrov: 1 error, 0 warnings\n");
}

// One way to damage the small game's files. "line" is expected twice: as the last line of standard
// output and, after "place", on standard error.
struct BadCase {
  // Becomes the test's name, so it may hold only letters, digits and underscores.
  const char* what;
  std::function<void(Files&)> change;
  const char* line;
  // Has a line number, as in GAME.DA1:6, when the fault belongs to one line of the file; otherwise
  // it is the file name alone.
  const char* place;  // the file and line that standard error names
};

// Prints the case's name in failure messages; without it GoogleTest would fall back to dumping the
// object's bytes.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.what; }

// Counts lines from 1, so number 6 replaces index 5. A number past the end throws from at() and
// fails the test. Each line is written back with CR LF, the last one included.
std::string da1WithLine(const std::string& text, int number, const std::string& line) {
  std::vector<std::string> lines = testing::textLines(text);
  lines.at(number - 1) = line;
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

class KaldrovBadGame : public ::testing::TestWithParam<BadCase> {};

TEST_P(KaldrovBadGame, StopsWithOneLineAndLeavesEarlierFilesAlone) {
  TemporaryFolder folder;
  Files files = SmallGame().files();
  GetParam().change(files);
  writeAll(folder, files);
  // Stands for the result of an earlier successful run, which a failed conversion must not touch.
  folder.write("GAME.DAB", "an earlier conversion\r\n");
  // Taken before the run and compared after it, so any new file, a temporary one included, shows
  // up as a difference.
  std::vector<std::string> before = folderEntries(folder.path());
  RunResult result = kaldrov(folder, {"GAME", "/O"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.errors, std::string(GetParam().place) + ": error: " + GetParam().line +
                               "\nkaldrov: 1 error, 0 warnings\n");
  std::string expectedEnd = std::string(GetParam().line) + "\n";
  // Must stop the test here: with a shorter output the subtraction below would wrap and substr
  // would throw.
  ASSERT_GE(result.output.size(), expectedEnd.size());
  EXPECT_EQ(result.output.substr(result.output.size() - expectedEnd.size()), expectedEnd)
      << result.output;
  EXPECT_EQ(folderEntries(folder.path()), before);
  EXPECT_EQ(folder.read("GAME.DAB"), "an earlier conversion\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, KaldrovBadGame,
    ::testing::Values(
        BadCase{"TruncatedDa1",
                [](Files& f) {
                  std::string& da1 = f["GAME.DA1"];
                  da1.resize(da1.find("\r\nnone\r\n") + 2);
                },
                "Bad game file GAME.DA1: file ends before line 65", "GAME.DA1"},
        BadCase{"RoomCount30000",
                [](Files& f) { f["GAME.DA1"] = da1WithLine(f["GAME.DA1"], 6, "30000"); },
                "Bad game file GAME.DA1: line 6: highest room 30000 is out of range (normal edition: 2 to "
                "199, BIG edition: 2 to 299)", "GAME.DA1:6"},
        BadCase{"NounCountMinus5",
                [](Files& f) { f["GAME.DA1"] = da1WithLine(f["GAME.DA1"], 7, "-5"); },
                "Bad game file GAME.DA1: line 7: highest noun -5 is out of range (normal edition: 200 to "
                "299, BIG edition: 300 to 499)", "GAME.DA1:7"},
        BadCase{"PointerPastTheStringFile",
                [](Files& f) { f["GAME.DA1"] = da1WithLine(f["GAME.DA1"], 671, "9"); },
                "Bad game file GAME.DA1: ROOM_DESCR 2 lies beyond the end of GAME.D$$", "GAME.DA1"},
        BadCase{"TruncatedDa2", [](Files& f) { f["GAME.DA2"].resize(200); },
                "Bad game file GAME.DA2: 2 records expected, 1 found", "GAME.DA2"},
        BadCase{"MissingDa3", [](Files& f) { f.erase("GAME.DA3"); },
                "Bad game file GAME.DA3: file not found", "GAME.DA3"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace zorq
