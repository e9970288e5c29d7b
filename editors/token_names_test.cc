// Both editors know every condition and action token of the compiler, each
// as what it is, and no other word: a new token fails here until the
// grammars have it.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "common/token_table.h"
#include "editor_files.h"

namespace zorq::testing {
namespace {

using Names = std::set<std::string>;

struct TokenClasses {
  Names conditions, connectives, actions;
};

TokenClasses tokenClasses() {
  TokenClasses classes;
  for (int code = 0; code < TOKEN_COUNT; ++code) {
    Names& names = code < TOKEN_NOT   ? classes.conditions
                   : code <= TOKEN_OR ? classes.connectives
                                      : classes.actions;
    names.insert(std::string(tokenName(code)));
  }
  return classes;
}

Names split(const std::string& text, const std::regex& separator) {
  Names names;
  for (std::sregex_token_iterator i(text.begin(), text.end(), separator, -1), end; i != end; ++i)
    if (i->length() > 0) names.insert(i->str());
  return names;
}

// The words of a TextMate rule's token alternation: its last "((?i:A|B|C))".
Names grammarWords(const std::string& rule) {
  std::string match = readEditorJson("vscode/syntaxes/zorq-cmd.tmLanguage.json")
                          .at("repository")
                          .at(rule)
                          .at("match");
  std::size_t start = match.rfind("((?i:");
  if (start == std::string::npos) return {};
  start += 5;
  return split(match.substr(start, match.find("))", start) - start), std::regex("\\|"));
}

// The words of a vim "syn keyword GROUP contained" command and its continuation lines.
Names vimKeywords(const std::string& group) {
  std::istringstream syntax(readEditorFile("vim/syntax/zorqcmd.vim"));
  std::string words;
  bool inGroup = false;
  for (std::string line; std::getline(syntax, line);) {
    if (line.starts_with("syn keyword " + group + " contained")) {
      inGroup = true;
      words += line.substr(line.find("contained") + 9);
    } else if (inGroup && line.find_first_not_of(' ') != std::string::npos &&
               line[line.find_first_not_of(' ')] == '\\') {
      words += " " + line.substr(line.find('\\') + 1);
    } else {
      inGroup = false;
    }
  }
  return split(words, std::regex(" +"));
}

TEST(TokenNames, TheVsCodeGrammarHasEachTokenAsWhatItIs) {
  TokenClasses tokens = tokenClasses();
  EXPECT_EQ(grammarWords("conditions"), tokens.conditions);
  EXPECT_EQ(grammarWords("connectives"), tokens.connectives);
  EXPECT_EQ(grammarWords("actions"), tokens.actions);
}

TEST(TokenNames, TheVimSyntaxHasEachTokenAsWhatItIs) {
  TokenClasses tokens = tokenClasses();
  EXPECT_EQ(vimKeywords("zorqcmdCondition"), tokens.conditions);
  EXPECT_EQ(vimKeywords("zorqcmdConnective"), tokens.connectives);
  EXPECT_EQ(vimKeywords("zorqcmdAction"), tokens.actions);
}

}  // namespace
}  // namespace zorq::testing
