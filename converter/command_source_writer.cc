#include "converter/command_source_writer.h"

namespace zorq {

void writeCommandFile(Conversion&) {}

}  // namespace zorq
