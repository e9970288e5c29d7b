// The record files of a game in its final form: .DA2 rooms, .DA3 nouns,
// .DA4 creatures and .DA5 meta-commands, for either edition.
#pragma once

#include "common/game_data.h"
#include "common/line_reader.h"

namespace zorq {

// Rooms 2 .. maxRoom.
void writeRoomRecords(const GameData& game, OutputWriter& out);
// Nouns from the edition's first noun to maxNoun.
void writeNounRecords(const GameData& game, OutputWriter& out);
// Creatures from the edition's first creature to maxCreature.
void writeCreatureRecords(const GameData& game, OutputWriter& out);
// Commands 1 .. commandCount.
void writeCommandRecords(const GameData& game, OutputWriter& out);

}  // namespace zorq
