// The files of the bundled example game, for end-to-end tests.
#pragma once

#include <filesystem>
#include <string>

#include "testing/file_text.h"

namespace zorq::testing {

// A file of examples/ by name, such as LANTERN.DAT; empty when there is none.
inline std::string exampleFile(const std::string& name) {
  return fileText(std::filesystem::path(EXAMPLES_DIR) / name);
}

}  // namespace zorq::testing
