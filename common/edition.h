// The number ranges and table lengths of an edition. The BIG edition is what
// the compiler writes; the normal edition is what the converter reads.
#pragma once

#include <cstdint>

namespace zorq {

struct Edition {
  std::int16_t maxRoom;        // rooms 2 .. maxRoom
  std::int16_t firstNoun;      // nouns firstNoun .. maxNoun
  std::int16_t maxNoun;
  std::int16_t firstCreature;  // creatures firstCreature .. maxCreature
  std::int16_t maxCreature;
  std::int16_t maxMessage;     // messages 1 .. maxMessage
  std::int16_t maxCommands;    // meta-commands 1 .. maxCommands
  std::int16_t verbCodes;      // verb index entries 0 .. verbCodes - 1

  bool operator==(const Edition&) const = default;
};

inline constexpr Edition BIG_EDITION{299, 300, 499, 500, 699, 600, 900, 700};
inline constexpr Edition NORMAL_EDITION{199, 200, 299, 300, 399, 250, 400, 400};

inline constexpr std::int16_t FIRST_ROOM = 2;
inline constexpr std::int16_t LOC_NOWHERE = 0;
inline constexpr std::int16_t LOC_CARRIED = 1;
inline constexpr std::int16_t LOC_WORN = 1000;
inline constexpr std::int16_t MAX_QUESTION = 25;
inline constexpr std::int16_t NO_TREASURE_ROOM = 3000;

}  // namespace zorq
