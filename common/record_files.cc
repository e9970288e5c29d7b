#include "common/record_files.h"

namespace zorq {

void writeRoomRecords(const GameData& game, OutputWriter& out) {
  for (int r = FIRST_ROOM; r <= game.maxRoom; ++r) out.writeBytes(encodeRoom(game.room(r)));
}

void writeNounRecords(const GameData& game, OutputWriter& out) {
  for (int n = game.edition.firstNoun; n <= game.maxNoun; ++n)
    out.writeBytes(encodeNoun(game.noun(n)));
}

void writeCreatureRecords(const GameData& game, OutputWriter& out) {
  for (int c = game.edition.firstCreature; c <= game.maxCreature; ++c)
    out.writeBytes(encodeCreature(game.creature(c)));
}

void writeCommandRecords(const GameData& game, OutputWriter& out) {
  for (int i = 1; i <= game.commandCount; ++i) out.writeBytes(encodeCommand(game.command(i)));
}

}  // namespace zorq
