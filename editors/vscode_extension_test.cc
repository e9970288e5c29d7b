// The VS Code extension folder is usable as it stands: its JSON files parse and
// package.json names files that are there, with the scopes they declare.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "editor_files.h"

namespace zorq::testing {
namespace {

TEST(VsCodeExtension, EveryJsonFileParses) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(editorFile("vscode"))) {
    if (entry.path().extension() != ".json") continue;
    std::string name = std::filesystem::relative(entry.path(), editorFile("")).string();
    EXPECT_NO_THROW(readEditorJson(name)) << name;
    ++files;
  }
  EXPECT_EQ(files, 5);  // package.json, the language configuration, three grammars
}

TEST(VsCodeExtension, EachLanguageHasItsGrammarAndConfiguration) {
  nlohmann::json package = readEditorJson("vscode/package.json");
  const nlohmann::json& contributes = package.at("contributes");
  std::set<std::string> languages;
  for (const nlohmann::json& language : contributes.at("languages")) {
    languages.insert(language.at("id").get<std::string>());
    std::string configuration = language.at("configuration").get<std::string>();
    EXPECT_TRUE(std::filesystem::is_regular_file(editorFile("vscode/" + configuration)))
        << configuration;
  }
  EXPECT_EQ(languages, (std::set<std::string>{"zorq-dat", "zorq-msg", "zorq-cmd"}));

  std::set<std::string> withGrammar;
  for (const nlohmann::json& grammar : contributes.at("grammars")) {
    std::string language = grammar.at("language").get<std::string>();
    withGrammar.insert(language);
    nlohmann::json file = readEditorJson("vscode/" + grammar.at("path").get<std::string>());
    EXPECT_EQ(file.at("scopeName"), grammar.at("scopeName")) << language;
    EXPECT_EQ(grammar.at("scopeName"), "source." + language);
  }
  EXPECT_EQ(withGrammar, languages);
}

// Only the converter's extensions are claimed: .DAT, .MSG and .CMD files are
// associated per workspace (see the folder's README).
TEST(VsCodeExtension, ClaimsOnlyTheConvertersExtensions) {
  nlohmann::json package = readEditorJson("vscode/package.json");
  std::set<std::string> extensions;
  for (const nlohmann::json& language : package.at("contributes").at("languages"))
    for (const nlohmann::json& extension : language.value("extensions", nlohmann::json::array()))
      extensions.insert(extension.get<std::string>());
  EXPECT_EQ(extensions, (std::set<std::string>{".dab", ".msb", ".cmb"}));
}

}  // namespace
}  // namespace zorq::testing
