#include "common/cross_references.h"

namespace zorq {

CrossReferences crossReferences(const GameData&) { return {}; }

}  // namespace zorq
