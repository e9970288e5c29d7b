/*
 * Checks where the token list ends and that argument words are stepped over.
 */
#include "common/command_tokens.h"

#include <gtest/gtest.h>

namespace zorq {
namespace {

// Words after the listed ones keep what a new record holds, which ends the token list; at most 30
// values fit.
CommandRecord withWords(std::initializer_list<std::int16_t> words) {
  CommandRecord command;
  int i = 0;
  for (std::int16_t w : words) command.words[i++] = w;
  return command;
}

TEST(CommandTokens, ReadsCodesWithTheirArgumentsUpToTheFirst169) {
  // NOT ISCARRYING 305, SENDTOROOM 301 25, PRINTMESSAGE 7, then the filler.
  auto tokens = commandTokens(withWords({90, 15, 305, 113, 301, 25, 148, 7}));
  ASSERT_EQ(tokens.size(), 4u);
  EXPECT_EQ(tokens[0].code, 90);
  EXPECT_EQ(tokens[0].argumentCount, 0);
  EXPECT_EQ(tokens[1].code, 15);
  EXPECT_EQ(tokens[1].word, 2);
  EXPECT_EQ(tokens[1].arguments[0], 305);
  EXPECT_EQ(tokens[2].code, 113);
  EXPECT_EQ(tokens[2].arguments[0], 301);
  EXPECT_EQ(tokens[2].arguments[1], 25);
  EXPECT_EQ(tokens[3].code, 148);
  // The codes stand in words 1, 2, 4 and 7, since the tokens before take 1, 2 and 3 words.
  EXPECT_EQ(tokens[3].word, 7);
}

TEST(CommandTokens, AnEmptyRecordHasNoTokens) {
  EXPECT_TRUE(commandTokens(CommandRecord{}).empty());
}

TEST(CommandTokens, ArgumentsBeyondWord30ReadAsZero) {
  CommandRecord command;
  command.words.fill(149);  // BLANKLINE, no arguments
  command.words[29] = 113;  // SENDTOROOM in word 30: both arguments missing
  auto tokens = commandTokens(command);
  // 29 tokens of code 149 and the one in word 30.
  ASSERT_EQ(tokens.size(), 30u);
  EXPECT_EQ(tokens.back().code, 113);
  EXPECT_EQ(tokens.back().arguments[0], 0);
  EXPECT_EQ(tokens.back().arguments[1], 0);
}

TEST(CommandTokens, AWordThatIsNoTokenCodeEndsTheList) {
  // 500 is above 171 and -3 below 0; the 149 behind them is not reached, so one token is left.
  EXPECT_EQ(commandTokens(withWords({149, 500, 149})).size(), 1u);
  EXPECT_EQ(commandTokens(withWords({149, -3, 149})).size(), 1u);
}

}  // namespace
}  // namespace zorq
