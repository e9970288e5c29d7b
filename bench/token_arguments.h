// The condition and action tokens of generated meta-commands: a plan that goes
// through every token of the table in turn with arguments that fit the game.
#pragma once

#include <cstdint>
#include <vector>

#include "bench/game_size.h"
#include "common/edition.h"
#include "common/token_table.h"

namespace zorq {

// One token as stored: its code, then its arguments. NOT (90) and OR (91)
// are tokens of their own with no arguments.
struct Token {
  int code;
  std::vector<std::int16_t> arguments;
};

class TokenPlan {
 public:
  // relocateAll: whether RELOCATEALL, which has no source line in the
  // converter, may be used.
  TokenPlan(const Edition& edition, const GameSize& size, bool relocateAll);

  // The tokens of the next command: one to three conditions, some negated
  // and some joined by OR, then two to four actions; at most `words` words.
  std::vector<Token> nextCommand(int words);

 private:
  std::int16_t value(ArgumentKind kind);
  Token token(int code);
  int nextCondition();
  int nextAction();

  const Edition& edition_;
  GameSize size_;
  std::vector<int> actions_;
  int conditionCursor_ = 0;
  int actionCursor_ = 0;
  int commandCount_ = 0;
  int valueCount_ = 0;
};

// Words a token list takes in a command record.
int wordCount(const std::vector<Token>& tokens);

}  // namespace zorq
