#include "compiler/message_reader.h"

namespace zorq {

void createStringFile(Compilation&) {}
void readMessages(Compilation&) {}

}  // namespace zorq
