/*
 * Checks the first-letter index on a small table with a duplicate keyword, then compares lookups
 * in the statement and description kind tables with separate searches. A word's first character
 * selects a set of candidate rows, and the caller's comparison picks the first that matches. The
 * index is built at compile time and only read by the lookups.
 */
#include "common/keyword_search.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/data_keywords.h"
#include "common/description_kinds.h"

namespace zorq {
namespace {

struct Row {
  std::string_view keyword;
  int value;
};

// Rows that share first letters and a keyword, and one that a word of
// another row begins.
constexpr std::array<Row, 6> ROWS = {
    {{"NORTH", 1}, {"N", 2}, {"EAST", 3}, {"NORTH", 4}, {"NORTHEAST", 5}, {"-X", 6}}};
constexpr auto LETTERS = firstLetters(ROWS, [](const Row& row) { return row.keyword; });

const Row* found(std::string_view word) {
  return firstMatch(ROWS, LETTERS.startingLike(word),
                    [&](const Row& row) { return row.keyword == word; });
}

// For "N" the candidates are rows 0, 1, 3 and 4: row 0 fails the full comparison and row 1 is
// returned. "NORTH" is in rows 0 and 3, and the lower row wins.
TEST(KeywordSearch, FindsTheFirstRowOfTheWordInTableOrder) {
  EXPECT_EQ(found("NORTH")->value, 1);
  EXPECT_EQ(found("N")->value, 2);
  EXPECT_EQ(found("NORTHEAST")->value, 5);
  EXPECT_EQ(found("-X")->value, 6);
  EXPECT_EQ(found("EAST")->value, 3);
  // 0xC9 is 201, past the 128 indexed characters, so it has no candidates; its literal is split
  // because the A would be read as another hex digit.
  for (std::string_view word : {"", "NO", "WEST", "north", "NORTHWEST", "\xc9" "AST", "X"})
    EXPECT_EQ(found(word), nullptr) << word;
}

// Every keyword of the statements and the description kinds, and words near
// them, as the plain search of the table finds them.
TEST(KeywordSearch, FindsStatementsAndDescriptionKindsAsAPlainSearchDoes) {
  std::vector<std::string> words = {"", " ", "\xff", "END_ROOM", "R", "ROOMS", "intro"};
  for (const StatementKeyword& row : STATEMENT_KEYWORDS) words.emplace_back(row.keyword);
  for (const DescriptionKindRow& row : descriptionKinds()) words.emplace_back(row.keyword);
  // n is fixed first, so the words added here are not varied in turn.
  for (std::size_t i = 0, n = words.size(); i < n; ++i) {
    words.push_back(words[i] + "S");
    if (!words[i].empty()) words.push_back(words[i].substr(1));
  }
  constexpr auto statementLetters =
      firstLetters(STATEMENT_KEYWORDS, [](const StatementKeyword& row) { return row.keyword; });
  for (const std::string& word : words) {
    const StatementKeyword* statement =
        firstMatch(STATEMENT_KEYWORDS, statementLetters.startingLike(word),
                   [&](const StatementKeyword& row) { return row.keyword == word; });
    // Compares addresses: an equal keyword in another row would not do.
    EXPECT_EQ(statement, findStatement(word)) << word;
    std::optional<DescriptionKind> kind;
    for (const DescriptionKindRow& row : descriptionKinds())
      if (!kind && row.keyword == word) kind = row.kind;
    EXPECT_EQ(descriptionKindOf(word), kind) << word;
  }
}

}  // namespace
}  // namespace zorq
