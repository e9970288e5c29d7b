#include "common/record_files.h"

namespace zorq {

void writeRoomFile(const GameData& game, OutputWriter& out) {
  for (int r = FIRST_ROOM; r <= game.maxRoom; ++r) out.writeBytes(encodeRoom(game.room(r)));
}

void writeNounFile(const GameData& game, OutputWriter& out) {
  for (int n = game.edition.firstNoun; n <= game.maxNoun; ++n)
    out.writeBytes(encodeNoun(game.noun(n)));
}

void writeCreatureFile(const GameData& game, OutputWriter& out) {
  for (int c = game.edition.firstCreature; c <= game.maxCreature; ++c)
    out.writeBytes(encodeCreature(game.creature(c)));
}

void writeCommandFile(const GameData& game, OutputWriter& out) {
  for (int i = 1; i <= game.commandCount; ++i) out.writeBytes(encodeCommand(game.command(i)));
}

}  // namespace zorq
