// The .CMB file: the compiled meta-commands of a normal-edition game as
// commented source for the BIG compiler.
#pragma once

#include <vector>

#include "common/journal.h"
#include "common/output_writer.h"
#include "converter/conversion.h"
#include "converter/header_planner.h"

namespace zorq {

// Writes the whole .CMB file and commits it, with the headers of the
// lossless form as planned (none under /O). A token that has no line writes
// the illegal-token line as the file's last line, commits the file, shows
// the line and stops the run.
void writeCommandFile(Conversion& conversion, const std::vector<PlannedSentence>& sentences);
// The same in a journal, for a writer that runs beside the main thread,
// taking each sentence as the planner comes to it.
void writeCommandFile(Conversion& conversion, const SentencePlan& sentences, Journal& journal);

// Writes command i as one COMMAND block. A command that ends in a redirect
// takes the next record as its target and leaves i at that record.
void writeCommandSource(Conversion& conversion, int& i, OutputWriter& out);

}  // namespace zorq
