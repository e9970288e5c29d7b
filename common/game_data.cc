#include "common/game_data.h"

namespace zorq {

// Every record starts as a copy of one made once: copying an image is far
// cheaper than forming each record's "none" names anew.
GameData::GameData(const Edition& e)
    : edition(e),
      firstCommand(e.verbCodes, NO_FIRST_COMMAND),
      lastCommand(e.verbCodes, NO_LAST_COMMAND),
      rooms_(e.maxRoom - FIRST_ROOM + 1, RoomRecord{}),
      nouns_(e.maxNoun - e.firstNoun + 1, NounRecord{}),
      creatures_(e.maxCreature - e.firstCreature + 1, CreatureRecord{}),
      commands_(e.maxCommands, CommandRecord{}),
      roomDescr_(e.maxRoom - FIRST_ROOM + 1),
      nounDescr_(e.maxNoun - e.firstNoun + 1),
      creatureDescr_(e.maxCreature - e.firstCreature + 1),
      messageDescr_(e.maxMessage) {
  questions.fill(Str80("NONE"));
  answers.fill(Str80("NONE"));
  verbSynonyms.fill(Str80("none"));
}

}  // namespace zorq
