// Creates the string file with its header record, then reads the .MSG file (when present) into it and into the message pointers.
#pragma once

#include "compiler/compilation.h"

namespace zorq {

void createStringFile(Compilation& compilation);
void readMessages(Compilation& compilation);

}  // namespace zorq
