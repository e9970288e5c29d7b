/*
 * Builds the lists of who uses what by splitting each command record into tokens and sorting every
 * argument by its kind. The code tables here decide whether a use counts as setting, testing,
 * moving or sending. Some codes move the noun in the command's header instead of an argument, so
 * that noun is looked up by name.
 */
#include "common/cross_references.h"

#include <algorithm>

#include "common/command_tokens.h"
#include "common/file_system.h"
#include "common/token_table.h"

namespace zorq {

namespace {

void add(CommandsByNumber& uses, int number, int command) {
  std::vector<int>& commands = uses[number];
  // Commands are visited in ascending order, so a repeat can only be the last entry; checking it
  // alone keeps the list sorted and free of duplicates.
  if (commands.empty() || commands.back() != command) commands.push_back(command);
}

// Actions whose first argument is the variable they set; the other actions
// that name a variable read it.
bool setsVariable(int code, int argument) {
  // In 162 9 10, variable 9 is set and variable 10 is read.
  return argument == 0 && (code == 94 || code == 95 || code == 96 || (code >= 159 && code <= 166));
}

// Actions that move the thing named by an argument.
bool movesArgument(int code, int argument) {
  switch (code) {
    case 101:
    case 102:
    case 103:
    case 104:
    case 112:
    case 119:
      return true;
    case 98:
    case 113:
    case 122:
      return argument == 0;
    case 121:
      return true;
    default:
      return false;
  }
}

// Actions that move the noun of the command's header.
bool movesHeaderNoun(int code) {
  return (code >= 105 && code <= 108) || code == 114 || code == 115 || code == 120 || code == 123;
}

// Actions that send the player to a room, or open a passage to one.
bool sendsPlayer(int code) { return code == 92 || code == 93 || code == 153; }

void addHeaderNoun(CrossReferences& x, const GameData& game, const CommandRecord& record,
                   int command) {
  // Every noun with a matching name is listed, not just the first.
  for (int n = game.edition.firstNoun; n <= game.maxNoun; ++n)
    if (equalIgnoringCase(game.noun(n).name.view(), record.noun.view()))
      add(x.movesThing, n, command);
}

void addArgument(CrossReferences& x, const CommandToken& token, int a, int command) {
  // Codes below TOKEN_NOT are conditions, which test a flag or counter; later codes change it.
  bool condition = token.code < TOKEN_NOT;
  int v = token.arguments[a];
  switch (tokenArguments(token.code)[a].kind) {
    case ArgumentKind::Message:
      add(x.printsMessage, v, command);
      break;
    case ArgumentKind::Question:
      add(x.asksQuestion, v, command);
      break;
    case ArgumentKind::Flag:
      add(condition ? x.testsFlag : x.setsFlag, v, command);
      break;
    case ArgumentKind::Counter:
      add(condition ? x.testsCounter : x.setsCounter, v, command);
      break;
    case ArgumentKind::Variable:
      add(setsVariable(token.code, a) ? x.setsVariable : x.testsVariable, v, command);
      break;
    case ArgumentKind::Room:
      // Rooms in other tokens, such as the 5 in 113 301 5, are not listed.
      if (sendsPlayer(token.code)) add(x.sendsPlayer, v, command);
      break;
    case ArgumentKind::Noun:
    case ArgumentKind::Thing:
      if (movesArgument(token.code, a)) add(x.movesThing, v, command);
      break;
    default:
      break;
  }
}

}  // namespace

CrossReferences crossReferences(const GameData& game) {
  CrossReferences x;
  for (int n = 1; n <= game.commandCount; ++n) {
    const CommandRecord& record = game.command(n);
    for (const CommandToken& token : commandTokens(record)) {
      // The cap matters for a code in word 30 with two arguments: 30 + 2 would give 32 words.
      x.mostWords =
          std::max(x.mostWords, std::min(token.word + token.argumentCount, COMMAND_WORDS));
      for (int a = 0; a < token.argumentCount; ++a) addArgument(x, token, a, n);
      if (movesHeaderNoun(token.code)) addHeaderNoun(x, game, record, n);
    }
  }
  return x;
}

}  // namespace zorq
