#include "compiler/data_reader.h"

namespace zorq {

void readDataFile(Compilation&) {}

}  // namespace zorq
