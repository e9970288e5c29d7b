// Reads a game compiled by the normal edition: .DA1 to .DA5 into the
// conversion's NormalGame, and opens the string file .D$$. Every file is
// checked before anything is written: a missing, short, malformed or
// out-of-range file stops the run with one "Bad game file " line.
#pragma once

#include <string_view>

#include "converter/conversion.h"

namespace zorq {

void readNormalGame(Conversion& conversion);

// Writes "Bad game file " + name + ": " + what is wrong, and stops the run.
// The report names the line of the file when line is not 0.
[[noreturn]] void reportBadGameFile(Conversion& conversion, std::string_view name,
                                    std::string_view what, int line = 0);

}  // namespace zorq
