/*
 * Writes the REM line before it reports, because the default warning line is counted from the
 * lines written so far: after 9 earlier lines the REM line is the 10th and the warning names 11.
 */
#include "converter/not_carried_over.h"

#include <string>

#include "common/diagnostics.h"

namespace zorq {

void noteNotCarriedOver(Conversion& conversion, OutputWriter& out, std::string_view subject,
                        std::string_view what, int line) {
  out.writeLine("REM  ----  Not carried over exactly: " + std::string(what));
  report(out.screen(), "",
         {conversion.shownFolder + out.name(), line > 0 ? line : out.linesWritten() + 1,
          Severity::Warning,
          std::string(subject) + ": " + std::string(what) + " is not carried over exactly"});
}

}  // namespace zorq
