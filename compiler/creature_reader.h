// A creature block of the .DAT language: the same fixed lines as a noun
// block, then keyword lines for the creature's behaviour, up to END_CREATURE.
#pragma once

#include <string>
#include <string_view>

#include "common/line_reader.h"
#include "compiler/compilation.h"

namespace zorq {

// Reads the block after its header line (trimmed and upper-cased; rawHeader
// as read). Returns the closing line trimmed and upper-cased, or "" when the
// file ended first. A number outside the creatures stops the run.
std::string readCreatureBlock(Compilation& compilation, LineReader& source,
                              std::string_view headerLine, std::string_view rawHeader);

}  // namespace zorq
