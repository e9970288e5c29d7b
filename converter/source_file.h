// The opening every source file of the converter shares.
#pragma once

#include <string_view>

#include "common/journal.h"
#include "common/output_writer.h"
#include "converter/conversion.h"

namespace zorq {

// Creates the source file for a source extension (".DAT", ".MSG" or ".CMD"):
// GameName and the extension with its last letter replaced by "B". Shows
// "Writing " + GameName + extension + " file" and writes the title lines: an
// empty line, "REM  ----  The " + GameName + " Adventure  *" + extension +
// " file" and an empty line.
OutputWriter createSourceFile(Conversion& conversion, std::string_view extension);
// The same in a journal, for a writer that runs beside the main thread.
OutputWriter createSourceFile(Conversion& conversion, Journal& journal,
                              std::string_view extension);

}  // namespace zorq
