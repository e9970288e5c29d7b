// The source line of one condition or action token of a compiled
// meta-command: its mixed-case name, its arguments (renumbered where the token
// table says so) and a comment that says what it tests or does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "converter/conversion.h"

namespace zorq {

// What a token line is made of besides its fixed pieces.
struct TokenArgs {
  Conversion& conversion;
  std::int16_t a = 0;
  std::int16_t b = 0;
  std::string negation;      // "NOT " after a NOT, else empty
  std::string headerNoun;    // the noun as written in the header line
  std::string headerObject;  // the object part as written in the header line
};

// The line of a token code, or nullopt when the converter has none for it
// (RELOCATEALL, the connectives, the redirect and the end mark, 172..255).
std::optional<std::string> tokenLine(int code, const TokenArgs& t);
// The same appended to `line`; false, with nothing appended, when there is none.
bool appendTokenLine(std::string& line, int code, const TokenArgs& t);

// Marks the flags, counters and variables among the token's arguments as used.
void markUses(UseMarks& marks, int code, const TokenArgs& t);

}  // namespace zorq
