// A room block of the .DAT language: the name line, then keyword lines for
// exits, flags and the room's own verb synonyms, up to END_ROOM.
#pragma once

#include <string>
#include <string_view>

#include "common/line_reader.h"
#include "compiler/compilation.h"

namespace zorq {

// Reads the block after its header line (trimmed and upper-cased; rawHeader
// as read). Returns the closing line trimmed and upper-cased, or "" when the
// file ended first. A number outside the rooms stops the run.
std::string readRoomBlock(Compilation& compilation, LineReader& source,
                          std::string_view headerLine, std::string_view rawHeader);

}  // namespace zorq
