// The converter's title screen: the game's optional title file with its
// colour line, the banner, the screen colours and the paging pause.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/screen.h"
#include "converter/conversion.h"

namespace zorq {

// PC colour numbers: foregrounds 0..15, backgrounds 0..7.
struct ScreenColours {
  int normalText = 3;
  int background = 0;
  int highlightText = 14;
  int extraText = 4;       // stored, not used by the converter
  int extraBackground = 7;  // stored, not used by the converter
};

// The title screen's colours and the centred lines written since the last pause.
struct TitleScreen {
  explicit TitleScreen(Screen& s) : screen(s) {}
  Screen& screen;
  ScreenColours colours;
  int screenLineCount = 0;
};

// The colour table: 0 "BLACK" .. 15 "WHITE", matched after upper-casing;
// -1 when the word is no colour name.
std::int16_t colourCode(std::string_view word);

// A line holding "DEFAULT" or "MONO" selects a preset; otherwise the words
// after the first set normal text, highlight, background and the two extra
// colours, until a word that is no colour. Then clears the screen.
void applyColourLine(TitleScreen& title, std::string_view line);

void useNormalColours(TitleScreen& title);
void useHighlightColours(TitleScreen& title);

// Writes the text centred in 80 columns, pausing first when the screen is full.
void centreTitleLine(TitleScreen& title, std::string_view text);

// The paging pause: "-- Hit <RETURN> to continue --".
void waitForReturn(TitleScreen& title);

// Colour presets, the title file, the banner and the reading notice.
void showTitleScreen(Conversion& conversion, TitleScreen& title);

}  // namespace zorq
