// The tokens of a compiled meta-command record, as a reader of the record
// takes them: from word 1 up to the first code position holding 169 or the
// end of the 30 words.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/records.h"

namespace zorq {

struct CommandToken {
  int code = 0;                             // 0..171
  int word = 1;                             // the word holding the code, 1..30
  int argumentCount = 0;                    // 0, 1 or 2
  std::array<std::int16_t, 2> arguments{};  // words beyond word 30 read as 0
};

// The tokens of a record; a word that holds no token code (outside 0..171)
// ends the list as 169 does.
std::vector<CommandToken> commandTokens(const CommandRecord& command);

}  // namespace zorq
