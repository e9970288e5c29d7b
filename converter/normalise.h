// The one step that changes the game read from the files before the source
// writers run; after it the writers only read the game.
#pragma once

#include "converter/conversion.h"

namespace zorq {

// In the documented form (/O) a verb synonym list is written and read by
// the meta-command writer cut before its "*", and a room's CHANGE_LOCATIONS
// verb and its synonyms are written as the BIG compiler reads them (the
// singular verb, the synonyms from after the CHANGE_LOCATION they hold).
// The lossless form writes every value as it was read: nothing changes.
void normaliseGame(NormalGame& game, bool originalForm);

}  // namespace zorq
