// The compiler's command line, directory and file set, run as a program.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/example_files.h"
#include "tests/run_program.h"

namespace zorq::testing {
namespace {

namespace fs = std::filesystem;

// Compared with the program's whole standard output, so the empty lines at both ends count as much
// as the words.
const std::string USAGE =
    "\n"
    "Command format: QUORLEX filename\n"
    " (where \"filename\" is 1..8 characters; do not specify any file extension.)\n"
    "\n";

// Goes to standard output. The same failure also puts the text built by missingDataErrors on
// standard error, so tests check the two streams separately.
const std::string MISSING_DATA =
    "\n"
    "Data file not present on default drive.\n"
    "You must specify a data file name on the DOS command line.\n"
    " (i.e. \"QUORLEXB TARSELL\")\n"
    "Program terminated.\n";

// Ends in two newlines, so finding it in the output also shows that the pause line was ended.
const std::string PAUSE = "\n" + std::string(20, ' ') + "-- Hit <RETURN> to continue --\n\n";

// Centres both lines in 80 columns, rounding the left margin down and adding nothing on the right.
// For GAME the title is 45 characters, giving (80 - 45) / 2 = 17 spaces; the second line is 61
// characters and gets 9. The subtraction is unsigned, so a title longer than 80 characters would
// wrap to a huge count; game names up to 39 characters fit.
std::string banner(const std::string& game) {
  std::string title = "BIG Compiling " + game + " using:ZORQ BIG Version 1.7";
  std::string second = "BIG Compiling Final Game Version -- should take a few minutes";
  return "\n" + std::string((80 - title.size()) / 2, ' ') + title + "\n\n" +
         std::string((80 - second.size()) / 2, ' ') + second + "\n";
}

using Parameters = std::vector<std::string>;
using Files = std::set<std::string>;

// Every file below a folder, as paths relative to it with "/" between.
Files filesBelow(const fs::path& folder) {
  // Directories are skipped, so an empty set means that no file exists, even when a test has
  // created folders beforehand.
  Files files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (!entry.is_directory()) files.insert(entry.path().lexically_relative(folder).string());
  return files;
}

// Standard error of a run that found no data file in the folder shown.
std::string missingDataErrors(const std::string& dataFile, const std::string& folder) {
  // The folder is inserted as given: either the words "the current folder" or the directory part
  // as typed with its last separator, such as "../".
  return "quorlexb: error: data file " + dataFile + " not found in " + folder +
         "\nquorlexb: 1 error, 0 warnings\n";
}

// GoogleTest builds a new fixture object for each TEST_F, so each test starts with its own empty
// folder, while several runs inside one test share it and see each other's files.
class CompilerRun : public ::testing::Test {
 protected:
  // Runs the compiler in the subfolder "where" and checks standard error on the way. As "errors"
  // defaults to empty, a test that passes nothing there also asserts that the run reported nothing
  // on standard error.
  RunResult run(const Parameters& parameters, const std::string& where = "",
                const std::vector<std::pair<std::string, std::string>>& environment = {},
                const std::string& errors = "") {
    fs::create_directories(folder.path() / where);
    RunResult result = runProgram(QUORLEXB_PATH, parameters, folder.path() / where, environment);
    // EXPECT rather than ASSERT, because the ASSERT macros return without a value and do not
    // compile in a function that returns a result.
    EXPECT_EQ(result.errors, errors);
    return result;
  }
  TemporaryFolder folder;
};

TEST_F(CompilerRun, WithoutParametersShowsTheUsageTextAndFails) {
  // The same text as a request for help, but with status 2: leaving out the name is an error,
  // asking for the text is not.
  RunResult result = run({});
  EXPECT_EQ(result.output, USAGE);
  EXPECT_EQ(result.status, 2);
}

TEST_F(CompilerRun, ShowsTheUsageTextWhenAskedFor) {
  for (std::string word : {"HELP", "help", "?", "--help", "-h", "/?"}) {
    RunResult result = run({word});
    EXPECT_EQ(result.output, USAGE) << word;
    EXPECT_EQ(result.status, 0) << word;
  }
  EXPECT_TRUE(filesBelow(folder.path()).empty());
}

TEST_F(CompilerRun, ShowsItsVersionOnOneLine) {
  RunResult result = run({"--version"});
  EXPECT_EQ(result.output, "quorlexb 1.7\n");
  EXPECT_EQ(result.status, 0);
}

TEST_F(CompilerRun, AMissingDataFileGetsTheMessageAndNoFile) {
  // The name is typed in lower case and reported as GAME.DAT, so this also pins the upper-casing
  // of the name.
  RunResult result = run({"game"}, "", {}, missingDataErrors("GAME.DAT", "the current folder"));
  EXPECT_EQ(result.output, MISSING_DATA);
  EXPECT_EQ(result.status, 2);
  EXPECT_TRUE(filesBelow(folder.path()).empty());
}

TEST_F(CompilerRun, AMistypedCommandLineWritesNothing) {
  // A source that compiles, so a run that ignored the unknown switch or guessed at the name would
  // leave extra files for the last check to find.
  folder.write("MILL.DAT", exampleFile("LANTERN.DAT"));
  struct Case {
    Parameters parameters;
    std::string output;
    std::string errors;
  };
  // The extension is added to whatever name was typed, so "mill.dat" looks for MILL.DAT.DAT, and
  // "mil" is not completed to the MILL that exists. An unknown switch is refused on either side of
  // the name.
  for (const Case& c :
       {Case{{"/X", "mill"}, USAGE, ""}, Case{{"mill", "/x"}, USAGE, ""},
        Case{{"-n", "mill"}, USAGE, ""}, Case{{"--foo"}, USAGE, ""},
        Case{{"mill.dat"}, MISSING_DATA, missingDataErrors("MILL.DAT.DAT", "the current folder")},
        Case{{"mil"}, MISSING_DATA, missingDataErrors("MIL.DAT", "the current folder")}}) {
    RunResult result = run(c.parameters, "", {}, c.errors);
    EXPECT_EQ(result.output, c.output) << c.parameters[0];
    EXPECT_EQ(result.status, 2) << c.parameters[0];
  }
  // One check after the loop is enough, since the cases share the folder and a file written by an
  // earlier one would still be there.
  EXPECT_EQ(filesBelow(folder.path()), Files{"MILL.DAT"});
}

TEST_F(CompilerRun, AnExistingBatchFileIsLeftUnchanged) {
  folder.write("GAME.BAT", "my own line\n");
  RunResult result = run({"GAME"}, "", {}, missingDataErrors("GAME.DAT", "the current folder"));
  EXPECT_EQ(result.output, MISSING_DATA);
  EXPECT_EQ(folder.read("GAME.BAT"), "my own line\n");
  EXPECT_EQ(filesBelow(folder.path()), Files{"GAME.BAT"});
}

TEST_F(CompilerRun, EntersADirectoryPartWithEitherSeparator) {
  folder.write("ADV/SUB/GAME.DAT", exampleFile("LANTERN.DAT"));
  RunResult result = run({"adv\\sub/game"});
  EXPECT_EQ(result.status, 0) << result.output;
  // The batch file lands beside the data file and names the game without its directory part,
  // although the parameter had one.
  EXPECT_EQ(folder.read("ADV/SUB/GAME.BAT"), "VOKB GAME\r\n");
}

TEST_F(CompilerRun, EntersADriveMappedByItsVariable) {
  for (std::string game : {"drive/ADV/GAME", "drive/OTHER", "drive/ROOT"})
    folder.write(game + ".DAT", exampleFile("LANTERN.DAT"));
  // The variable for drive Q points at the "drive" folder, which plays the root of that drive.
  std::vector<std::pair<std::string, std::string>> drive = {
      {"ZORQ_DRIVE_Q", (folder.path() / "drive").string()}};
  // A lower-case drive letter with mixed separators, a path without a leading backslash, and one
  // with it. The last two both end in the top of the mapped folder.
  for (std::string parameter : {"q:\\adv/GAME", "Q:OTHER", "Q:\\ROOT"})
    EXPECT_EQ(run({parameter}, "work", drive).status, 0) << parameter;
  for (std::string game : {"drive/ADV/GAME", "drive/OTHER", "drive/ROOT"})
    EXPECT_TRUE(folder.exists(game + ".BAT")) << game;
  // The runs start in "work", so a file here would mean that output went to the starting folder
  // and not to the drive.
  EXPECT_TRUE(filesBelow(folder.path() / "work").empty());
}

TEST_F(CompilerRun, ADirectoryThatCannotBeFoundStopsTheRunBeforeAnyFile) {
  // These two exist so that some cases fail at their second folder, after the first one has
  // matched.
  fs::create_directories(folder.path() / "ADV");
  fs::create_directories(folder.path() / "games");
  struct Case {
    std::string parameter;
    std::string message;
  };
  // The directory part as typed: the folders are matched ignoring letter
  // case, but not shown upper-cased.
  for (const Case& c : {Case{"NOSUCH\\GAME", "Cannot find directory: NOSUCH\n"},
                        Case{"adv/nosuch\\GAME", "Cannot find directory: adv/nosuch\n"},
                        Case{" games/NoSuch/mill ", "Cannot find directory: games/NoSuch\n"},
                        Case{"Q:GAME", "Cannot find directory: Q:\n"},
                        Case{"q:\\Adv\\GAME", "Cannot find directory: q:\\Adv\n"},
                        Case{std::string(300, 'd') + "/GAME",
                             "Cannot find directory: " + std::string(300, 'd') + "\n"}}) {
    // Drops the newline, because standard error wraps the same sentence in its own prefix and
    // summary line.
    std::string line = c.message.substr(0, c.message.size() - 1);
    RunResult result =
        run({c.parameter}, "", {}, "quorlexb: error: " + line + "\nquorlexb: 1 error, 0 warnings\n");
    EXPECT_EQ(result.output, c.message) << c.parameter;
    EXPECT_EQ(result.status, 2) << c.parameter;
  }
  EXPECT_TRUE(filesBelow(folder.path()).empty());
}

TEST_F(CompilerRun, FindsALowerCaseFolderAndFilesFromTheUpperCasedName) {
  folder.write("games/tarsell.dat", exampleFile("LANTERN.DAT"));
  RunResult result = run({"GAMES/TARSELL"});
  // Only the start is compared, as the rest of the output depends on the game. If the output is
  // shorter, substr returns what there is and the comparison fails without throwing.
  EXPECT_EQ(result.output.substr(0, banner("TARSELL").size()), banner("TARSELL"));
  EXPECT_EQ(result.output.find("Data file not present"), std::string::npos);
  EXPECT_EQ(result.status, 0);
  // The batch file matched nothing, so it is created with the name as formed.
  EXPECT_EQ(folder.read("games/TARSELL.BAT"), "VOKB TARSELL\r\n");
  EXPECT_FALSE(folder.exists("games/tarsell.bat"));
  EXPECT_EQ(folder.read("games/tarsell.dat"), exampleFile("LANTERN.DAT"));
}

TEST_F(CompilerRun, ALowerCaseBatchFileCountsAsPresent) {
  // There is no data file, so the run fails; what matters is that it neither rewrites this file
  // nor adds an upper-case TARSELL.BAT next to it.
  folder.write("tarsell.bat", "vokb tarsell\r\n");
  RunResult result = run({"TARSELL"}, "", {}, missingDataErrors("TARSELL.DAT", "the current folder"));
  EXPECT_EQ(result.output, MISSING_DATA);
  EXPECT_EQ(filesBelow(folder.path()), Files{"tarsell.bat"});
  EXPECT_EQ(folder.read("tarsell.bat"), "vokb tarsell\r\n");
}

TEST_F(CompilerRun, TakesTheBiosSwitchBeforeOrAfterTheName) {
  folder.write("GAME.DAT", exampleFile("LANTERN.DAT"));
  // The second run finds the files that the first one left, so compiling over an earlier result is
  // exercised as well.
  for (Parameters parameters : {Parameters{"game", "/b"}, Parameters{"/B", "GAME"}}) {
    RunResult result = run(parameters);
    EXPECT_EQ(result.output.substr(0, banner("GAME").size()), banner("GAME")) << parameters[0];
    EXPECT_EQ(result.status, 0) << parameters[0];
  }
}

TEST_F(CompilerRun, WithoutATerminalFinishesWithoutWaitingAndEndsThePauseLine) {
  folder.write("GAME.DAT", exampleFile("LANTERN.DAT"));
  RunResult result = run({"GAME"});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.output.find(PAUSE), std::string::npos) << result.output;
}

TEST_F(CompilerRun, LeavesNoTemporaryFileBehind) {
  folder.write("GAME.DAT", exampleFile("LANTERN.DAT"));
  run({"GAME"});
  // Names are relative to the folder, so the first character is that of the top-level entry; a
  // leading dot is taken as the mark of a temporary file.
  for (const auto& name : filesBelow(folder.path())) EXPECT_NE(name[0], '.') << name;
  EXPECT_EQ(folder.read("GAME.BAT"), "VOKB GAME\r\n");
}

// A command line that names no game, or a game that cannot be compiled, gets
// its message and a failing status, and writes at most the game's own batch
// file in the folder it names. Runs start in "work"; "sub" exists.
struct BadInput {
  Parameters parameters;
  std::string output;
  Files files;  // every file afterwards
  // Has a default so that the many cases with a silent standard error can leave it out of their
  // braces.
  std::string errors = "";
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing case. Each
// parameter is cut to 24 characters to keep the 300-character names readable.
void PrintTo(const BadInput& c, std::ostream* out) {
  *out << c.parameters.size() << " parameters";
  for (const auto& p : c.parameters) *out << " <" << p.substr(0, 24) << '>';
}

class BadInputTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputTest, GetsItsMessageAndWritesNothingElse) {
  TemporaryFolder folder;
  // Two levels, so that "../GAME" leads out of the starting folder but stays inside the temporary
  // one, where the file check still sees it.
  fs::create_directories(folder.path() / "work" / "sub");
  RunResult result = runProgram(QUORLEXB_PATH, GetParam().parameters, folder.path() / "work");
  EXPECT_EQ(result.output, GetParam().output);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.errors, GetParam().errors);
  EXPECT_EQ(filesBelow(folder.path()), GetParam().files);
}

// The cases fix the order of the checks. A name of 18 characters is looked up, while one of 19
// gets the usage text, even behind "nosuch/", so the length is judged before the directory is
// entered; "nosuch/GAME" gets as far as the directory message. A parameter that is all directory
// or drive, such as "sub/" or "C:", counts as having no name, as does "/B" alone or repeated.
// Trailing dots belong to the name: "GAME.." looks for GAME...DAT.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, BadInputTest,
    ::testing::Values(
        BadInput{{""}, USAGE, {}}, BadInput{{"      "}, USAGE, {}},
        BadInput{{std::string(300, 'x')}, USAGE, {}},
        BadInput{{std::string(300, 'x'), "/B"}, USAGE, {}},
        BadInput{{"sub/" + std::string(19, 'x')}, USAGE, {}},
        BadInput{{"nosuch/" + std::string(19, 'x')}, USAGE, {}}, BadInput{{"/B"}, USAGE, {}},
        BadInput{{"/b"}, USAGE, {}}, BadInput{{"/N"}, USAGE, {}}, BadInput{{"/B", "/N"}, USAGE, {}},
        BadInput{{"/B", "/B"}, USAGE, {}}, BadInput{{"A", "B", "C"}, USAGE, {}},
        BadInput{{"sub/"}, USAGE, {}}, BadInput{{"sub\\"}, USAGE, {}}, BadInput{{"C:"}, USAGE, {}},
        BadInput{{".."}, USAGE, {}}, BadInput{{"."}, USAGE, {}}, BadInput{{"sub/.."}, USAGE, {}},
        BadInput{{"../.."}, USAGE, {}},
        BadInput{{"../GAME"}, MISSING_DATA, {}, missingDataErrors("GAME.DAT", "../")},
        BadInput{{"sub\\..\\sub/GAME"}, MISSING_DATA, {},
                 missingDataErrors("GAME.DAT", "sub\\..\\sub/")},
        BadInput{{"GAME.."}, MISSING_DATA, {},
                 missingDataErrors("GAME...DAT", "the current folder")},
        BadInput{{std::string(18, 'x')}, MISSING_DATA, {},
                 missingDataErrors(std::string(18, 'X') + ".DAT", "the current folder")},
        BadInput{{"/X", "GAME"}, USAGE, {}}, BadInput{{"-n", "GAME"}, USAGE, {}},
        BadInput{{"--foo"}, USAGE, {}},
        BadInput{{"nosuch/GAME"}, "Cannot find directory: nosuch\n", {},
                 "quorlexb: error: Cannot find directory: nosuch\nquorlexb: 1 error, 0 warnings\n"},
        BadInput{{"Z:GAME"}, "Cannot find directory: Z:\n", {},
                 "quorlexb: error: Cannot find directory: Z:\nquorlexb: 1 error, 0 warnings\n"}));

}  // namespace
}  // namespace zorq::testing
