// The .DAT language: the statement loop, global settings, questions and
// answers, verb synonyms and description blocks; rooms, nouns and creatures
// are read by their own block readers.
#pragma once

#include "compiler/compilation.h"

namespace zorq {

// Reads the whole .DAT file into the game database, then closes the string
// file's records, applies the resurrection rule and counts contents.
void readDataFile(Compilation& compilation);

}  // namespace zorq
