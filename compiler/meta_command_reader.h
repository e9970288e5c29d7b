// Reads the .CMD file (when present) into command records and builds the verb index.
#pragma once

#include "compiler/compilation.h"

namespace zorq {

void readMetaCommands(Compilation& compilation);

}  // namespace zorq
