/*
 * Tests how diagnostics are recorded, limited, formatted and summed up. Two tests send reports
 * through a real Screen on a CapturedConsole and then read the Diagnostics back from that Screen.
 * The others call the formatting functions directly, on tables of cases or on a Diagnostics filled
 * by hand, where the test itself must keep list and counters in step.
 */
#include "common/diagnostics.h"

#include <gtest/gtest.h>

#include <string>

#include "common/console.h"
#include "common/screen.h"
#include "testing/captured_console.h"

namespace zorq {
namespace {

TEST(Diagnostics, FormatsFileLineSeverityAndText) {
  struct Case {
    Diagnostic diagnostic;
    std::string line;
  };
  const Case cases[] = {
      {{"games/MILL.DAT", 12, Severity::Error, "Eh?"}, "games/MILL.DAT:12: error: Eh?"},
      {{"MILL.DAT", 3, Severity::Warning, "cut"}, "MILL.DAT:3: warning: cut"},
      {{"MILL.CMD", 9, Severity::Note, "opened here"}, "MILL.CMD:9: note: opened here"},
      {{"MILL.DA5", 0, Severity::Error, "no line"}, "MILL.DA5: error: no line"},
      {{"", 0, Severity::Error, "no file"}, "quorlexb: error: no file"},
      {{"", 5, Severity::Error, "a line but no file"}, "quorlexb: error: a line but no file"},
  };
  for (const Case& k : cases) EXPECT_EQ(formatDiagnostic(k.diagnostic, "quorlexb"), k.line);
}

TEST(Diagnostics, ReportWritesTheScreenTextAndKeepsTheOrder) {
  CapturedConsole console;
  Screen screen(console);
  report(screen, "first\n", {"A.DAT", 2, Severity::Error, "first"});
  // Its line number is lower than the first report's, so a list sorted by line instead of kept in
  // the order found would fail below. The empty screen text must leave the console as it was.
  report(screen, "", {"A.DAT", 1, Severity::Warning, "second"});
  EXPECT_EQ(console.text(), "first\n");
  const Diagnostics& d = screen.diagnostics();
  ASSERT_EQ(d.list.size(), 2u);
  EXPECT_EQ(d.list[0].text, "first");
  EXPECT_EQ(d.list[1].text, "second");
  EXPECT_EQ(d.errors, 1);
  EXPECT_EQ(d.warnings, 1);
}

TEST(Diagnostics, TextEndsWithTheSummaryLine) {
  Diagnostics d;
  EXPECT_EQ(diagnosticsText(d, "kaldrov"), "");
  d.list = {{"G.DA1", 7, Severity::Error, "bad"}, {"G.DA1", 0, Severity::Warning, "odd"},
            {"G.DA1", 0, Severity::Warning, "odder"}};
  d.errors = 1;
  d.warnings = 2;
  EXPECT_EQ(diagnosticsText(d, "kaldrov"),
            "G.DA1:7: error: bad\nG.DA1: warning: odd\nG.DA1: warning: odder\n"
            "kaldrov: 1 error, 2 warnings\n");
  // Keeps only the first entry and turns it into a note. The counters are set by hand because the
  // summary prints them as they stand. A list with nothing but a note still gets its summary line,
  // with both counts 0.
  d.list.resize(1);
  d.errors = 0;
  d.warnings = 0;
  d.list[0].severity = Severity::Note;
  EXPECT_EQ(diagnosticsText(d, "kaldrov"), "G.DA1:7: note: bad\nkaldrov: 0 errors, 0 warnings\n");
}

TEST(Diagnostics, KeepsTheFirstOnesAndCountsTheRest) {
  CapturedConsole console;
  Screen screen(console);
  for (std::size_t i = 0; i < MAX_KEPT_DIAGNOSTICS + 2; ++i)
    report(screen, "", {"A.CMD", static_cast<int>(i + 1), Severity::Error, "Eh?"});
  // Arrives when the list is full: it raises warnings to 1 and notKept from 2 to 3, but is not
  // listed.
  report(screen, "", {"A.CMD", 1, Severity::Warning, "late"});
  const Diagnostics& d = screen.diagnostics();
  EXPECT_EQ(d.list.size(), MAX_KEPT_DIAGNOSTICS);
  EXPECT_EQ(d.notKept, 3);
  EXPECT_EQ(d.errors, static_cast<int>(MAX_KEPT_DIAGNOSTICS + 2));
  std::string text = diagnosticsText(d, "quorlexb");
  EXPECT_TRUE(text.ends_with("A.CMD:10000: error: Eh?\n"
                             "quorlexb: note: 3 more diagnostics not listed\n"
                             "quorlexb: 10002 errors, 1 warning\n"))
      << text.substr(text.size() - 200);
}

TEST(Diagnostics, ScreenTextBecomesOneLine) {
  struct Case {
    std::string screen;
    std::string line;
  };
  // Covers blank lines at the start and end, leading spaces, a missing line end and empty input.
  // In the third case the empty first line adds no separator, so "; " stands only between the two
  // lines that have text.
  const Case cases[] = {
      {"Eh?\n", "Eh?"},
      {"\n  NORTH 400 <-- ROOMS have only been defined for 2 to 12\n",
       "NORTH 400 <-- ROOMS have only been defined for 2 to 12"},
      {"\nROOM 3\n  NORTH 400 <-- x\n", "ROOM 3; NORTH 400 <-- x"},
      {"Illegal Token: FOO\nFor Command: GET LAMP ANY\n\n",
       "Illegal Token: FOO; For Command: GET LAMP ANY"},
      {"no line end", "no line end"},
      {"", ""},
  };
  for (const Case& k : cases) EXPECT_EQ(asOneLine(k.screen), k.line) << k.screen;
}

}  // namespace
}  // namespace zorq
