// The description store: the string file's records and the rule by which
// every description block is read into it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/description_kinds.h"
#include "common/game_data.h"
#include "common/line_reader.h"
#include "common/text_utilities.h"
#include "compiler/compilation.h"
#include "compiler/line_warnings.h"

namespace zorq {

// Creates the string file (published with the final files) and writes
// record 0, the plain header.
void createStringFile(Compilation& compilation);

// Pads a description line to 79 characters, scrambles it and appends it.
void appendDescriptionLine(Compilation& compilation, std::string_view line);

// Appends the plain closing record; called when the data source ends.
void closeStringFile(Compilation& compilation);

// Reads a description block after its keyword line: checks the number of the
// keyword line against the kind's owner, points the entry at the next record
// and stores every line up to the end line. Returns the end line as read
// (empty when the file ended first, which is reported), which holds until
// the next line is read.
std::string_view readDescriptionBlock(Compilation& compilation, LineReader& source,
                                      std::string_view keywordLine, DescriptionKind kind);
// The same, given the keyword line trimmed and upper-cased too, as the data
// source's reader holds it: the number is read from there.
std::string_view readDescriptionBlock(Compilation& compilation, LineReader& source,
                                      std::string_view keywordLine, const LineText& upper,
                                      DescriptionKind kind);

// The same for the introduction, which has no number.
std::string_view readIntroduction(Compilation& compilation, LineReader& source,
                                  std::string_view keywordLine);

// Stores the lines of a block up to its end line; entry, unless null, is
// pointed at the first of them and counts them. Returns the end line (which
// holds until the next line is read), or "" when the file ended first, which
// is reported with the opening line. Warns about text lines that look like
// the openers of other blocks of the file.
std::string_view readBlockLines(Compilation& compilation, LineReader& source, DescrPtr* entry,
                                std::string_view openingLine, Openers openers);

}  // namespace zorq
