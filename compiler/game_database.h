// The compiler's model of one game: the BIG edition's tables with every
// record allocated, and the rules that run once the data source is read.
#pragma once

#include <cstdint>

#include "common/game_data.h"

namespace zorq {

struct GameDatabase : GameData {
  GameDatabase() : GameData(BIG_EDITION) {}
};

// The fields that nouns and creatures share, for code that holds a thing
// number (300..699) without knowing its kind.
struct ThingView {
  const Str22& name;
  const Str22& adjective;
  bool useSynonyms;
  const Str80& synonyms;
  std::int16_t location;
};

ThingView thingRecord(const GameDatabase& game, int number);

// Adds amount to the count belonging to a location (carried, worn, a
// defined room, noun or creature); other locations are not counted.
void addToContents(GameDatabase& game, std::int16_t location, int amount);
// Recounts the direct contents of every location from the nouns' locations.
void countContents(GameDatabase& game);
// A resurrection room left at 2 follows a starting room other than 2.
void applyResurrectionRule(GameDatabase& game);

}  // namespace zorq
