// Shows the disk-space estimate, writes .DA1 to .DA5 and publishes them with the string file, listing the game's files.
#pragma once

#include "compiler/compilation.h"

namespace zorq {

void writeFinalFiles(Compilation& compilation);

}  // namespace zorq
