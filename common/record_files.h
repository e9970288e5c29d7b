// The record files of a game in its final form: .DA2 rooms, .DA3 nouns,
// .DA4 creatures and .DA5 meta-commands, for either edition.
#pragma once

#include <string>

#include "common/file_system.h"
#include "common/game_data.h"
#include "common/output_writer.h"

namespace zorq {

// Rooms 2 .. maxRoom.
void writeRoomRecords(const GameData& game, OutputWriter& out);
// Nouns from the edition's first noun to maxNoun.
void writeNounRecords(const GameData& game, OutputWriter& out);
// Creatures from the edition's first creature to maxCreature.
void writeCreatureRecords(const GameData& game, OutputWriter& out);
// Commands 1 .. commandCount.
void writeCommandRecords(const GameData& game, OutputWriter& out);

// Writes <gameName>.DA1 to .DA5 of a game in its final form, each committed
// when complete: .DA4 only when the game has creatures, .DA5 only when it
// has meta-commands. For building games in tests, fuzzing and the bench.
void writeFinalGameFiles(const GameData& game, FileSystem& files, Screen& screen,
                         const std::string& gameName);

}  // namespace zorq
