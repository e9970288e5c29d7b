// The texts of a game's data source in the order their lines lie in the
// string file: the compiler stores a text's lines when it reads its block,
// so blocks written in this order are stored in the same records again.
#pragma once

#include <cstdint>
#include <vector>

#include "common/description_kinds.h"
#include "common/game_data.h"

namespace zorq {

struct StoredText {
  DescriptionKind kind;
  std::int16_t number;  // as the game numbers it; 0 for the introduction
  DescrPtr descr;
};

// Every text of the data source (the introduction and the descriptions of
// rooms, nouns and creatures, not the messages) with a first record, by
// first record; an empty text before a text that starts at the same record.
std::vector<StoredText> textsInStringOrder(const GameData& game);

}  // namespace zorq
