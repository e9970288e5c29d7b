/*
 * Writes a game's records as bare images in ascending number order, with no header or count, so a
 * record's place follows from its number. Room 10, for example, starts at (10 - 2) * 174 = 1392.
 * Numbers without a definition must still be written, or later records would shift.
 */
#include "common/record_files.h"

#include "common/da1_writer.h"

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

void writeFinalGameFiles(const GameData& game, FileSystem& files, Screen& screen,
                         const std::string& gameName) {
  auto write = [&](const char* extension, auto writeContent) {
    OutputWriter out(files, screen, gameName + extension);
    writeContent(game, out);
    out.commit();
  };
  write(".DA1", writeDa1);
  write(".DA2", writeRoomRecords);
  write(".DA3", writeNounRecords);
  if (game.maxCreature > 0) write(".DA4", writeCreatureRecords);
  // Tests the flag, not the count: a set flag with commandCount 0 still gives an empty .DA5.
  if (game.commandsPresent) write(".DA5", writeCommandRecords);
}

}  // namespace zorq
