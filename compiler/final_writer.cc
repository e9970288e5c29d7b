#include "compiler/final_writer.h"

namespace zorq {

void writeFinalFiles(Compilation&) {}

}  // namespace zorq
