// The .DA1 header file of a game in its final form, for either edition.
#pragma once

#include <string>
#include <vector>

#include "common/game_data.h"
#include "common/output_writer.h"

namespace zorq {

// Every line of the .DA1 file, in order.
std::vector<std::string> da1Lines(const GameData& game);

void writeDa1(const GameData& game, OutputWriter& out);

}  // namespace zorq
