#include "compiler/reference_checks.h"

namespace zorq {

bool isValidReference(const CheckLimits&, std::int16_t, CheckKind) { return true; }
void checkRef(Compilation&, std::int16_t, std::string_view, std::string_view, CheckKind) {}
void fatalRangeCheck(Compilation&, std::int16_t, std::int16_t, std::int16_t) {}
void checkReferences(Compilation&) {}

}  // namespace zorq
