/*
 * Shows the converter's opening screen and keeps its colours and paging. showTitleScreen sets the
 * default colours, shows the optional title file, whose first line may change them, then writes
 * the banner and, if the final files were found, the reading notice. Centred lines pass through
 * centreTitleLine, which counts them in the shared TitleScreen and stops at waitForReturn when a
 * page is full. Empty title lines bypass that count.
 */
#include "converter/title_screen.h"

#include <array>
#include <optional>
#include <string>

#include "common/input_file.h"
#include "common/line_reader.h"
#include "common/text_utilities.h"

namespace zorq {

namespace {

// A name's position is its colour number, so the order is fixed. The longest name, LIGHTMAGENTA
// with 12 letters, must fit WORD_CAPACITY, as colourCode cuts the word before comparing.
constexpr std::array<std::string_view, 16> kColourNames = {
    "BLACK",    "BLUE",      "GREEN",      "CYAN",      "RED",      "MAGENTA",
    "BROWN",    "LIGHTGRAY", "DARKGRAY",   "LIGHTBLUE", "LIGHTGREEN", "LIGHTCYAN",
    "LIGHTRED", "LIGHTMAGENTA", "YELLOW",  "WHITE",
};

constexpr std::string_view BANNER_TITLE = " KALDROV (\"Normal\" to \"Big\") ZORQ ";
constexpr std::string_view READING_NOTICE =
    "Reading data, please wait (should take 10 to 15 seconds)";
constexpr int PAGE_LINES = 23;

// Words of a colour line are maximal runs of the characters "0" to "z".
bool isColourWordChar(char c) { return c >= '0' && c <= 'z'; }

std::string nextColourWord(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && !isColourWordChar(text[begin])) ++begin;
  std::size_t end = begin;
  while (end < text.size() && isColourWordChar(text[end])) ++end;
  return std::string(cut(text.substr(begin, end - begin), WORD_CAPACITY));
}

// The text after the first occurrence of the word, plus one blank.
std::string dropWord(std::string_view text, std::string_view word) {
  if (word.empty()) return " ";
  // The word must occur in the text; a word from nextColourWord does, even after its cut.
  std::string rest(text.substr(text.find(word) + word.size()));
  rest += ' ';
  return rest;
}

void setPreset(ScreenColours& colours, bool mono) {
  colours = mono ? ScreenColours{7, 0, 15, 0, 7} : ScreenColours{3, 0, 14, 4, 7};
}

bool monochrome(const TitleScreen& title) { return !title.screen.console().colourMode(); }

void writeBanner(TitleScreen& title) {
  centreTitleLine(title, BANNER_TITLE);
  centreTitleLine(title, "Converts a game compiled with the normal edition");
  centreTitleLine(title, "into source text for the BIG edition compiler.");
  centreTitleLine(title, "Writes the .DAB, .MSB and .CMB source files;");
  centreTitleLine(title, "rename them to .DAT, .MSG and .CMD to compile.");
  centreTitleLine(title, "Nouns and creatures move into the BIG number ranges.");
  centreTitleLine(title, std::string("Version ") + ZORQ_VERSION);
  // Counts two more than the lines written. Without a title file the count is 2 before the banner
  // and 2 + 7 + 2 = 11 after it, which the reading notice is then checked against.
  title.screenLineCount += 2;
}

// The next line of the file, or nothing when no byte of another line is left.
std::optional<std::string> nextLine(LineReader& reader) {
  if (reader.atEnd()) return std::nullopt;
  return reader.readLine();
}

void showTitleFile(Conversion& conversion, TitleScreen& title, const std::string& name) {
  auto file = openInputFile(conversion.files, conversion.screen, name);
  if (!file) return;
  LineReader reader(std::move(file), name, conversion.screen);
  std::optional<std::string> line = nextLine(reader);
  if (line) {
    std::string first = trimUpper(*line);
    // Only the prefix counts, so "COLORS" qualifies too. A colour line is used up here; another
    // first line stays in its own letter case and is shown as title text.
    if (first.starts_with("COLOR")) {
      applyColourLine(title, first);
      line = nextLine(reader);
    }
  }
  useHighlightColours(title);
  conversion.screen.console().clearScreen();
  // The last line is shown too, unless it is the empty line that ends the
  // file's text.
  for (; line && *line != "END OF FILE"; line = nextLine(reader)) {
    if (line->empty() && reader.atEnd()) break;
    if (line->empty())
      conversion.screen.endLine();
    else
      centreTitleLine(title, *line);
  }
}

}  // namespace

std::int16_t colourCode(std::string_view word) {
  std::string upper = toUpper(cut(word, WORD_CAPACITY));
  for (std::size_t i = 0; i < kColourNames.size(); ++i)
    if (kColourNames[i] == upper) return static_cast<std::int16_t>(i);
  return -1;
}

void applyColourLine(TitleScreen& title, std::string_view line) {
  line = cut(line, LINE_CAPACITY);
  if (contains(line, "DEFAULT") || contains(line, "MONO")) {
    setPreset(title.colours, monochrome(title) || contains(line, "MONO"));
  } else {
    std::string rest = dropWord(line, nextColourWord(line));
    ScreenColours& c = title.colours;
    struct Slot {
      int& value;
      int modulus;
    };
    // The words come in another order than the struct's fields: highlight before background. Each
    // Slot refers to its field, so assigning to value changes the title's colours. Backgrounds
    // have only 8 numbers: WHITE gives 15 % 8 = 7 and DARKGRAY 8 % 8 = 0.
    for (Slot slot : {Slot{c.normalText, 16}, Slot{c.highlightText, 16}, Slot{c.background, 8},
                      Slot{c.extraText, 16}, Slot{c.extraBackground, 8}}) {
      std::string word = nextColourWord(rest);
      std::int16_t code = word.empty() ? -1 : colourCode(word);
      // Slots filled before this word keep their new colours, the later ones their old.
      if (code == -1) break;
      slot.value = code % slot.modulus;
      rest = dropWord(rest, word);
    }
  }
  title.screen.console().clearScreen();
}

void useNormalColours(TitleScreen& title) {
  if (monochrome(title))
    title.screen.console().setColours(7, 0);
  else
    title.screen.console().setColours(title.colours.normalText, title.colours.background);
}

void useHighlightColours(TitleScreen& title) {
  if (monochrome(title))
    title.screen.console().setColours(15, 0);
  else
    title.screen.console().setColours(title.colours.highlightText, title.colours.background);
}

void centreTitleLine(TitleScreen& title, std::string_view text) {
  if (title.screenLineCount >= PAGE_LINES) {
    waitForReturn(title);
    title.screenLineCount = 0;
  }
  text = cut(text, LINE_CAPACITY);
  while (text.size() > 1 && text.front() == ' ') text.remove_prefix(1);
  // Trailing blanks count towards the width. The subtraction is unsigned, so the text must not
  // exceed 80 characters. BANNER_TITLE loses its leading blank and has 33 characters left: (80 -
  // 33) / 2 = 23 blanks.
  title.screen.write(std::string((80 - text.size()) / 2, ' '));
  title.screen.writeLineFromFile(text);
  ++title.screenLineCount;
}

void waitForReturn(TitleScreen& title) {
  Screen& screen = title.screen;
  screen.endLine();
  useHighlightColours(title);
  screen.console().hideCursor();
  screen.write(std::string(20, ' ') + "-- Hit <RETURN> to continue --");
  screen.readLine();
  screen.console().restoreCursor();
  // Text after a pause goes on in the normal colours, even the rest of a title file.
  useNormalColours(title);
  screen.endLine();
}

void showTitleScreen(Conversion& conversion, TitleScreen& title) {
  Screen& screen = conversion.screen;
  // Comes first, so that the colours are set for a game without a title file or colour line.
  applyColourLine(title, "DEFAULT");
  screen.endLine();
  title.screenLineCount = 1;
  showTitleFile(conversion, title, conversion.gameName + ".TTL");
  useNormalColours(title);
  screen.endLine();
  ++title.screenLineCount;
  writeBanner(title);
  screen.delay(5000);
  screen.endLine();
  if (conversion.finalFilesFound) centreTitleLine(title, READING_NOTICE);
  title.screenLineCount = 1;
}

}  // namespace zorq
