// The .DAT language: the statement loop, global settings, questions and
// answers, verb synonyms and description blocks; rooms, nouns and creatures
// are read by their own block readers, which share the pieces below.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/line_reader.h"
#include "compiler/compilation.h"
#include "compiler/reference_checks.h"

namespace zorq {

// Reads the whole .DAT file into the game database, then closes the string
// file's records, applies the resurrection rule and counts contents.
void readDataFile(Compilation& compilation);

// Writes the report for a word that is not a built-in verb.
void reportInvalidVerb(Compilation& compilation, std::string_view verb);

// The number of a room, noun or creature header: checked against its kind
// with the header as read, then against low .. high, where a number outside
// stops the run. Raises maximum to it.
std::int16_t openBlock(Compilation& compilation, std::string_view headerLine,
                       std::string_view rawHeader, CheckKind kind, std::int16_t low,
                       std::int16_t high, std::int16_t& maximum);

// One keyword line of a room, noun or creature block.
struct KeywordLine {
  std::string_view asRead;  // holds while the line is handed on
  std::string line;     // trimmed and upper-cased
  std::string keyword;  // the first word of line
  std::int16_t number;  // the number in line
};

// Hands every keyword line of a block to apply, up to the line whose first
// word is endWord. Returns that line trimmed and upper-cased, or "" when the
// file ended first, which is reported with the block's opening line and its
// line number.
std::string readKeywordLines(Compilation& compilation, LineReader& source,
                             std::string_view openingLine, int openedAt, std::string_view endWord,
                             const std::function<void(const KeywordLine&)>& apply);

}  // namespace zorq
