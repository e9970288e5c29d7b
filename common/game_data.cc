#include "common/game_data.h"

namespace zorq {

GameData::GameData(const Edition& e)
    : edition(e),
      firstCommand(e.verbCodes, NO_FIRST_COMMAND),
      lastCommand(e.verbCodes, NO_LAST_COMMAND),
      rooms_(e.maxRoom - FIRST_ROOM + 1),
      nouns_(e.maxNoun - e.firstNoun + 1),
      creatures_(e.maxCreature - e.firstCreature + 1),
      commands_(e.maxCommands),
      roomDescr_(e.maxRoom - FIRST_ROOM + 1),
      nounDescr_(e.maxNoun - e.firstNoun + 1),
      creatureDescr_(e.maxCreature - e.firstCreature + 1),
      messageDescr_(e.maxMessage) {
  questions.fill(Str80("NONE"));
  answers.fill(Str80("NONE"));
  verbSynonyms.fill(Str80("none"));
}

}  // namespace zorq
