// The .DAB file: a normal-edition game's rooms, nouns, creatures, settings,
// questions, verb synonyms and introduction as data source for the BIG
// compiler, renumbered into the BIG ranges and commented with names.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "common/output_writer.h"
#include "converter/conversion.h"
#include "converter/descriptions.h"
#include "converter/labels.h"
#include "converter/text_order.h"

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
  // Location and number of every noun, and of every creature, sorted: the
  // contents of each location are found without going through all of them.
  std::vector<std::pair<std::int16_t, std::int16_t>> nounsByLocation;
  std::vector<std::pair<std::int16_t, std::int16_t>> creaturesByLocation;
  // The lossless form writes the texts in string-file order: a text whose
  // place in the layout comes later than a text stored after it is written
  // before that one instead. nextText is the first one not yet passed.
  std::vector<StoredText> texts;
  // A byte rather than a bit each: one is tested and set for every text.
  std::vector<std::uint8_t> textWritten;
  // The place among texts by kind and number (-1: none), in one table:
  // kind * textNumbers + number.
  std::vector<int> textIndex;
  std::size_t textNumbers = 0;
  int textAt(DescriptionKind kind, std::int16_t number) const;
  std::size_t nextText = 0;
  // The lines of the text being written.
  DescriptionLines description;
  // The label of every noun and creature, by number from the edition's
  // first noun: the comment of their blocks' lines and texts, made once.
  std::vector<LabelPieces> thingLabels;
  const LabelPieces& thingLabel(int n) const {
    return thingLabels[static_cast<std::size_t>(n - game.edition.firstNoun)];
  }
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
