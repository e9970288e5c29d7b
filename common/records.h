// The room, noun, creature and meta-command records and their exact on-disk
// byte images (.DA2, .DA3, .DA4, .DA5). Both editions use the same images.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "common/fixed_string.h"

namespace zorq {

// Must equal the sum of the field widths in the matching walk. For a room: strings 31 + 23 + 81 =
// 135, twelve exits 24, the remaining fields 15, together 174.
inline constexpr std::size_t ROOM_RECORD_SIZE = 174;
inline constexpr std::size_t NOUN_RECORD_SIZE = 268;
inline constexpr std::size_t CREATURE_RECORD_SIZE = 228;
inline constexpr std::size_t COMMAND_RECORD_SIZE = 131;

inline constexpr int EXIT_COUNT = 12;
// Sizes both the array and its part of the image: 30 words of 2 bytes fill offsets 71 to 130 of
// the 131-byte command.
inline constexpr int COMMAND_WORDS = 30;
// Filler for word slots without a value. Zero is not the filler, so a zeroed array is not an empty
// command.
inline constexpr std::int16_t EMPTY_WORD = 169;

// The defaults matter on disk: a room number without a definition is written with exactly these
// values.
struct RoomRecord {
  Str30 name{"none"};
  Str22 roomVerb{"none"};
  Str80 roomSynonyms{"none"};
  // exits[0] is exit 1 (north) ... exits[11] is exit 12 (exit).
  std::array<std::int16_t, EXIT_COUNT> exits{};
  std::int16_t specialExit = 0;
  // Kept as a raw byte so that its value is preserved when a record is read and written again.
  std::uint8_t reservedFlag = 0;
  std::int16_t key = 0;
  bool lockedDoor = false;
  std::int16_t contentsCount = 0;
  std::int16_t points = 0;
  std::int16_t light = 0;
  bool gameEnd = false;
  bool gameWon = false;
  bool playerDead = false;

  // Compares all fields, reserved ones included, so a round-trip check also notices a lost
  // reserved value.
  bool operator==(const RoomRecord&) const = default;
};

// A default noun is not all zeros: name and position are "none", weight and size are 1, and
// movable is true. The other strings start empty.
struct NounRecord {
  Str22 name{"none"};
  Str80 shortDescription;
  Str22 adjective;
  bool plural = false;
  Str22 position{"none"};
  std::uint8_t reservedFlag = 0;
  std::int16_t reservedWord = 0;
  bool useSynonyms = false;
  Str80 synonyms;
  std::int16_t location = 0;
  std::int16_t weight = 1;
  std::int16_t size = 1;
  std::int16_t key = 0;
  bool pushable = false;
  bool pullable = false;
  bool turnable = false;
  bool playable = false;
  bool readable = false;
  bool isOn = false;
  bool closable = false;
  bool isOpen = false;
  bool lockable = false;
  bool isLocked = false;
  bool edible = false;
  bool wearable = false;
  bool drinkable = false;
  bool poisonous = false;
  bool movable = true;
  bool isLight = false;
  bool isGun = false;
  std::int16_t numShots = 0;
  std::int16_t points = 0;
  std::int16_t contentsCount = 0;
  bool gameWin = false;

  bool operator==(const NounRecord&) const = default;
};

struct CreatureRecord {
  Str22 name{"none"};
  Str80 shortDescription;
  Str22 adjective;
  bool useSynonyms = false;
  Str80 synonyms;
  bool groupMember = false;
  std::int16_t location = 0;
  std::int16_t weapon = 0;
  bool hostile = false;
  std::int16_t points = 0;
  std::int16_t contentsCount = 0;
  std::int16_t reservedWord1 = 0;
  std::int16_t threshold = 3;
  // Stored as the bytes FF FF, the two's complement form of -1.
  std::int16_t timeThreshold = -1;
  std::int16_t reservedWord2 = 0;
  std::uint8_t gender = 0;

  bool operator==(const CreatureRecord&) const = default;
};

struct CommandRecord {
  std::int16_t verbCode = 0;
  Str22 verb;
  Str22 noun;
  Str22 object;
  // words[0] is word 1 ... words[29] is word 30.
  std::array<std::int16_t, COMMAND_WORDS> words = initialWords();

  // Value-initialising the array would leave zeros, so each slot is filled explicitly.
  static constexpr std::array<std::int16_t, COMMAND_WORDS> initialWords() {
    std::array<std::int16_t, COMMAND_WORDS> w{};
    w.fill(EMPTY_WORD);
    return w;
  }

  bool operator==(const CommandRecord&) const = default;
};

using RoomImage = std::array<std::uint8_t, ROOM_RECORD_SIZE>;
using NounImage = std::array<std::uint8_t, NOUN_RECORD_SIZE>;
using CreatureImage = std::array<std::uint8_t, CREATURE_RECORD_SIZE>;
using CommandImage = std::array<std::uint8_t, COMMAND_RECORD_SIZE>;

RoomImage encodeRoom(const RoomRecord& room);
NounImage encodeNoun(const NounRecord& noun);
CreatureImage encodeCreature(const CreatureRecord& creature);
CommandImage encodeCommand(const CommandRecord& command);

// Reverses encodeRoom: decoding an encoded record gives an equal one. Foreign bytes may not come
// back identical, since flags are normalised and overlong string lengths are cut to the capacity.
RoomRecord decodeRoom(std::span<const std::uint8_t, ROOM_RECORD_SIZE> image);
NounRecord decodeNoun(std::span<const std::uint8_t, NOUN_RECORD_SIZE> image);
CreatureRecord decodeCreature(std::span<const std::uint8_t, CREATURE_RECORD_SIZE> image);
CommandRecord decodeCommand(std::span<const std::uint8_t, COMMAND_RECORD_SIZE> image);

}  // namespace zorq
