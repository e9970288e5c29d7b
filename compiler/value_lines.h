// The source line that last wrote each value the post-parse checks test, so
// that their reports name the line where the author can mend it. 0 means the
// value was never written.
#pragma once

#include <array>

#include "common/edition.h"
#include "common/records.h"

namespace zorq {

// A room's checked values: its exits in order, then these.
inline constexpr int ROOM_SPECIAL_EXIT = EXIT_COUNT;
inline constexpr int ROOM_KEY = EXIT_COUNT + 1;
inline constexpr int ROOM_LIGHT = EXIT_COUNT + 2;
inline constexpr int ROOM_CHECKED_VALUES = EXIT_COUNT + 3;

inline constexpr int NOUN_LOCATION = 0;
inline constexpr int NOUN_KEY = 1;

struct ValueLines {
  int startingRoom = 0;
  int resurrectionRoom = 0;
  int treasureRoom = 0;
  std::array<std::array<int, ROOM_CHECKED_VALUES>, BIG_EDITION.maxRoom + 1> rooms{};
  std::array<std::array<int, 2>, BIG_EDITION.maxNoun - BIG_EDITION.firstNoun + 1> nouns{};
  std::array<int, BIG_EDITION.maxCreature - BIG_EDITION.firstCreature + 1> creatures{};
  // The header line of every room, noun and creature block: 0 for a number
  // that no block defines.
  std::array<int, BIG_EDITION.maxCreature + 1> headers{};

  std::array<int, ROOM_CHECKED_VALUES>& room(int n) { return rooms[n]; }
  std::array<int, 2>& noun(int n) { return nouns[n - BIG_EDITION.firstNoun]; }
  int& creature(int n) { return creatures[n - BIG_EDITION.firstCreature]; }
  bool defines(int n) const { return n >= 0 && n <= BIG_EDITION.maxCreature && headers[n] > 0; }
};

}  // namespace zorq
