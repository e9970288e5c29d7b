/*
 * Runs the title screen against consoles that keep what is written, and compares the whole
 * transcript with text built by small helpers. TitleRun sets up a console, an in-memory file
 * system and a conversion, stores GAME.TTL if given one, and shows the title screen from its
 * constructor, so a test only looks at the result. RecordingConsole is used instead where the
 * order of colour changes and clearings matters. The colour line and the centring are also tested
 * alone.
 */
#include "converter/title_screen.h"
#include "testing/captured_console.h"
#include "testing/in_memory_file_system.h"

#include <gtest/gtest.h>

#include <string>

namespace zorq {
namespace {

// Writes colour changes and screen clearing into the transcript, in order.
class RecordingConsole : public Console {
 public:
  explicit RecordingConsole(bool colourMode) : colourMode_(colourMode) {}
  void write(std::string_view text) override { text_ += text; }
  void writeErrors(std::string_view) override {}
  bool interactive() const override { return false; }
  bool colourMode() const override { return colourMode_; }
  void clearScreen() override { text_ += "<clear>"; }
  void setColours(int fg, int bg) override {
    text_ += "<" + std::to_string(fg) + "/" + std::to_string(bg) + ">";
  }
  void hideCursor() override {}
  void restoreCursor() override {}
  std::string readLine() override { return {}; }
  void delay(int) override {}
  const std::string& text() const { return text_; }

 private:
  bool colourMode_;
  std::string text_;
};

// Repeats the centring formula but not the trimming: the text must come without extra leading
// blanks and with at most 80 characters.
std::string centred(const std::string& text) {
  return std::string((80 - text.size()) / 2, ' ') + text + "\n";
}

// The first and the last line end are waitForReturn's own endLine calls; the one right after the
// prompt comes with reading the reply.
const std::string PAUSE = "\n" + std::string(20, ' ') + "-- Hit <RETURN> to continue --\n\n";

// Members are built in the order declared, and later ones use earlier ones: screen needs console,
// conversion needs screen and files, title needs screen.
struct TitleRun {
  CapturedConsole console;
  Screen screen{console};
  InMemoryFileSystem files;
  Conversion conversion{screen, files};
  TitleScreen title{screen};

  explicit TitleRun(const std::string* titleFile, bool finalFilesFound = true) {
    conversion.gameName = "GAME";
    conversion.finalFilesFound = finalFilesFound;
    if (titleFile != nullptr) files.put("GAME.TTL", *titleFile);
    showTitleScreen(conversion, title);
  }
};

std::string banner() {
  // The title's leading blank is gone but its trailing one stays, as centreTitleLine trims only
  // the front.
  return centred("KALDROV (\"Normal\" to \"Big\") ZORQ ") +
         centred("Converts a game compiled with the normal edition") +
         centred("into source text for the BIG edition compiler.") +
         centred("Writes the .DAB, .MSB and .CMB source files;") +
         centred("rename them to .DAT, .MSG and .CMD to compile.") +
         centred("Nouns and creatures move into the BIG number ranges.") +
         centred(std::string("Version ") + ZORQ_VERSION);
}

const std::string READING = centred("Reading data, please wait (should take 10 to 15 seconds)");

TEST(ColourCode, NamesInAnyLetterCase) {
  struct Case {
    const char* word;
    int code;
  };
  for (Case c : {Case{"BLACK", 0}, Case{"blue", 1}, Case{"Brown", 6}, Case{"LIGHTGRAY", 7},
                 Case{"DARKGRAY", 8}, Case{"LightMagenta", 13}, Case{"YELLOW", 14},
                 Case{"white", 15}, Case{"PURPLE", -1}, Case{"", -1}, Case{"GREY", -1}})
    EXPECT_EQ(colourCode(c.word), c.code) << c.word;
}

TEST(ApplyColourLine, SetsTheSlotsInOrderUntilAWordIsNoColour) {
  struct Case {
    const char* line;
    bool colourScreen;
    ScreenColours expected;
  };
  // Five different numbers, so that a slot changed by mistake or filled out of order shows.
  const ScreenColours start{1, 2, 3, 4, 5};
  // Expected values follow the struct's order: normal text, background, highlight, then the extra
  // pair. RED GREEN WHITE YELLOW DARKGRAY gives normal 4, highlight 2, background 15 % 8 = 7,
  // extra text 14 and extra background 8 % 8 = 0. In "COLOR,RED;GREEN" the comma ends the first
  // word, but ";" lies between "0" and "z", so "RED;GREEN" is one word, no colour, and nothing
  // changes.
  for (const Case& c : {
           Case{"COLOR WHITE YELLOW BLUE", true, {15, 1, 14, 4, 5}},
           Case{"COLOR CYAN PURPLE RED", true, {3, 2, 3, 4, 5}},
           Case{"COLOR", true, {1, 2, 3, 4, 5}},
           Case{"COLOR RED GREEN WHITE YELLOW DARKGRAY", true, {4, 7, 2, 14, 0}},
           Case{"COLOR, RED (GREEN)", true, {4, 2, 2, 4, 5}},
           Case{"COLOR,RED;GREEN", true, {1, 2, 3, 4, 5}},
           Case{"COLORS BLACK", true, {0, 2, 3, 4, 5}},
           Case{"COLOR MONO", true, {7, 0, 15, 0, 7}},
           Case{"COLOR DEFAULT", true, {3, 0, 14, 4, 7}},
           Case{"COLOR DEFAULT", false, {7, 0, 15, 0, 7}},
           Case{"COLOR WHITE MONO", true, {7, 0, 15, 0, 7}},
       }) {
    CapturedConsole console(c.colourScreen);
    Screen screen(console);
    TitleScreen title(screen);
    title.colours = start;
    applyColourLine(title, c.line);
    const ScreenColours& got = title.colours;
    EXPECT_EQ((std::array{got.normalText, got.background, got.highlightText, got.extraText,
                          got.extraBackground}),
              (std::array{c.expected.normalText, c.expected.background, c.expected.highlightText,
                          c.expected.extraText, c.expected.extraBackground}))
        << c.line;
  }
}

TEST(TitleScreen, WithoutTitleFileShowsTheBannerAndTheReadingNotice) {
  TitleRun run(nullptr);
  // The first line end is written before the title file is looked for, the second before the
  // banner.
  EXPECT_EQ(run.console.text(), "\n\n" + banner() + "\n" + READING);
  EXPECT_EQ(run.title.screenLineCount, 1);
}

TEST(TitleScreen, ReadingNoticeOnlyWhenTheFinalFilesWereFound) {
  TitleRun run(nullptr, false);
  EXPECT_EQ(run.console.text(), "\n\n" + banner() + "\n");
}

TEST(TitleScreen, ColourLineSetsTheColoursOfTitleAndText) {
  RecordingConsole console(true);
  Screen screen(console);
  InMemoryFileSystem files;
  Conversion conversion(screen, files);
  conversion.gameName = "GAME";
  files.put("GAME.TTL", "  color white yellow blue\r\nTHE GAME\r\n");
  TitleScreen title(screen);
  showTitleScreen(conversion, title);
  EXPECT_EQ(title.colours.normalText, 15);
  EXPECT_EQ(title.colours.highlightText, 14);
  EXPECT_EQ(title.colours.background, 1);
  // The first clearing comes from the default preset, the second from the colour line and the
  // third from the title page, after the highlight colours 14/1 are set. The banner follows in
  // 15/1.
  EXPECT_EQ(console.text(), "<clear>\n<clear><14/1><clear>" + centred("THE GAME") + "<15/1>\n" +
                                banner() + "\n");
}

TEST(TitleScreen, MonochromeScreenUsesGreyAndWhiteWhateverTheColourLine) {
  RecordingConsole console(false);
  Screen screen(console);
  InMemoryFileSystem files;
  Conversion conversion(screen, files);
  conversion.gameName = "GAME";
  files.put("GAME.TTL", "COLOR RED GREEN\nTITLE\n");
  TitleScreen title(screen);
  showTitleScreen(conversion, title);
  // RED and GREEN are stored, yet on this screen the highlight is 15/0 and normal text 7/0.
  EXPECT_EQ(console.text(),
            "<clear>\n<clear><15/0><clear>" + centred("TITLE") + "<7/0>\n" + banner() + "\n");
}

TEST(TitleScreen, TitleLinesAreCentredAndEmptyLinesKept) {
  // The line of three blanks is not empty, so it is centred as one blank; the truly empty line
  // gives just a line end, and output stops at "END OF FILE".
  std::string file = "  Welcome  \n\nto the game\n   \nEND OF FILE\nnot shown\n";
  TitleRun run(&file);
  EXPECT_EQ(run.console.text(), "\n" + centred("Welcome  ") + "\n" + centred("to the game") +
                                    centred(" ") + "\n" + banner() + "\n" + READING);
}

TEST(TitleScreen, LastLineIsShownWithoutALineEnd) {
  std::string file = "FIRST\r\nLAST";
  TitleRun run(&file);
  EXPECT_EQ(run.console.text(), "\n" + centred("FIRST") + centred("LAST") + "\n" + banner() +
                                    "\n" + READING);
}

TEST(TitleScreen, AnEmptyLastLineIsNotShown) {
  std::string file = "FIRST\r\n\r\n";
  TitleRun run(&file);
  EXPECT_EQ(run.console.text(), "\n" + centred("FIRST") + "\n" + banner() + "\n" + READING);
}

TEST(TitleScreen, EndOfFileLineCountsOnlyAsWritten) {
  // The end mark is compared with the untrimmed line: lower case or a leading blank makes it
  // ordinary title text.
  std::string file = "end of file\n END OF FILE\nEND OF FILE\nHIDDEN\n";
  TitleRun run(&file);
  EXPECT_EQ(run.console.text(), "\n" + centred("end of file") + centred("END OF FILE") + "\n" +
                                    banner() + "\n" + READING);
}

TEST(TitleScreen, ColourLineAloneShowsNoTitleText) {
  std::string file = "COLOR WHITE\n";
  TitleRun run(&file);
  EXPECT_EQ(run.console.text(), "\n\n" + banner() + "\n" + READING);
  EXPECT_EQ(run.title.colours.normalText, 15);
}

TEST(TitleScreen, PausesBeforeThe23rdNonEmptyTitleLine) {
  std::string file;
  std::string expected = "\n";
  for (int i = 1; i <= 30; ++i) {
    std::string line = "LINE " + std::to_string(i);
    file += line + "\n\n";
    if (i == 23) expected += PAUSE;
    expected += centred(line) + (i < 30 ? "\n" : "");
  }
  TitleRun run(&file);
  // The file's last line, empty, is not shown. After the pause the count starts at 0: lines
  // 23..30, the empty line and the banner fill 8 + 1 + 7 of 23, so the banner needs no second
  // pause.
  EXPECT_EQ(run.console.text(), expected + "\n" + banner() + "\n" + READING);
}

TEST(TitleScreen, BannerPausesWhenTheTitleFilledThePage) {
  std::string file;
  std::string expected = "\n";
  for (int i = 1; i <= 21; ++i) {
    file += "L\n";
    expected += centred("L");
  }
  TitleRun run(&file);
  // 22 lines with the title's: the empty line makes 23, so the banner's
  // first line waits.
  EXPECT_EQ(run.console.text(), expected + "\n" + PAUSE + banner() + "\n" + READING);
}

TEST(CentreTitleLine, KeepsOneBlankOfABlankLineAndCountsIt) {
  CapturedConsole console;
  Screen screen(console);
  TitleScreen title(screen);
  centreTitleLine(title, "     ");
  centreTitleLine(title, std::string(80, 'X'));
  // Five blanks shrink to one, with (80 - 1) / 2 = 39 before it; 80 characters leave no room for
  // blanks in front.
  EXPECT_EQ(console.text(), std::string(39, ' ') + " \n" + std::string(80, 'X') + "\n");
  EXPECT_EQ(title.screenLineCount, 2);
}

}  // namespace
}  // namespace zorq
