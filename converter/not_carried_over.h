// A value that the source language cannot carry over as it is: the source
// gets a REM line saying what the value was, above the nearest form, and
// standard error a warning at the line that follows the REM line.
#pragma once

#include <string_view>

#include "common/output_writer.h"
#include "converter/conversion.h"

namespace zorq {

// `subject` names the record ("noun 305", "question 3"); `what` is the value
// as it was ("name \"none\""). The warning names the line after the REM line,
// or `line` when the nearest form comes later (REM lines cannot stand inside
// every block).
void noteNotCarriedOver(Conversion& conversion, OutputWriter& out, std::string_view subject,
                        std::string_view what, int line = 0);

}  // namespace zorq
