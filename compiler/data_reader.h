// Reads the .DAT file into the game database, closes the string file's record list, applies the resurrection rule and counts contents.
#pragma once

#include "compiler/compilation.h"

namespace zorq {

void readDataFile(Compilation& compilation);

}  // namespace zorq
