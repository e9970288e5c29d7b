// The twelve directions of a room's exits, in the order of its exits array:
// exit k (1..12) is DIRECTIONS[k - 1]. The keyword of an exit line is the
// name or the short name.
#pragma once

#include <array>
#include <string_view>

#include "common/records.h"

namespace zorq {

struct Direction {
  std::string_view name;
  std::string_view shortName;
  int opposite;  // the exit (1..12) that leads back
};

inline constexpr std::array<Direction, EXIT_COUNT> DIRECTIONS = {{
    {"NORTH", "N", 2},
    {"SOUTH", "S", 1},
    {"EAST", "E", 4},
    {"WEST", "W", 3},
    {"NORTHEAST", "NE", 8},
    {"NORTHWEST", "NW", 7},
    {"SOUTHEAST", "SE", 6},
    {"SOUTHWEST", "SW", 5},
    {"UP", "U", 10},
    {"DOWN", "D", 9},
    {"ENTER", "ENTER", 12},
    {"EXIT", "EXIT", 11},
}};

// The name the converter's meta-command comments give passage x of
// CHANGEPASSAGEWAY: the direction of the way back, the opposite of exit x,
// as the player who comes through it would name it. So passage 1, the north
// exit, is "SOUTH" and passage 3, the east exit, is "WEST". A number that is
// no exit is "NORTH".
constexpr std::string_view passageName(int x) {
  if (x < 1 || x > EXIT_COUNT) return "NORTH";
  return DIRECTIONS[DIRECTIONS[x - 1].opposite - 1].name;
}

}  // namespace zorq
