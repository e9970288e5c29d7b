// Numbers of the normal edition in the BIG numbering, and the names the
// comments of the written source give them.
#pragma once

#include <cstdint>
#include <string>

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

}  // namespace zorq
