#include "compiler/meta_command_reader.h"

namespace zorq {

void readMetaCommands(Compilation&) {}

}  // namespace zorq
