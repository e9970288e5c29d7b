// A noun block of the .DAT language: the name, adjective and short
// description lines, then keyword lines for the noun's properties, up to
// END_NOUN. Creature blocks share the fixed lines and the synonym rule.
#pragma once

#include <string>
#include <span>
#include <string_view>

#include "common/fixed_string.h"
#include "common/line_reader.h"
#include "compiler/compilation.h"

namespace zorq {

// Reads the block after its header line (trimmed and upper-cased; rawHeader
// as read). Returns the closing line trimmed and upper-cased, or "" when the
// file ended first. A number outside the nouns stops the run.
std::string readNounBlock(Compilation& compilation, LineReader& source,
                          std::string_view headerLine, std::string_view rawHeader);

// The fields of a noun or creature that its fixed lines and synonym lines set.
struct ThingText {
  Str22& name;
  Str22& adjective;
  Str80& shortDescription;
  Str80& synonyms;
  bool& useSynonyms;
};

// The name line (which also starts the synonym list), the adjective line and
// the short description line, in this order, whatever they hold. Warns about
// cuts, UTF-8, and a fixed line that is a keyword of the block (keywords):
// a fixed line left out.
void readFixedLines(Compilation& compilation, LineReader& source, const ThingText& thing,
                    std::span<const std::string_view> keywords);

// Adds the words after the keyword of a synonym line to the synonym list and
// switches name matching to the list.
void addSynonyms(Compilation& compilation, const ThingText& thing, std::string_view line);

}  // namespace zorq
