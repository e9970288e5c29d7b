// The vim syntax and the VS Code grammar of the world language know the same
// keywords in each place, so that the two editors cannot drift apart, and
// they are the compiler's: a new keyword fails here until both editors have it.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "common/data_keywords.h"
#include "common/description_kinds.h"
#include "common/directions.h"
#include "editor_files.h"

namespace zorq::testing {
namespace {

using Names = std::set<std::string>;

// Read on the first call and kept for the rest of the run, so the references and regex matches
// that other helpers take into this text stay valid.
const std::string& vimSyntax() {
  static const std::string text = readEditorFile("vim/syntax/zorqdat.vim");
  return text;
}

// The quoted words of the first list ([...]) after a marker in the vim file.
Names vimList(const std::string& marker) {
  // A marker that is not found gives an empty set instead of an error, so a renamed vim rule shows
  // up as a mismatch with the compiler's words.
  const std::string& text = vimSyntax();
  std::size_t at = text.find(marker);
  if (at == std::string::npos) return {};
  Names words;
  // Each quoted word is taken whole and the scan resumes at its closing quote. That keeps the
  // closing quote from opening a new word, and lets a word hold a ']' without ending the list, as
  // the threshold pattern "[-0-9A-Za-z_]*" does.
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
  // Steps over the five characters of "((?i:", so that the words run from there up to the first
  // "))".
  start += 5;
  std::string words = pattern.substr(start, pattern.find("))", start) - start);
  Names names;
  std::regex bar("\\|");
  // Submatch -1 asks for the text between the bars rather than the bars: "A|B|C" gives A, B and C.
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
  // The position counts from the end, so rules may be added at the front of a block, but the
  // statement rule must stay second to last. With fewer than two patterns the index wraps round
  // and at() throws.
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
    // The vim file names a block "Room" where the grammar's rule is "room", so only the first
    // letter is lowered.
    rule[0] = static_cast<char>(rule[0] - 'A' + 'a');
    Names vim = vimList("call s:Block('" + block + "'");
    // Without this check, a marker and a pattern that both failed to match would give two empty
    // sets and pass as equal.
    EXPECT_FALSE(vim.empty()) << block;
    EXPECT_EQ(vim, grammarBlockKeywords(rule)) << block;
  }
}

// The words of vim's whole-line room flags.
Names vimWholeLineRoomFlags() {
  std::smatch vim;
  // Finds vim's literal text "/^ *\%(" and captures up to the closing "\)". Vim writes its
  // alternation bar as "\|", which is why the split below looks for a backslash and a bar.
  std::regex pattern(R"(zorqdatRoomKeyword contained /\^ \*\\%\(([^)]*)\\\))");
  if (!std::regex_search(vimSyntax(), vim, pattern)) return {};
  Names words;
  // A named copy, because the token iterator keeps pointing into the string it walks.
  std::string list = vim[1];
  std::regex bar(R"(\\\|)");
  for (std::sregex_token_iterator i(list.begin(), list.end(), bar, -1), end; i != end; ++i)
    words.insert(*i);
  return words;
}

TEST(DataKeywords, TheWholeLineRoomFlagsAreTheSameInBothEditors) {
  Names vimWords = vimWholeLineRoomFlags();
  ASSERT_FALSE(vimWords.empty());
  // The whole-line flags are the second pattern of the grammar's room rule, so moving that pattern
  // breaks this lookup.
  EXPECT_EQ(vimWords, alternation(grammar().at("room").at("patterns").at(1).at("match")));
  EXPECT_EQ(vimWords, (Names{"KILLPLAYER", "GAME-END", "GAME-WON", "GAME-WIN"}));
}

// The compiler's keywords of a block as the editors list them: those of the
// first word, or those of the whole line.
template <typename Record, std::size_t N>
Names compilerKeywords(const std::array<PropertyKeyword<Record>, N>& rows, Match match) {
  Names names;
  // FirstWord and WholeLine rows share one table, while the editors keep them in separate rules;
  // hence the filter.
  for (const PropertyKeyword<Record>& row : rows)
    if (row.match == match) names.insert(std::string(row.keyword));
  return names;
}

// The editors take a creature's threshold words by the compiler's rule.
const std::string THRESHOLD_PATTERN = "[-0-9A-Za-z_]*" + std::string(THRESHOLD_MARK) +
                                      "[-0-9A-Za-z_]*";

Names statementKeywords(Statement statement) {
  Names names;
  for (const StatementKeyword& row : STATEMENT_KEYWORDS)
    if (row.statement == statement) names.insert(std::string(row.keyword));
  return names;
}

TEST(DataKeywords, TheRoomKeywordsAreTheCompilers) {
  Names expected = compilerKeywords(ROOM_KEYWORDS, Match::FirstWord);
  // A room's exits count as keywords too, and both the long and the short name of a direction must
  // be in the editors' lists.
  for (const Direction& d : DIRECTIONS) {
    expected.insert(std::string(d.name));
    expected.insert(std::string(d.shortName));
  }
  EXPECT_EQ(vimList("call s:Block('Room'"), expected);
  EXPECT_EQ(grammarBlockKeywords("room"), expected);
  Names wholeLine = compilerKeywords(ROOM_KEYWORDS, Match::WholeLine);
  EXPECT_EQ(vimWholeLineRoomFlags(), wholeLine);
  EXPECT_EQ(alternation(grammar().at("room").at("patterns").at(1).at("match")), wholeLine);
}

TEST(DataKeywords, TheNounKeywordsAreTheCompilers) {
  Names expected = compilerKeywords(NOUN_KEYWORDS, Match::FirstWord);
  // Nouns have no whole-line keywords, and no editor rule is compared for them. The first one
  // added to the table fails here, a sign that the editors need such a rule as well.
  EXPECT_EQ(compilerKeywords(NOUN_KEYWORDS, Match::WholeLine), Names{});
  EXPECT_EQ(vimList("call s:Block('Noun'"), expected);
  EXPECT_EQ(grammarBlockKeywords("noun"), expected);
}

TEST(DataKeywords, TheCreatureKeywordsAreTheCompilersWithTheThresholdRule) {
  Names expected;
  // Keywords containing the threshold mark are left out one by one and replaced by the single
  // pattern both editors list in their place, so a new threshold word needs no change in the
  // editors.
  for (const std::string& word : compilerKeywords(CREATURE_KEYWORDS, Match::FirstWord))
    if (word.find(THRESHOLD_MARK) == std::string::npos) expected.insert(word);
  expected.insert(THRESHOLD_PATTERN);
  EXPECT_EQ(vimList("call s:Block('Creature'"), expected);
  EXPECT_EQ(grammarBlockKeywords("creature"), expected);
}

TEST(DataKeywords, TheTopLevelStatementsAreTheCompilers) {
  EXPECT_EQ(vimList("call s:Statement('zorqdatStatement',"), statementKeywords(Statement::Setting));
  // Questions and answers are separate statements to the compiler but share one rule in the
  // grammar.
  Names questions = statementKeywords(Statement::Question);
  questions.merge(statementKeywords(Statement::Answer));
  EXPECT_EQ(alternation(grammar().at("question").at("match")), questions);
  EXPECT_EQ(alternation(grammar().at("verbs").at("begin")), statementKeywords(Statement::Verbs));
  Names descriptions = statementKeywords(Statement::Introduction);
  // Descriptions owned by messages are left out of the expected set, so listing one among the
  // editors' description keywords fails the test.
  for (const DescriptionKindRow& row : descriptionKinds())
    if (row.owner != DescriptionOwner::Message) descriptions.insert(std::string(row.keyword));
  EXPECT_EQ(vimList("let s:descriptions ="), descriptions);
  for (Statement block : {Statement::Room, Statement::Noun, Statement::Creature}) {
    const StatementKeyword& row = statementKeyword(block);
    std::string rule(row.keyword);
    // Lowers the whole keyword to get the rule's name, ROOM to "room". The arithmetic holds for
    // the letters A to Z only, so a block keyword with an underscore or digit would need another
    // way.
    for (char& c : rule) c = static_cast<char>(c - 'A' + 'a');
    EXPECT_EQ(alternation(grammar().at(rule).at("begin")), Names{std::string(row.keyword)});
    EXPECT_EQ(alternation(grammar().at(rule).at("end")), Names{std::string(row.endKeyword)});
    EXPECT_NE(vimSyntax().find("'" + std::string(row.endKeyword) + "'"), std::string::npos);
  }
}

}  // namespace
}  // namespace zorq::testing
