#include "converter/descriptions.h"

namespace zorq {

void copyDescription(Conversion&, DescriptionKind, std::int16_t, OutputWriter&) {}
std::string messageHeadline(Conversion&, int) { return {}; }
void writeMessageSource(Conversion&) {}

}  // namespace zorq
