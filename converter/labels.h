// Numbers of the normal edition in the BIG numbering, and the names the
// comments of the written source give them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "converter/conversion.h"

namespace zorq {

// Nouns 200..299 move up by 100, creatures (300 and up, but 1000) by 200.
std::int16_t mapNormalNumber(std::int16_t number);

// A number of the game in the BIG numbering: mapped when the game is of the
// normal edition, as it is when the game is a BIG one.
std::int16_t bigNumber(const NormalGame& game, std::int16_t number);

// "Nowhere", "Carrying it", "Wearing it", a thing's adjective and name, a
// room's name, or "Location Error ***"; "none" when the text holds "none".
std::string locationLabel(const NormalGame& game, std::int16_t number);
// The same with "Nowhere", "Player" and "Worn by Player" for 0, 1 and 1000.
std::string ownerLabel(const NormalGame& game, std::int16_t number);

// A label in pieces, views of the game's records and of fixed texts, for a
// line written with it without a string of its own.
struct LabelPieces {
  std::string_view first;
  std::string_view blank;  // between a thing's adjective and name
  std::string_view second;

  std::string text() const;
};

// The pieces of locationLabel's text.
LabelPieces locationLabelPieces(const NormalGame& game, std::int16_t number);

}  // namespace zorq
