// Shows the disk-space estimate, writes .DA1 to .DA5 and publishes them with
// the string file, listing the game's files.
#pragma once

#include <string>

#include "compiler/compilation.h"

namespace zorq {

// The space the final files need, in K bytes.
double estimateDiskSpace(const GameDatabase& game);

// The free bytes of the drive holding the game.
double diskFreeBytes(FileSystem& files);

// A real number as the nearest whole number (halves away from zero),
// right-aligned in 5 columns or as wide as it needs.
std::string wholeNumberField(double value);

void writeFinalFiles(Compilation& compilation);

}  // namespace zorq
