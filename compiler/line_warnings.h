// Warnings about source lines the compiler ignores, cuts or reads otherwise
// than the author likely meant. None of them changes what is compiled, the
// screen or the exit status. Each test is cheap for a line that needs none.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "common/description_kinds.h"
#include "common/text_utilities.h"
#include "compiler/compilation.h"

namespace zorq {

// A block that is open while its lines are read.
struct OpenBlock {
  std::string_view openingLine;  // as written
  int openedAt = 0;
  std::string_view endWord;      // "END_ROOM"; empty for a description or message
};

// True for the numbered description blocks of the data source: those of
// rooms, nouns and creatures.
bool isDataDescription(DescriptionKind kind);

// Which openers of other blocks a line is tested for.
enum class Openers { DataFile, MessageFile, CommandFile };

// True when the line (as written) begins with an opener of another block of
// the file, written in upper case as keywords are, and, for the numbered
// ones, followed by its number: "ROOM 3", "NOUN_DESCR 301", "MESSAGE 7",
// "COMMAND GET LAMP".
bool looksLikeOpener(std::string_view line, Openers openers);

// A line whose first word is no keyword of the block (or of the top level):
// a warning when it looks like a block opener (with a note at the block
// still open) or is one slip away from a keyword. Comments stay silent.
void warnIgnoredLine(Compilation& compilation, std::string_view asRead, std::string_view keyword,
                     std::span<const std::string_view> keywords, const OpenBlock* block);

// A line that opens another block, read inside a block still open: the
// likely missing end line, with a note at the line that opened the block.
void warnOpenerInBlock(Compilation& compilation, std::string_view asRead, const OpenBlock& block);

// The tests of warnTextLine for a line that the quick test below does not
// settle.
void warnOddTextLine(Compilation& compilation, std::string_view asRead, const OpenBlock& block,
                     Openers openers);

// A line that a description or message block takes as text: an opener of
// another block or an END_ line with blanks in front. Every text line comes
// here, so the quick test is inline.
inline void warnTextLine(Compilation& compilation, std::string_view asRead,
                         const OpenBlock& block, Openers openers) {
  // Most text lines begin with a capital and a small letter: no blank in
  // front and no opener, which is all in upper case.
  if (asRead.size() >= 2 && asRead[0] >= 'A' && asRead[0] <= 'Z' && asRead[1] >= 'a' &&
      asRead[1] <= 'z')
    return;
  warnOddTextLine(compilation, asRead, block, openers);
}

// What a number of a line stands for. A quantity (points, a weight, a
// threshold, a plain token argument) may be negative, and 32768 to 65535 is
// how a negative one is written; a number that names something (a room, a
// noun, a message, a flag, a block's own number) is never negative.
enum class NumberMeaning : std::uint8_t { Name, Quantity };

// warnWrappedNumber for a number that does not fit 16 bits as written.
void warnUnfitNumber(Compilation& compilation, std::string_view line, std::int16_t taken,
                     NumberFit fit, NumberMeaning meaning);

// The number of the line is not the one written: one above 65535 wherever it
// stands, one above 32767 where it names something. Says what was taken
// instead. Every number read comes here, and nearly all fit: inline.
inline void warnWrappedNumber(Compilation& compilation, std::string_view line, std::int16_t taken,
                              NumberFit fit, NumberMeaning meaning) {
  if (fit != NumberFit::Fits) warnUnfitNumber(compilation, line, taken, fit, meaning);
}

}  // namespace zorq
