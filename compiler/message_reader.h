// The .MSG language: numbered message blocks stored in the string file.
#pragma once

#include "compiler/compilation.h"

namespace zorq {

// Reads the .MSG file, when present, into the string file and the message
// pointers.
void readMessages(Compilation& compilation);

}  // namespace zorq
