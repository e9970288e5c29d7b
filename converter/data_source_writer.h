// The .DAB file: a normal-edition game's rooms, nouns, creatures, settings,
// questions, verb synonyms and introduction as data source for the BIG
// compiler, renumbered into the BIG ranges and commented with names.
#pragma once

#include <cstdint>
#include <vector>

#include "common/output_writer.h"
#include "converter/conversion.h"

namespace zorq {

void writeDataSource(Conversion& conversion);

// One .DAB file being written: the game it reads, the file, and the nouns
// and creatures written so far.
struct DataSourceWriter {
  DataSourceWriter(Conversion& conversion, OutputWriter& out);
  Conversion& conversion;
  const NormalGame& game;
  OutputWriter& out;
  // By noun or creature number, from the edition's first noun.
  std::vector<bool> written;
  bool isWritten(int n) const { return written[n - game.edition.firstNoun]; }
};

// Each takes a normal-edition number.
void writeRoomBlock(DataSourceWriter& writer, std::int16_t room);
void writeNounBlock(DataSourceWriter& writer, std::int16_t noun);
void writeCreatureBlock(DataSourceWriter& writer, std::int16_t creature);
// Every noun at the location, each followed directly by its own contents.
void writeContents(DataSourceWriter& writer, std::int16_t location);
// Every creature at the location.
void writeCreaturesAt(DataSourceWriter& writer, std::int16_t location);

}  // namespace zorq
