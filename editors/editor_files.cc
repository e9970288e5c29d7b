/*
 * Locates the editor support files under EDITORS_DIR and reads them whole, as raw text or parsed
 * JSON. A file that cannot be opened throws, so a test never goes on with empty text.
 */
#include "editor_files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zorq::testing {

std::filesystem::path editorFile(const std::string& name) {
  return std::filesystem::path(EDITORS_DIR) / name;
}

std::string readEditorFile(const std::string& name) {
  std::ifstream in(editorFile(name), std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + editorFile(name).string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

nlohmann::json readEditorJson(const std::string& name) {
  return nlohmann::json::parse(readEditorFile(name));
}

}  // namespace zorq::testing
