#include "compiler/reference_checks.h"

namespace zorq {

void checkReferences(Compilation&) {}

}  // namespace zorq
