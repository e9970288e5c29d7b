// One game in its final form: global settings, questions, verb synonym lists,
// description pointers, and the room, noun, creature and meta-command
// records. The compiler fills it (BIG edition) and the converter reads it
// (normal edition); every table covers its edition's whole range.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/edition.h"
#include "common/fixed_string.h"
#include "common/records.h"
#include "common/verb_table.h"

namespace zorq {

// A description in the string file: records first .. first + count - 1.
// A first below 1 means no description.
struct DescrPtr {
  std::int16_t first = -1;
  std::int16_t count = 0;
  bool operator==(const DescrPtr&) const = default;
};

inline constexpr std::int16_t NO_FIRST_COMMAND = 910;
inline constexpr std::int16_t NO_LAST_COMMAND = -1;

// The description tables of one noun.
struct NounDescriptions {
  DescrPtr noun, push, pull, text, turn, play;
};

// The description tables of one room.
struct RoomDescriptions {
  DescrPtr room, help, special;
};

struct GameData {
  explicit GameData(const Edition& edition);

  Edition edition;

  std::int16_t startingRoom = 2;
  std::int16_t treasureRoom = NO_TREASURE_ROOM;
  std::int16_t resurrectionRoom = 2;
  std::int16_t maxLives = 3;
  std::int16_t maximumScore = 0;
  std::int16_t maxRoom = 0;
  std::int16_t maxNoun = 0;
  std::int16_t maxCreature = 0;
  std::int16_t commandCount = 0;
  std::int16_t carriedCount = 0;
  std::int16_t wornCount = 0;
  DescrPtr introDescr{0, 0};

  // Index 1..25; "NONE" when not given.
  std::array<Str80, MAX_QUESTION + 1> questions;
  std::array<Str80, MAX_QUESTION + 1> answers;
  // One list per verb index; "none" when the verb has no synonyms.
  std::array<Str80, VERB_COUNT> verbSynonyms;

  bool commandsPresent = false;
  // Indexed by verb code 0 .. edition.verbCodes - 1.
  std::vector<std::int16_t> firstCommand;
  std::vector<std::int16_t> lastCommand;

  // Element access by entity number within the edition's ranges.
  RoomRecord& room(int n) { return rooms_[n - FIRST_ROOM]; }
  const RoomRecord& room(int n) const { return rooms_[n - FIRST_ROOM]; }
  NounRecord& noun(int n) { return nouns_[n - edition.firstNoun]; }
  const NounRecord& noun(int n) const { return nouns_[n - edition.firstNoun]; }
  CreatureRecord& creature(int n) { return creatures_[n - edition.firstCreature]; }
  const CreatureRecord& creature(int n) const { return creatures_[n - edition.firstCreature]; }
  // Commands are numbered 1 .. edition.maxCommands.
  CommandRecord& command(int n) { return commands_[n - 1]; }
  const CommandRecord& command(int n) const { return commands_[n - 1]; }
  RoomDescriptions& roomDescr(int n) { return roomDescr_[n - FIRST_ROOM]; }
  const RoomDescriptions& roomDescr(int n) const { return roomDescr_[n - FIRST_ROOM]; }
  NounDescriptions& nounDescr(int n) { return nounDescr_[n - edition.firstNoun]; }
  const NounDescriptions& nounDescr(int n) const { return nounDescr_[n - edition.firstNoun]; }
  DescrPtr& creatureDescr(int n) { return creatureDescr_[n - edition.firstCreature]; }
  const DescrPtr& creatureDescr(int n) const { return creatureDescr_[n - edition.firstCreature]; }
  // Messages are numbered 1 .. edition.maxMessage.
  DescrPtr& messageDescr(int n) { return messageDescr_[n - 1]; }
  const DescrPtr& messageDescr(int n) const { return messageDescr_[n - 1]; }

  bool isRoomNumber(int n) const { return n >= FIRST_ROOM && n <= edition.maxRoom; }
  bool isNounNumber(int n) const { return n >= edition.firstNoun && n <= edition.maxNoun; }
  bool isCreatureNumber(int n) const {
    return n >= edition.firstCreature && n <= edition.maxCreature;
  }
  bool isMessageNumber(int n) const { return n >= 1 && n <= edition.maxMessage; }

 private:
  std::vector<RoomRecord> rooms_;
  std::vector<NounRecord> nouns_;
  std::vector<CreatureRecord> creatures_;
  std::vector<CommandRecord> commands_;
  std::vector<RoomDescriptions> roomDescr_;
  std::vector<NounDescriptions> nounDescr_;
  std::vector<DescrPtr> creatureDescr_;
  std::vector<DescrPtr> messageDescr_;
};

}  // namespace zorq
