// Warnings about the arguments of a token line: a number outside the range
// of what the argument stands for, or naming a room, noun, creature, message
// or question the game does not define.
#pragma once

#include <cstdint>
#include <span>

#include "compiler/compilation.h"

namespace zorq {

// Called once the .MSG and .DAT files are read, for the token on the current
// line and the arguments stored for it.
void checkTokenArguments(Compilation& compilation, int code,
                         std::span<const std::int16_t> arguments);

}  // namespace zorq
