#include "bench/token_arguments.h"

#include <algorithm>
#include <stdexcept>

#include "common/token_table.h"

namespace zorq {

namespace {

using A = Argument;

std::vector<Argument> conditionKinds(int code) {
  if (code <= 2) return {A::Room};
  if (code == 8 || (code >= 49 && code <= 51) || (code >= 59 && code <= 61)) return {A::Number};
  if ((code >= 10 && code <= 12) || (code >= 52 && code <= 54)) return {A::Number};
  if (code == 19) return {A::Thing, A::Location};
  if (code == 20) return {A::Thing, A::Thing};
  if ((code >= 13 && code <= 31) || (code >= 79 && code <= 81)) return {A::Thing};
  if (code == 38) return {A::Location};
  if (code == 57 || code == 58) return {A::Flag};
  if ((code >= 62 && code <= 64) || (code >= 67 && code <= 69) || code == 83) return {A::Number};
  if (code >= 70 && code <= 72) return {A::Counter, A::Number};
  if (code >= 73 && code <= 75) return {A::Variable, A::Number};
  if (code == 76) return {A::Variable, A::Variable};
  if (code == 77) return {A::Variable, A::Number};
  if (code == 82) return {A::Noun};
  return {};
}

// The actions with arguments; every other action has none.
struct ActionRow {
  std::vector<int> codes;
  std::vector<Argument> kinds;
};

const std::vector<ActionRow>& actionRows() {
  static const std::vector<ActionRow> rows = {
      {{92, 126}, {A::Room}},
      {{93}, {A::Room, A::Room}},
      {{94, 95, 96, 97, 99, 100, 165, 166}, {A::Variable}},
      {{98}, {A::Thing, A::Variable}},
      {{101, 102, 103, 104, 112, 119, 129, 130, 131, 132, 133}, {A::Noun}},
      {{113}, {A::Thing, A::Location}},
      {{115, 116}, {A::Location}},
      {{117}, {A::Room, A::Number}},
      {{118, 150, 151}, {A::Number, A::Number}},
      {{121}, {A::Noun, A::Noun}},
      {{122}, {A::Thing, A::Thing}},
      {{123, 124, 125, 146}, {A::Thing}},
      {{128}, {A::Message, A::Message}},
      {{139, 140, 144}, {A::Number}},
      {{148}, {A::Message}},
      {{152}, {A::Question}},
      {{153}, {A::Direction, A::Room}},
      {{154, 155, 156}, {A::Flag}},
      {{157, 158}, {A::Counter}},
      {{159, 160, 161, 164}, {A::Variable, A::Number}},
      {{162, 163}, {A::Variable, A::Variable}},
  };
  return rows;
}

std::vector<Argument> actionKinds(int code) {
  for (const ActionRow& row : actionRows())
    if (std::find(row.codes.begin(), row.codes.end(), code) != row.codes.end()) return row.kinds;
  return {};
}

}  // namespace

std::vector<Argument> argumentKinds(int code) {
  std::vector<Argument> kinds = code < TOKEN_NOT ? conditionKinds(code) : actionKinds(code);
  if (static_cast<int>(kinds.size()) != argCount(code))
    throw std::logic_error("argument kinds disagree with the token table");
  return kinds;
}

int wordCount(const std::vector<Token>& tokens) {
  int words = 0;
  for (const Token& t : tokens) words += 1 + static_cast<int>(t.arguments.size());
  return words;
}

TokenPlan::TokenPlan(const Edition& edition, const GameSize& size, bool relocateAll)
    : edition_(edition), size_(size) {
  for (int code = TOKEN_OR + 1; code < TOKEN_COUNT; ++code) {
    if (code == TOKEN_REDIRECTTO || code == TOKEN_QUITTHISCMD) continue;
    if (code == 118 && !relocateAll) continue;
    argumentKinds(code);
    actions_.push_back(code);
  }
  for (int code = 0; code < TOKEN_NOT; ++code) argumentKinds(code);
}

std::int16_t TokenPlan::value(Argument kind) {
  int s = valueCount_++;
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
    case A::Number:
      n = 1 + s % 99;
      break;
  }
  return static_cast<std::int16_t>(n);
}

Token TokenPlan::token(int code) {
  Token t{code, {}};
  for (Argument kind : argumentKinds(code)) t.arguments.push_back(value(kind));
  return t;
}

int TokenPlan::nextCondition() {
  int code = conditionCursor_;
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
  int conditions = 1 + c % 3;
  for (int i = 0; i < conditions; ++i) {
    if (i > 0 && (c + i) % 4 == 0) tokens.push_back(Token{TOKEN_OR, {}});
    if ((c + i) % 3 == 1) tokens.push_back(Token{TOKEN_NOT, {}});
    tokens.push_back(token(nextCondition()));
  }
  int actions = 2 + c % 3;
  for (int i = 0; i < actions; ++i) tokens.push_back(token(nextAction()));
  if (wordCount(tokens) > words) throw std::logic_error("generated command too long");
  return tokens;
}

}  // namespace zorq
