// The .CMB file: the compiled meta-commands of a normal-edition game as
// commented source for the BIG compiler.
#pragma once

#include "converter/conversion.h"

namespace zorq {

void writeCommandFile(Conversion& conversion);

}  // namespace zorq
