// Both programs on a terminal: what they leave it as on every end of a run,
// and which escape sequences they send at all.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/sample_games.h"
#include "tests/example_files.h"
#include "tests/run_program.h"

namespace zorq::testing {
namespace {

namespace fs = std::filesystem;

using Environment = std::vector<std::pair<std::string, std::string>>;

// The plain reset. A colour change starts with \x1b[0; instead, so searching for one never finds
// the other.
const std::string RESET_COLOURS = "\x1b[0m";
const std::string SHOW_CURSOR = "\x1b[?25h";
const std::string HIDE_CURSOR = "\x1b[?25l";
const std::string CLEAR_SCREEN = "\x1b[2J";
const std::string PAUSE = "-- Hit <RETURN> to continue --";
const std::string PROCEED = "Hit RETURN when ready to proceed";
// The screen as the 5-second wait after the banner begins.
const std::string BANNER_END = "using:ZORQ BIG Version 1.7\r\n\r\n";

// A colour terminal, whatever the tests run under.
const Environment COLOUR_TERMINAL = {{"TERM", "xterm"}, {"NO_COLOR", ""}};

// Takes both kinds of game the tests use, small and plain, as pairs of file name and content, and
// writes them under those names into the run's folder.
void putGame(const TemporaryFolder& folder, const fuzzing::GameFiles& files) {
  for (const auto& [name, content] : files) folder.write(name, content);
}

// What the terminal got before the diagnostics, which come last, on
// standard error: all of it when there were none. The first diagnostic
// shares its line with the escapes the screen's last line left open.
std::string screenPart(const std::string& output) {
  // Group 1 takes the run of escape sequences, possibly empty, that stands before the program or
  // file name. The name must then follow at once, so screen text that merely mentions an error
  // inside a line does not match.
  static const std::regex DIAGNOSTIC(
      "^((?:\x1b\\[[0-9;?]*[A-Za-z])*)"
      "(GAME\\.[A-Z0-9$]+(:[0-9]+)?|quorlexb|kaldrov): (error|warning|note): ");
  // The loop steps past each \r\n by itself. On the last line end becomes the output's size, so
  // line ends up beyond it and the loop stops.
  for (std::size_t line = 0; line < output.size();) {
    std::size_t end = output.find("\r\n", line);
    if (end == std::string::npos) end = output.size();
    std::smatch match;
    std::string text = output.substr(line, end - line);
    // The leading escapes still belong to the screen. If a line at offset 100 begins with the four
    // bytes of \x1b[0m before "quorlexb: error: ", the first 104 bytes are returned.
    if (std::regex_search(text, match, DIAGNOSTIC)) return output.substr(0, line + match.length(1));
    line = end + 2;
  }
  return output;
}

// A run that ends at a pause, answered or stopped by a signal.
struct TerminalEnd {
  std::string name;
  // True runs the converter on a finished game, false the compiler on a source file.
  bool converter;
  std::vector<std::string> arguments;
  // Screen texts at which the run is answered with RETURN before it goes on to stopAt or its end.
  std::vector<std::string> pressReturnAt;
  std::string stopAt;  // empty: the run goes to its end
  // Sent when stopAt shows on the screen; 0 in the cases that run to their end.
  int signal;
  // For a run stopped by a signal this is 128 plus the signal's number: 130 for SIGINT (2), 143
  // for SIGTERM (15), 129 for SIGHUP (1).
  int status;
  std::string lastBytes;  // what the terminal gets last
};

// GoogleTest finds this by argument lookup and prints the case's name in place of the raw bytes of
// the struct.
void PrintTo(const TerminalEnd& end, std::ostream* out) { *out << end.name; }

class TerminalRestored : public ::testing::TestWithParam<TerminalEnd> {
 protected:
  // Sets up the folder for the case's program and runs it. The environment is a parameter so that
  // the same ends can be checked on a colour terminal and on a dumb one.
  RunResult run(const Environment& environment) {
    const TerminalEnd& end = GetParam();
    if (end.converter) {
      putGame(folder, fuzzing::normalGame("GAME", fuzzing::SMALL_GAME));
    } else {
      folder.write("GAME.DAT", exampleFile("LANTERN.DAT"));
    }
    return runProgramOnTerminal(end.converter ? KALDROV_PATH : QUORLEXB_PATH, end.arguments,
                                folder.path(), end.pressReturnAt, end.stopAt, end.signal,
                                environment);
  }
  TemporaryFolder folder;
};

// Only the screen part has to end with the reset, since diagnostics may still follow it on the
// same terminal. The converter's interrupted case also expects the cursor to be shown again after
// the colours.
TEST_P(TerminalRestored, ColoursAndCursorArePutBack) {
  RunResult result = run(COLOUR_TERMINAL);
  EXPECT_EQ(result.status, GetParam().status) << result.output;
  EXPECT_TRUE(screenPart(result.output).ends_with(GetParam().lastBytes)) << result.output;
}

// The whole output is searched, diagnostics included. NO_COLOR is empty here, so it is TERM=dumb
// alone that has to hold back every escape.
TEST_P(TerminalRestored, ADumbTerminalGetsNoEscapeSequence) {
  RunResult result = run({{"TERM", "dumb"}, {"NO_COLOR", ""}});
  EXPECT_EQ(result.status, GetParam().status) << result.output;
  EXPECT_EQ(result.output.find('\x1b'), std::string::npos) << result.output;
}

// Each signal case waits for a different text, so the stop comes at a known point: the wait after
// the banner, the first pause, or the last prompt once RETURN has answered the first. The two
// cases without a stop text pass /N and must end with status 0.
INSTANTIATE_TEST_SUITE_P(
    EveryEnd, TerminalRestored,
    ::testing::Values(
        TerminalEnd{"CompilerInterruptedInTheBannerWait", false, {"GAME"}, {}, BANNER_END, SIGINT,
                    130, BANNER_END + RESET_COLOURS},
        TerminalEnd{"CompilerTerminatedAtThePause", false, {"GAME"}, {}, PAUSE, SIGTERM, 143,
                    PAUSE + RESET_COLOURS},
        TerminalEnd{"CompilerHungUpAtTheLastPause", false, {"GAME"}, {PAUSE}, PROCEED, SIGHUP,
                    129, PROCEED + " " + RESET_COLOURS},
        TerminalEnd{"CompilerAtItsEnd", false, {"/N", "GAME"}, {}, "", 0, 0, RESET_COLOURS},
        TerminalEnd{"ConverterInterruptedAtThePageBreak", true, {"GAME"}, {}, PAUSE, SIGINT, 130,
                    PAUSE + RESET_COLOURS + SHOW_CURSOR},
        TerminalEnd{"ConverterAtItsEnd", true, {"GAME", "/N"}, {}, "", 0, 0, RESET_COLOURS}),
    [](const auto& info) { return info.param.name; });

// The folder stays empty, so the compiler finds no GAME.DAT and stops by itself with status 2.
// That end has to reset the colours just as a signal does.
TEST(TerminalStop, AStoppedRunPutsTheColoursBack) {
  TemporaryFolder folder;
  RunResult result = runProgramOnTerminal(QUORLEXB_PATH, {"/N", "GAME"}, folder.path(), {}, "", 0,
                                          COLOUR_TERMINAL);
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.output.find("Program terminated.\r\n"), std::string::npos) << result.output;
  EXPECT_TRUE(screenPart(result.output).ends_with(RESET_COLOURS)) << result.output;
}

// A run whose diagnostics go to the terminal that shows the screen.
struct DiagnosedRun {
  std::string name;
  bool converter;
  std::vector<std::string> arguments;
  int status;
  // Only the beginning of the diagnostic, enough to fix its place and kind without tying the test
  // to the full wording.
  std::string firstDiagnostic;
};

void PrintTo(const DiagnosedRun& run, std::ostream* out) { *out << run.name; }

class TerminalDiagnostics : public ::testing::TestWithParam<DiagnosedRun> {};

// The diagnostics come in the terminal's own colours: the screen's colours
// are reset (and the cursor shown) before them, and nothing follows them.
TEST_P(TerminalDiagnostics, ComeAfterTheColoursAreReset) {
  const DiagnosedRun& run = GetParam();
  TemporaryFolder folder;
  if (run.converter) {
    putGame(folder, fuzzing::normalGame("GAME", fuzzing::SMALL_GAME));
    // Without this file the converter cannot read the game and stops with an error that names it.
    fs::remove(folder.path() / "GAME.DA3");
  } else {
    folder.write("GAME.DAT", "STARTNG_ROOM 2\r\n" + exampleFile("LANTERN.DAT"));
  }
  RunResult result = runProgramOnTerminal(run.converter ? KALDROV_PATH : QUORLEXB_PATH,
                                          run.arguments, folder.path(), {}, "", 0,
                                          COLOUR_TERMINAL);
  EXPECT_EQ(result.status, run.status) << result.output;
  std::string screen = screenPart(result.output);
  // The screen part is a prefix of the output, so its size is the offset of the first diagnostic.
  // If no diagnostic was recognised, the size is the whole output and the search below cannot
  // match it.
  std::size_t diagnostics = screen.size();
  EXPECT_EQ(result.output.find(run.firstDiagnostic), diagnostics) << result.output;
  // The order of colours and reset means something only if the run set a colour at all, so the
  // test ends here otherwise.
  ASSERT_NE(screen.rfind("\x1b[0;"), std::string::npos) << result.output;
  EXPECT_GT(screen.rfind(RESET_COLOURS), screen.rfind("\x1b[0;")) << result.output;
  // A run that never hides the cursor owes nothing; one that does must show it again after the
  // last time it hid it.
  if (std::size_t hidden = screen.rfind(HIDE_CURSOR); hidden != std::string::npos) {
    EXPECT_NE(screen.find(SHOW_CURSOR, hidden), std::string::npos) << result.output;
  }
  EXPECT_EQ(result.output.find('\x1b', diagnostics), std::string::npos) << result.output;
}

INSTANTIATE_TEST_SUITE_P(
    EveryProgram, TerminalDiagnostics,
    ::testing::Values(
        DiagnosedRun{"CompilerWithAWarning", false, {"/N", "GAME"}, 0, "GAME.DAT:1: warning: "},
        DiagnosedRun{"CompilerStopped", false, {"/N", "NOGAME"}, 2, "quorlexb: error: "},
        DiagnosedRun{"ConverterStopped", true, {"GAME", "/N"}, 2, "GAME.DA3: error: "}),
    [](const auto& info) { return info.param.name; });

// NO_COLOR takes away the colours and their reset but not the screen control: clearing the screen
// and hiding the cursor must still be sent.
TEST(TerminalColours, NoColourLeavesTheOtherEscapes) {
  TemporaryFolder folder;
  putGame(folder, fuzzing::normalGame("GAME", fuzzing::SMALL_GAME));
  RunResult result = runProgramOnTerminal(KALDROV_PATH, {"/N", "GAME"}, folder.path(), {}, "", 0,
                                          {{"TERM", "xterm"}, {"NO_COLOR", "1"}});
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_NE(result.output.find(CLEAR_SCREEN), std::string::npos);
  EXPECT_NE(result.output.find(HIDE_CURSOR), std::string::npos);
  EXPECT_NE(result.output.find("Meta-command 8\r\n"), std::string::npos) << result.output;
  for (const std::string& colour : {std::string("\x1b[0;"), RESET_COLOURS})
    EXPECT_EQ(result.output.find(colour), std::string::npos) << result.output;
}

// Text from the game's files with escape sequences (a clear screen, a window
// title) and PC box-drawing bytes.
const std::string HOSTILE = "\x1b[2J\x1b]0;pwned\x07 \xc9\xcd\xbb";
// Begins with the raw escape byte. The harmless form on the screen begins with ^[ instead, so a
// match means that the sequence reached the terminal.
const std::string WINDOW_TITLE = "\x1b]0;pwned";

struct Shown {
  std::string locale;
  std::string text;  // how the terminal gets HOSTILE
};

// Control bytes come in caret form, ESC as ^[ and BEL as ^G. The UTF-8 locale can draw the box
// bytes; the C locale spells them as M- and the byte less 0x80, so 0xC9 becomes M-I (0x49) and
// 0xBB becomes M-; (0x3B).
const Shown SHOWN[] = {{"C.UTF-8", "^[[2J^[]0;pwned^G ╔═╗"},
                       {"C", "^[[2J^[]0;pwned^G M-IM-MM-;"}};

TEST(TerminalText, TheTitleFileIsShownAsThePcScreenShowedIt) {
  TemporaryFolder folder;
  putGame(folder, fuzzing::normalGame("GAME", fuzzing::PLAIN_GAME));
  folder.write("GAME.TTL", "COLOR WHITE\r\n" + HOSTILE + "\r\nEND OF FILE\r\n");
  for (const Shown& shown : SHOWN) {
    Environment environment = COLOUR_TERMINAL;
    // LC_ALL overrides the other locale variables, so the locale of the test run has no influence.
    environment.emplace_back("LC_ALL", shown.locale);
    RunResult result =
        runProgramOnTerminal(KALDROV_PATH, {"GAME", "/N"}, folder.path(), {}, "", 0, environment);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find(shown.text + "\r\n"), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find(WINDOW_TITLE), std::string::npos) << result.output;
  }
  // Into a pipe the text goes out byte for byte, with a bare \n at the line's end instead of the
  // terminal's \r\n.
  RunResult piped = runProgram(KALDROV_PATH, {"GAME"}, folder.path());
  EXPECT_NE(piped.output.find(HOSTILE + "\n"), std::string::npos) << piped.output;
}

TEST(TerminalText, AReportQuotesTheSourceAsThePcScreenShowedIt) {
  TemporaryFolder folder;
  // Room 900 is out of range, so the compiler quotes the whole line in its report and the raw
  // bytes come along with it.
  folder.write("GAME.DAT", "STARTING_ROOM 900 " + HOSTILE +
                               "\r\nROOM 2\r\nThe Lantern Room\r\nEND_ROOM\r\n");
  const std::string report = " <-- ROOMS have only been defined for 2 to 299";
  for (const Shown& shown : SHOWN) {
    Environment environment = COLOUR_TERMINAL;
    environment.emplace_back("LC_ALL", shown.locale);
    RunResult result =
        runProgramOnTerminal(QUORLEXB_PATH, {"/N", "GAME"}, folder.path(), {}, "", 0, environment);
    // Status 1 means that the source had errors but the run went to its end; a run that stops
    // gives 2.
    EXPECT_EQ(result.status, 1) << result.output;
    // On the screen and, as standard error is the terminal too, in the diagnostics.
    EXPECT_NE(result.output.find("  STARTING_ROOM 900 " + shown.text + report + "\r\n"),
              std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("GAME.DAT:1: error: STARTING_ROOM 900 " + shown.text + report),
              std::string::npos)
        << result.output;
    EXPECT_EQ(result.output.find(WINDOW_TITLE), std::string::npos) << result.output;
  }
  // Piped, the screen and the diagnostics are separate streams, so each is checked for the
  // unchanged bytes.
  RunResult piped = runProgram(QUORLEXB_PATH, {"GAME"}, folder.path());
  EXPECT_NE(piped.output.find("  STARTING_ROOM 900 " + HOSTILE + report + "\n"),
            std::string::npos)
      << piped.output;
  EXPECT_NE(piped.errors.find("STARTING_ROOM 900 " + HOSTILE + report + "\n"), std::string::npos)
      << piped.errors;
}

}  // namespace
}  // namespace zorq::testing
