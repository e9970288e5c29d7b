// The .MSB file: the messages of a normal-edition game as message source for
// the BIG compiler.
#pragma once

#include "common/journal.h"
#include "converter/conversion.h"

namespace zorq {

// Writes the .MSB file: every message with a text. The documented form
// takes them in number order; the lossless form in the order their lines
// lie in the string file, so that the compiler stores them in that order.
void writeMessageSource(Conversion& conversion);
// The same in a journal, for a writer that runs beside the main thread.
void writeMessageSource(Conversion& conversion, Journal& journal);

}  // namespace zorq
