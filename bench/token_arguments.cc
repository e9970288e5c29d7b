/*
 * Produces the token lists of generated commands. Separate cursors walk through the conditions and
 * the actions across calls, and one shared counter varies the arguments, so a list depends on how
 * many were made before it. Arguments are wrapped into the ranges of the given game size.
 */
#include "bench/token_arguments.h"

#include <stdexcept>

namespace zorq {

using A = ArgumentKind;

int wordCount(const std::vector<Token>& tokens) {
  int words = 0;
  for (const Token& t : tokens) words += 1 + static_cast<int>(t.arguments.size());
  return words;
}

TokenPlan::TokenPlan(const Edition& edition, const GameSize& size, bool relocateAll)
    : edition_(edition), size_(size) {
  for (int code = TOKEN_OR + 1; code < TOKEN_COUNT; ++code) {
    // These two end a command, and the game builder appends them itself.
    if (code == TOKEN_REDIRECTTO || code == TOKEN_QUITTHISCMD) continue;
    if (code == TOKEN_RELOCATEALL && !relocateAll) continue;
    actions_.push_back(code);
  }
}

std::int16_t TokenPlan::value(ArgumentKind kind) {
  int s = valueCount_++;
  // Runs from 1 to 99 and starts again: s = 98 gives 99, s = 99 gives 1.
  if (isPlainNumber(kind)) return static_cast<std::int16_t>(1 + s % 99);
  int rooms = size_.rooms();
  int nouns = size_.lastNoun - edition_.firstNoun + 1;
  int creatures = size_.lastCreature - edition_.firstCreature + 1;
  int n = 0;
  switch (kind) {
    case A::Room:
      n = FIRST_ROOM + s % rooms;
      break;
    case A::Noun:
      n = edition_.firstNoun + s % nouns;
      break;
    case A::Thing:
      n = s % 2 ? edition_.firstCreature + s % creatures : edition_.firstNoun + s % nouns;
      break;
    case A::Location: {
      const int places[] = {FIRST_ROOM + s % rooms, edition_.firstNoun + s % nouns, LOC_NOWHERE,
                            LOC_CARRIED, LOC_WORN};
      // A count of 7 picks index 2, LOC_NOWHERE.
      n = places[s % 5];
      break;
    }
    case A::Flag:
      n = 1 + s % 255;
      break;
    case A::Counter:
    case A::Variable:
      n = 1 + s % 25;
      break;
    case A::Message:
      n = 1 + s % size_.messages;
      break;
    case A::Question:
      n = 1 + s % MAX_QUESTION;
      break;
    case A::Direction:
      n = 1 + s % 12;
      break;
    default:
      break;
  }
  return static_cast<std::int16_t>(n);
}

Token TokenPlan::token(int code) {
  Token t{code, {}};
  for (TokenArgument a : tokenArguments(code)) t.arguments.push_back(value(a.kind));
  return t;
}

int TokenPlan::nextCondition() {
  int code = conditionCursor_;
  // Wraps before TOKEN_NOT, so NOT and OR never come out as conditions.
  conditionCursor_ = (conditionCursor_ + 1) % TOKEN_NOT;
  return code;
}

int TokenPlan::nextAction() {
  int code = actions_[actionCursor_];
  actionCursor_ = (actionCursor_ + 1) % static_cast<int>(actions_.size());
  return code;
}

std::vector<Token> TokenPlan::nextCommand(int words) {
  int c = commandCount_++;
  std::vector<Token> tokens;
  // For c = 2 the list is condition, condition, OR, NOT, condition and then four actions. OR never
  // comes first, and NOT stands right before the condition it negates.
  int conditions = 1 + c % 3;
  for (int i = 0; i < conditions; ++i) {
    if (i > 0 && (c + i) % 4 == 0) tokens.push_back(Token{TOKEN_OR, {}});
    if ((c + i) % 3 == 1) tokens.push_back(Token{TOKEN_NOT, {}});
    tokens.push_back(token(nextCondition()));
  }
  int actions = 2 + c % 3;
  for (int i = 0; i < actions; ++i) tokens.push_back(token(nextAction()));
  // The caller packs the list without a length check, so a long one must stop here.
  if (wordCount(tokens) > words) throw std::logic_error("generated command too long");
  return tokens;
}

}  // namespace zorq
