/*
 * Checks what Screen passes on to a console, and what the terminal console itself does with
 * standard input and colours. The Screen tests use consoles that record their calls, so text,
 * pauses and errors can be compared without a terminal. The keyboard tests put a pipe in place of
 * standard input and capture standard output.
 */
#include "common/screen.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "common/console.h"
#include "testing/captured_console.h"

namespace zorq {
namespace {

// A console that answers as a terminal would, and records what it is asked.
class InteractiveConsole : public CapturedConsole {
 public:
  // Screen asks this before it passes on a read or a pause.
  bool interactive() const override { return true; }
  std::string readLine() override {
    ++reads;
    return "typed";
  }
  void delay(int milliseconds) override { waited += milliseconds; }
  int reads = 0;
  int waited = 0;
};

TEST(Screen, EndLineAlwaysWritesALineEnd) {
  CapturedConsole console;
  Screen screen(console);
  screen.endLine();
  screen.writeLine("");
  screen.write("a");
  screen.writeLine("b");
  // The first two calls give one line end each, the empty line included; "a" and "b" then share a
  // line.
  EXPECT_EQ(console.text(), "\n\nab\n");
}

TEST(Screen, ANonInteractiveReadEndsTheLineInsteadOfReading) {
  CapturedConsole console;
  Screen screen(console);
  screen.write("-- Hit <RETURN> to continue --");
  EXPECT_EQ(screen.readLine(), "");
  EXPECT_EQ(console.text(), "-- Hit <RETURN> to continue --\n");
}

TEST(Screen, AnInteractiveReadTakesTheKeyboardLine) {
  InteractiveConsole console;
  Screen screen(console);
  EXPECT_EQ(screen.readLine(), "typed");
  EXPECT_EQ(console.reads, 1);
  // The terminal echoes the user's line end; nothing is added.
  EXPECT_EQ(console.text(), "");
}

TEST(Screen, WaitsOnlyInAnInteractiveRun) {
  InteractiveConsole interactive;
  // The temporary Screen refers to the console, so the pause is counted in the object checked
  // below.
  Screen(interactive).delay(5000);
  EXPECT_EQ(interactive.waited, 5000);

  // Leaves interactive() as CapturedConsole answers it and counts the pauses, so 0 shows that
  // Screen held the pause back.
  struct CountingConsole : CapturedConsole {
    void delay(int milliseconds) override { waited += milliseconds; }
    int waited = 0;
  } batch;
  Screen(batch).delay(5000);
  EXPECT_EQ(batch.waited, 0);
}

TEST(Screen, CountsErrorsButNotWarningsOrNotes) {
  CapturedConsole console;
  Screen screen(console);
  EXPECT_EQ(screen.diagnosticCount(), 0);
  report(screen, "", {"A.DAT", 1, Severity::Error, "one"});
  report(screen, "", {"A.DAT", 2, Severity::Warning, "two"});
  report(screen, "", {"A.DAT", 3, Severity::Note, "three"});
  report(screen, "", {"A.DAT", 4, Severity::Error, "four"});
  EXPECT_EQ(screen.diagnosticCount(), 2);
}

TEST(Screen, WritesTheDiagnosticsToStandardErrorOnlyWhenThereAreAny) {
  CapturedConsole console;
  Screen screen(console);
  screen.writeDiagnostics("quorlexb");
  EXPECT_EQ(console.errors(), "");
  // The second argument is the screen text and the last one the diagnostic, which is why the two
  // outputs are checked apart below.
  report(screen, "shown\n", {"A.DAT", 7, Severity::Error, "shown"});
  screen.writeDiagnostics("quorlexb");
  EXPECT_EQ(console.text(), "shown\n");
  EXPECT_EQ(console.errors(), "A.DAT:7: error: shown\nquorlexb: 1 error, 0 warnings\n");
}

// Reads one line through a terminal console from the given keyboard input and
// answers the line and what the console wrote to standard output.
// Standard input is a pipe holding what was typed while the line is read.
std::pair<std::string, std::string> readFromKeyboard(const std::string& typed) {
  int keyboard[2];
  EXPECT_EQ(pipe(keyboard), 0);
  // Written before anything reads, so the text must fit in the pipe's buffer.
  EXPECT_EQ(write(keyboard[1], typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
  // With the writing end closed, a read past the typed text meets the end of input instead of
  // blocking.
  close(keyboard[1]);
  // Kept so that the real standard input can be put back after the read.
  int saved = dup(STDIN_FILENO);
  dup2(keyboard[0], STDIN_FILENO);
  close(keyboard[0]);
  ::testing::internal::CaptureStdout();
  std::string line;
  {
    // The console is destroyed before the captured output is taken, so anything written on its way
    // out counts too.
    TerminalConsole console(false);
    line = console.readLine();
  }
  std::string written = ::testing::internal::GetCapturedStdout();
  dup2(saved, STDIN_FILENO);
  close(saved);
  return {line, written};
}

TEST(TerminalConsole, AReadThatMeetsTheEndOfInputEndsTheScreenLineAsReturnWould) {
  // No input at all and a line cut off by the end of input both add the line end; the second still
  // gives back its "abc".
  EXPECT_EQ(readFromKeyboard(""), std::make_pair(std::string(), std::string("\n")));
  EXPECT_EQ(readFromKeyboard("abc"), std::make_pair(std::string("abc"), std::string("\n")));
}

TEST(TerminalConsole, AReadOfAWholeLineLeavesTheLineEndToTheTerminalEcho) {
  EXPECT_EQ(readFromKeyboard("abc\nnext\n"), std::make_pair(std::string("abc"), std::string()));
}

struct ColourCase {
  int foreground;
  int background;
  std::string escape;
};

// GoogleTest finds this through the type's namespace and shows a failing case as, say, "14 on 4".
void PrintTo(const ColourCase& c, std::ostream* out) {
  *out << c.foreground << " on " << c.background;
}

class AnsiColoursTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(AnsiColoursTest, ShowsThePcPaletteColour) {
  EXPECT_EQ(ansiColours(GetParam().foreground, GetParam().background), GetParam().escape);
}

// PC colours have blue in bit 0 and red in bit 2, ANSI colours the reverse, so 1 becomes 34 and 4
// becomes 31. Foregrounds from 8 use the bright codes from 90: 12 is 8 + 4 and gives 91.
// Backgrounds count from 40, so 6 gives 43.
INSTANTIATE_TEST_SUITE_P(
    Palette, AnsiColoursTest,
    ::testing::Values(
        ColourCase{0, 0, "\x1b[0;30;40m"}, ColourCase{1, 0, "\x1b[0;34;40m"},    // blue
        ColourCase{2, 0, "\x1b[0;32;40m"}, ColourCase{3, 0, "\x1b[0;36;40m"},    // cyan
        ColourCase{4, 0, "\x1b[0;31;40m"}, ColourCase{5, 0, "\x1b[0;35;40m"},    // magenta
        ColourCase{6, 0, "\x1b[0;33;40m"}, ColourCase{7, 0, "\x1b[0;37;40m"},    // light grey
        ColourCase{8, 0, "\x1b[0;90;40m"}, ColourCase{9, 0, "\x1b[0;94;40m"},    // light blue
        ColourCase{12, 0, "\x1b[0;91;40m"}, ColourCase{14, 0, "\x1b[0;93;40m"},  // yellow
        ColourCase{15, 0, "\x1b[0;97;40m"}, ColourCase{15, 1, "\x1b[0;97;44m"},
        ColourCase{14, 4, "\x1b[0;93;41m"}, ColourCase{0, 6, "\x1b[0;30;43m"},
        ColourCase{0, 7, "\x1b[0;30;47m"}));

}  // namespace
}  // namespace zorq
