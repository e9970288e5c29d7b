// The vim syntax and the VS Code grammar of the world language know the same
// keywords in each place, so that the two editors cannot drift apart.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "editor_files.h"

namespace zorq::testing {
namespace {

using Names = std::set<std::string>;

const std::string& vimSyntax() {
  static const std::string text = readEditorFile("vim/syntax/zorqdat.vim");
  return text;
}

// The quoted words of the first list ([...]) after a marker in the vim file.
Names vimList(const std::string& marker) {
  const std::string& text = vimSyntax();
  std::size_t at = text.find(marker);
  if (at == std::string::npos) return {};
  Names words;
  for (at = text.find('[', at) + 1; at < text.size() && text[at] != ']'; ++at) {
    if (text[at] != '\'') continue;
    std::size_t close = text.find('\'', at + 1);
    words.insert(text.substr(at + 1, close - at - 1));
    at = close;
  }
  return words;
}

// The words of a pattern's first alternation, "((?i:A|B|C))".
Names alternation(const std::string& pattern) {
  std::size_t start = pattern.find("((?i:");
  if (start == std::string::npos) return {};
  start += 5;
  std::string words = pattern.substr(start, pattern.find("))", start) - start);
  Names names;
  std::regex bar("\\|");
  for (std::sregex_token_iterator i(words.begin(), words.end(), bar, -1), end; i != end; ++i)
    names.insert(*i);
  return names;
}

const nlohmann::json& grammar() {
  static const nlohmann::json rules =
      readEditorJson("vscode/syntaxes/zorq-dat.tmLanguage.json").at("repository");
  return rules;
}

// The keywords of a block's statement lines: the rule before the comment rule.
Names grammarBlockKeywords(const std::string& block) {
  const nlohmann::json& patterns = grammar().at(block).at("patterns");
  return alternation(patterns.at(patterns.size() - 2).at("match"));
}

TEST(DataKeywords, TopLevelStatementsAndBlocksAreTheSameInBothEditors) {
  EXPECT_EQ(vimList("call s:Statement('zorqdatStatement',"),
            alternation(grammar().at("setting").at("match")));
  EXPECT_EQ(vimList("execute 'syn match zorqdatStatement /'"),
            alternation(grammar().at("question").at("match")));
  EXPECT_EQ(vimList("let s:descriptions ="),
            alternation(grammar().at("description").at("begin")));
  EXPECT_EQ(vimList("syn region zorqdatVerbs"), alternation(grammar().at("verbs").at("begin")));
}

TEST(DataKeywords, RoomNounAndCreatureKeywordsAreTheSameInBothEditors) {
  for (std::string block : {"Room", "Noun", "Creature"}) {
    std::string rule = block;
    rule[0] = static_cast<char>(rule[0] - 'A' + 'a');
    Names vim = vimList("call s:Block('" + block + "'");
    EXPECT_FALSE(vim.empty()) << block;
    EXPECT_EQ(vim, grammarBlockKeywords(rule)) << block;
  }
}

TEST(DataKeywords, TheWholeLineRoomFlagsAreTheSameInBothEditors) {
  std::smatch vim;
  ASSERT_TRUE(std::regex_search(vimSyntax(), vim,
                                std::regex(R"(zorqdatRoomKeyword contained /\^ \*\\%\(([^)]*)\\\))")));
  Names vimWords;
  std::string words = vim[1];
  std::regex bar(R"(\\\|)");
  for (std::sregex_token_iterator i(words.begin(), words.end(), bar, -1), end; i != end; ++i)
    vimWords.insert(*i);
  EXPECT_EQ(vimWords, alternation(grammar().at("room").at("patterns").at(1).at("match")));
  EXPECT_EQ(vimWords, (Names{"KILLPLAYER", "GAME-END", "GAME-WON", "GAME-WIN"}));
}

}  // namespace
}  // namespace zorq::testing
