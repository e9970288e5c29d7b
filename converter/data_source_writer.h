// The .DAB file: a normal-edition game's rooms, nouns, creatures, settings,
// questions, verb synonyms and introduction as data source for the BIG
// compiler, renumbered into the BIG ranges and commented with names.
#pragma once

#include <cstdint>

#include "common/output_writer.h"
#include "converter/conversion.h"

namespace zorq {

void writeDataSource(Conversion& conversion);

// Each takes a normal-edition number.
void writeRoomBlock(Conversion& conversion, OutputWriter& out, std::int16_t room);
void writeNounBlock(Conversion& conversion, OutputWriter& out, std::int16_t noun);
void writeCreatureBlock(Conversion& conversion, OutputWriter& out, std::int16_t creature);
// Every noun at the location, each followed directly by its own contents.
void writeContents(Conversion& conversion, OutputWriter& out, std::int16_t location);
// Every creature at the location.
void writeCreaturesAt(Conversion& conversion, OutputWriter& out, std::int16_t location);

}  // namespace zorq
