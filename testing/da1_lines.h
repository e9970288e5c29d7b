// Reads the lines of a .DA1 file back into a game through the layout's walk,
// for the tests and the fuzz oracle. Lenient where the converter is strict:
// a number is what std::strtol makes of its line.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/game_data.h"

namespace zorq::testing {

// The lines of a text file with CR LF line ends; a last line without its
// line end counts too.
std::vector<std::string> crlfLines(std::string_view text);

// Fills the game's .DA1 fields from the lines and returns how many lines the
// walk took, or nullopt when the lines end first or a count lies outside the
// game's edition (the walk then stops at that count).
std::optional<std::size_t> readDa1Lines(std::span<const std::string> lines, GameData& game);

}  // namespace zorq::testing
