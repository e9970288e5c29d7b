#include "compiler/message_reader.h"

namespace zorq {

void readMessages(Compilation&) {}

}  // namespace zorq
