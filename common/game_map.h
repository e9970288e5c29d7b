// The map of a game in Graphviz's language: rooms with their exits, special
// exits, locked doors and their keys, dark rooms and their lights, the start
// and resurrection rooms, and the rooms the start room cannot reach. A large
// game is split into areas of consecutive room numbers.
#pragma once

#include <string>
#include <vector>

#include "common/game_data.h"

namespace zorq {

// Rooms first .. last.
struct MapArea {
  int first = FIRST_ROOM;
  int last = FIRST_ROOM;
  bool operator==(const MapArea&) const = default;
};

// A game of up to MAP_AREA_ROOMS + MAP_AREA_ROOMS / 5 rooms is one area;
// a larger one is cut into areas of MAP_AREA_ROOMS rooms.
inline constexpr int MAP_AREA_ROOMS = 50;
std::vector<MapArea> mapAreas(const GameData& game);

// Which rooms 2 .. maxRoom the player can get to: from the start room, the
// resurrection room and every room a command sends the player to, through
// exits and special exits. Indexed by room number.
std::vector<bool> reachableRooms(const GameData& game, const std::vector<int>& commandTargets);

// The words of the exits as the data language writes them, exit 1 (north)
// to exit 12 (exit), and their short forms for map labels.
std::string_view exitWord(int exit);
std::string_view exitLabel(int exit);

struct MapInput {
  const GameData& game;
  std::vector<bool> reachable;  // by room number, as reachableRooms gives it
  // What a room's link points into: "" for the page itself, or the page's
  // file name for a map drawn on its own.
  std::string linkBase;
};

// The whole map as one graph, each area a cluster when there are several.
std::string mapDot(const MapInput& map);

// The rooms of one area; exits that leave it end at small nodes naming the
// room they lead to. Every element gets an id that begins with idPrefix, so
// the drawings of several areas can stand in one page.
std::string areaDot(const MapInput& map, const MapArea& area, std::string_view idPrefix);

// A text as a DOT string's content: quotes and backslashes escaped, control
// characters as blanks. Bytes from 128 up are taken as code page 437.
std::string dotEscaped(std::string_view text);

}  // namespace zorq
