// The post-parse pass: narrows the limits to the highest numbers defined and checks the globals, rooms, nouns and creatures.
#pragma once

#include "compiler/compilation.h"

namespace zorq {

void checkReferences(Compilation& compilation);

}  // namespace zorq
