// The .DAT language: the statement loop, global settings, questions and
// answers, verb synonyms and description blocks; rooms, nouns and creatures
// are read by their own block readers, which share the pieces below.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/data_keywords.h"
#include "common/keyword_search.h"
#include "common/line_reader.h"
#include "common/text_utilities.h"
#include "compiler/compilation.h"
#include "compiler/line_warnings.h"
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

// One keyword line of a room, noun or creature block. Every view holds
// while the line is handed on.
struct KeywordLine {
  std::string_view asRead;
  std::string_view line;     // trimmed and upper-cased
  std::string_view keyword;  // the first word of line
  std::int16_t number;       // the number in line
  NumberFit numberFit;       // how the number written fits 16 bits
};

// What a block made of a keyword line.
enum class LineUse {
  Ignored,     // no keyword of the block: a comment, or a slip
  Used,
  UsedNumber,    // the keyword took the line's number, which names something
  UsedQuantity,  // the keyword took the line's number as a quantity
};

struct KeywordBlock;

// Applies a keyword line to the block's record.
using ApplyKeyword = LineUse (*)(Compilation& compilation, const KeywordBlock& block,
                                 const KeywordLine& line);

// A room, noun or creature block while its lines are read.
struct KeywordBlock {
  OpenBlock open;  // endWord is the word that ends it
  std::span<const std::string_view> keywords;
  std::int16_t number;  // of the room, noun or creature
  ApplyKeyword apply;
};

// The first row of a block's keywords that the line's first word (or, for a
// row matched by the whole line, the line) is, as findKeyword gives it,
// looked for among the rows that begin as the word or the line does.
template <typename Record, std::size_t N>
const PropertyKeyword<Record>* findLineKeyword(const std::array<PropertyKeyword<Record>, N>& rows,
                                               const FirstLetters<N>& letters,
                                               const KeywordLine& k) {
  return firstMatch(rows, letters.startingLike(k.keyword) | letters.startingLike(k.line),
                    [&](const PropertyKeyword<Record>& row) {
                      return sameWord(row.match == Match::WholeLine ? k.line : k.keyword, row.keyword);
                    });
}

template <typename Record, std::size_t N>
consteval FirstLetters<N> keywordLetters(const std::array<PropertyKeyword<Record>, N>& rows) {
  return firstLetters(rows, [](const PropertyKeyword<Record>& row) { return row.keyword; });
}

// Hands every keyword line of a block to its apply, up to the line whose
// first word is the block's end word. Returns that line trimmed and
// upper-cased, or "" when the file ended first, which is reported with the
// block's opening line and its line number. Warns about the lines apply
// ignores and the numbers it takes that are not the ones written.
std::string readKeywordLines(Compilation& compilation, LineReader& source,
                             const KeywordBlock& block);

}  // namespace zorq
