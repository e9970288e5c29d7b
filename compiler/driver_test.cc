/*
 * Runs the whole compiler on an in-memory file system and compares its screen output, exit status
 * and files with what is expected. The parameterised suites feed many command lines through one
 * runner: those that must show only the usage text, and those that must compile the same small
 * game. Status 2 marks a run that was stopped, so runs that only have to get through are checked
 * for any other status.
 */
#include "compiler/driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/console.h"
#include "common/file_system.h"
#include "testing/captured_console.h"
#include "testing/in_memory_file_system.h"

namespace zorq {
namespace {

const std::string USAGE =
    "\n"
    "Command format: QUORLEX filename\n"
    " (where \"filename\" is 1..8 characters; do not specify any file extension.)\n"
    "\n";

const std::string MISSING_DATA =
    "\n"
    "Data file not present on default drive.\n"
    "You must specify a data file name on the DOS command line.\n"
    " (i.e. \"QUORLEXB TARSELL\")\n"
    "Program terminated.\n";

// The blanks follow from centring in 80 columns: the title line has 45 characters and gets 17, the
// second has 61 and gets 9, both rounded down.
const std::string BANNER_OF_GAME =
    "\n" + std::string(17, ' ') + "BIG Compiling GAME using:ZORQ BIG Version 1.7\n" + "\n" +
    std::string(9, ' ') + "BIG Compiling Final Game Version -- should take a few minutes\n";

const std::string PAUSE = "\n" + std::string(20, ' ') + "-- Hit <RETURN> to continue --\n\n";

// Just enough of a game to compile. The tests using it accept diagnostics, since they check only
// that the run is not stopped.
const std::string A_GAME = "ROOM 2\r\nThe Lantern Room\r\nEND_ROOM\r\n";

struct RunOutcome {
  int status;
  std::string output;
};

RunOutcome runWith(const std::vector<std::string>& parameters, FileSystem& files) {
  // The pointers refer to the strings in parameters, which outlive the call. The closing null
  // pointer is not counted in the argument count, as in a real main.
  std::vector<const char*> argv = {"quorlexb"};
  for (const auto& p : parameters) argv.push_back(p.c_str());
  argv.push_back(nullptr);
  CapturedConsole console;
  int status = runCompiler(static_cast<int>(parameters.size() + 1), argv.data(), console, files);
  return {status, console.text()};
}

using Parameters = std::vector<std::string>;

struct CommandLineCase {
  Parameters parameters;
  int status;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. The angle brackets make empty and blank parameters visible in a failure message.
void PrintTo(const CommandLineCase& c, std::ostream* out) {
  *out << '[';
  for (const auto& p : c.parameters) *out << '<' << p << '>';
  *out << ']';
}

class UsageTextTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(UsageTextTest, ShowsTheUsageTextAndWritesNoFile) {
  InMemoryFileSystem files;
  files.put("GAME.DAT", A_GAME);
  RunOutcome run = runWith(GetParam().parameters, files);
  EXPECT_EQ(run.output, USAGE);
  EXPECT_EQ(run.status, GetParam().status);
  // Only the GAME.DAT put there above may exist: the run has to end before the batch file is
  // written.
  EXPECT_EQ(files.files().size(), 1u);
}

// Status 0, because the text was asked for. HELP and ? count only as the sole parameter, but a
// switch such as /N is taken out first and does not stand in the way; --help works beside a game
// name as well.
INSTANTIATE_TEST_SUITE_P(
    AskedFor, UsageTextTest,
    ::testing::Values(CommandLineCase{{"HELP"}, 0}, CommandLineCase{{"help"}, 0},
                      CommandLineCase{{"Help "}, 0}, CommandLineCase{{"?"}, 0},
                      CommandLineCase{{"--help"}, 0}, CommandLineCase{{"--HELP"}, 0},
                      CommandLineCase{{"-h"}, 0}, CommandLineCase{{"-H"}, 0},
                      CommandLineCase{{"/?"}, 0}, CommandLineCase{{"HELP", "/N"}, 0},
                      CommandLineCase{{"/n", "?"}, 0}, CommandLineCase{{"GAME", "--help"}, 0}));

// Status 2 in all of these. The long names have 19 letters, one more than allowed, and the
// directory in front of one of them does not count towards the length.
INSTANTIATE_TEST_SUITE_P(
    WrongCommandLines, UsageTextTest,
    ::testing::Values(
        CommandLineCase{{}, 2}, CommandLineCase{{"/N"}, 2}, CommandLineCase{{""}, 2},
        CommandLineCase{{"    "}, 2}, CommandLineCase{{"A", "B", "C"}, 2},
        CommandLineCase{{"GAME", "/B", "/B"}, 2}, CommandLineCase{{"/N", "A", "/n", "B", "C"}, 2},
        // A lone switch is no game name.
        CommandLineCase{{"/B"}, 2}, CommandLineCase{{"/b"}, 2}, CommandLineCase{{" /B "}, 2},
        CommandLineCase{{"/B", "/N"}, 2}, CommandLineCase{{"/B", "/B"}, 2},
        // A game name of more than 18 characters, with or without a directory.
        CommandLineCase{{"ABCDEFGHIJKLMNOPQRS"}, 2},
        CommandLineCase{{"ADV\\ABCDEFGHIJKLMNOPQRS"}, 2},
        CommandLineCase{{std::string(300, 'G')}, 2},
        CommandLineCase{{std::string(300, 'G'), "/B"}, 2},
        // No game name after the directory part.
        CommandLineCase{{"GAMES/"}, 2}, CommandLineCase{{"GAMES\\"}, 2}, CommandLineCase{{"C:"}, 2},
        CommandLineCase{{"C:\\"}, 2}, CommandLineCase{{"/"}, 2}, CommandLineCase{{"\\"}, 2},
        CommandLineCase{{"."}, 2}, CommandLineCase{{".."}, 2}, CommandLineCase{{"GAMES/.."}, 2},
        CommandLineCase{{"..\\.."}, 2}));

// The valid name GAME beside most of these shows that the option alone is the cause. An option is
// refused before or after the name, with blanks around it, and even as a bare hyphen.
INSTANTIATE_TEST_SUITE_P(
    UnknownOptions, UsageTextTest,
    ::testing::Values(CommandLineCase{{"/X", "GAME"}, 2}, CommandLineCase{{"GAME", "/X"}, 2},
                      CommandLineCase{{"GAME", "/l"}, 2}, CommandLineCase{{"-n", "GAME"}, 2},
                      CommandLineCase{{"GAME", " -N "}, 2}, CommandLineCase{{"--foo"}, 2},
                      CommandLineCase{{"GAME", "-"}, 2}, CommandLineCase{{"--nowait", "GAME"}, 2},
                      CommandLineCase{{"GAME", "/O"}, 2}, CommandLineCase{{"/X"}, 2},
                      // Asked for help, the usage text is no failure.
                      CommandLineCase{{"--foo", "--help"}, 0}));

TEST(CompilerVersion, IsOneLineWithTheProgramNameAndVersion) {
  InMemoryFileSystem files;
  // No game is named and the file system is empty, so the version must be answered before any
  // parameter is checked.
  RunOutcome run = runWith({"--version"}, files);
  EXPECT_EQ(run.output, "quorlexb 1.7\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(files.files().empty());
}

TEST(CompilerFileSet, AMissingDataFileGetsNoBatchFile) {
  // No data file matches "other"; "game.dat" looks for GAME.DAT.DAT, since the extension is always
  // added; "gam" is only the beginning of a name that exists.
  for (std::string name : {"other", "game.dat", "gam"}) {
    InMemoryFileSystem files;
    files.put("GAME.DAT", A_GAME);
    RunOutcome run = runWith({name}, files);
    EXPECT_EQ(run.output, MISSING_DATA) << name;
    EXPECT_EQ(run.status, 2) << name;
    EXPECT_EQ(files.files().size(), 1u) << name;
  }
}

TEST(CompilerFileSet, AnExistingBatchFileIsLeftUnchanged) {
  InMemoryFileSystem files;
  files.put("game.bat", "my own start line");
  RunOutcome run = runWith({"GAME"}, files);
  EXPECT_EQ(run.output, MISSING_DATA);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(files.files().size(), 1u);
  EXPECT_EQ(files.get("game.bat"), "my own start line");
}

TEST(CompilerFileSet, TheDirectoryPartIsKeptOutOfTheGameName) {
  InMemoryFileSystem files;
  // 18 characters is the longest name accepted. The directory typed before it mixes both
  // separators and would push the total over the limit if it were counted.
  files.put(std::string(18, 'G') + ".DAT", A_GAME);
  RunOutcome run = runWith({"c:\\adv/" + std::string(18, 'g')}, files);
  EXPECT_NE(run.status, 2) << run.output;
  EXPECT_EQ(files.get(std::string(18, 'G') + ".BAT"), "VOKB " + std::string(18, 'G') + "\r\n");
}

// Refuses every output file while reading still works, so the run fails at its first output, the
// batch file.
class FailingBatchFile : public InMemoryFileSystem {
 public:
  std::unique_ptr<OutputFile> createOutput(std::string_view) override { return nullptr; }
};

TEST(CompilerFileSet, ABatchFileThatCannotBeWrittenStopsTheRun) {
  FailingBatchFile files;
  files.put("GAME.DAT", A_GAME);
  RunOutcome run = runWith({"GAME"}, files);
  // Nothing else is on the screen, because the batch file is written before the banner.
  EXPECT_EQ(run.output, "Cannot write GAME.BAT\n");
  EXPECT_EQ(run.status, 2);
}

class CompilingGameTest : public ::testing::TestWithParam<Parameters> {};

TEST_P(CompilingGameTest, CompilesTheGameNamedWithTheBanner) {
  InMemoryFileSystem files;
  files.put("GAME.DAT", A_GAME);
  RunOutcome run = runWith(GetParam(), files);
  EXPECT_EQ(run.output.substr(0, BANNER_OF_GAME.size()), BANNER_OF_GAME);
  // Searched for anywhere in the output, as the readers may write lines of their own between the
  // banner and the pause.
  EXPECT_NE(run.output.find(PAUSE), std::string::npos);
  EXPECT_EQ(files.get("GAME.BAT"), "VOKB GAME\r\n");
  EXPECT_NE(run.status, 2);
}

// All of these must choose GAME, whatever the case, the blanks around it or the position of /B and
// /N. A second parameter after the game is ignored, even HELP, which asks for the usage text only
// when it stands alone.
INSTANTIATE_TEST_SUITE_P(Cases, CompilingGameTest,
                         ::testing::Values(Parameters{"GAME"}, Parameters{"game"},
                                           Parameters{" Game "}, Parameters{"game", "/b"},
                                           Parameters{"/B", "GAME"}, Parameters{"/N", "GAME"},
                                           Parameters{"GAME", "/n"}, Parameters{"GAME", "HELP"},
                                           Parameters{"GAME", "X"},
                                           Parameters{"/n", "/b", "/N", "game"}));

TEST(CompilerBanner, NamesTheGameUpToTheFirstDot) {
  InMemoryFileSystem files;
  // The name holds a dot itself, so the banner stops at GAME while the file names keep GAME.V2 in
  // full.
  files.put("GAME.V2.DAT", A_GAME);
  RunOutcome run = runWith({"game.v2"}, files);
  EXPECT_EQ(run.output.substr(0, BANNER_OF_GAME.size()), BANNER_OF_GAME);
  EXPECT_EQ(files.get("GAME.V2.BAT"), "VOKB GAME.V2\r\n");
}

}  // namespace
}  // namespace zorq
