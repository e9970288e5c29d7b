// The editor support files of the source tree, read by the tests.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace zorq::testing {

// A file under editors/, by its path there ("vscode/package.json").
std::filesystem::path editorFile(const std::string& name);
std::string readEditorFile(const std::string& name);
nlohmann::json readEditorJson(const std::string& name);

}  // namespace zorq::testing
