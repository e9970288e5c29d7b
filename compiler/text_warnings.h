// Warnings about text the compiler cuts to a length limit, and about text
// the game player's 8-bit character set shows otherwise than written (UTF-8).
#pragma once

#include <cstddef>
#include <string_view>

#include "common/line_reader.h"
#include "compiler/compilation.h"

namespace zorq {

// A text cut to its limit on the current line: what it is ("name"), the
// limit, the text kept and the text lost. Says so too when the cut splits a
// UTF-8 character.
void warnCut(Compilation& compilation, std::string_view what, std::size_t limit,
             std::string_view kept, std::string_view lost);

// warnIfLineCut for a line that was cut.
void warnLineCut(Compilation& compilation, const LineReader& source, std::string_view kept);

// The line just read was longer than a source line may be, and the cut lost
// more than a comment after a ";". Asked for every line, so inline.
inline void warnIfLineCut(Compilation& compilation, const LineReader& source,
                          std::string_view kept) {
  if (source.lastLineCut()) warnLineCut(compilation, source, kept);
}

// The text holds UTF-8 characters: one warning for the line, naming the first.
void warnIfUtf8(Compilation& compilation, std::string_view text);

// True when a byte of the text is 128 or above.
bool hasHighByte(std::string_view text);

// checkGameText's warnings, for a text that is cut or holds a high byte.
void warnGameText(Compilation& compilation, std::string_view what, std::size_t limit,
                  std::string_view text, std::string_view lostByReader);

// A text of the game: warns when it is longer than its limit (with what the
// reader lost beyond the line) and when it holds UTF-8. Every text line comes
// here, and nearly every one is whole and plain: one test of its bytes, inline,
// settles it.
inline void checkGameText(Compilation& compilation, std::string_view what, std::size_t limit,
                          std::string_view text, std::string_view lostByReader = {}) {
  if (text.size() <= limit && lostByReader.empty() && !hasHighByte(text)) return;
  warnGameText(compilation, what, limit, text, lostByReader);
}

// A word list stored in a record of 80 characters.
void checkListLength(Compilation& compilation, std::string_view what, std::string_view list);

}  // namespace zorq
