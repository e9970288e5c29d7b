#include "compiler/description_store.h"

namespace zorq {

void createStringFile(Compilation&) {}
void appendDescriptionLine(Compilation&, std::string_view) {}
void closeStringFile(Compilation&) {}
std::string readDescriptionBlock(Compilation&, LineReader&, std::string_view, DescriptionTable) {
  return {};
}
std::string readIntroduction(Compilation&, LineReader&, std::string_view) { return {}; }

}  // namespace zorq
