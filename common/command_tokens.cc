/*
 * Splits a command record into tokens by stepping from each code over its arguments, so no
 * argument is read as a code.
 */
#include "common/command_tokens.h"

#include "common/token_table.h"

namespace zorq {

std::vector<CommandToken> commandTokens(const CommandRecord& command) {
  std::vector<CommandToken> tokens;
  int p = 0;
  while (p < COMMAND_WORDS) {
    int code = command.words[p];
    if (code == TOKEN_QUITTHISCMD || code < 0 || code >= TOKEN_COUNT) break;
    CommandToken token{code, p + 1, argCount(code), {}};
    for (int a = 0; a < token.argumentCount; ++a) {
      int at = p + 1 + a;
      // A code at p = 29 has its arguments at index 30 and 31, past the words.
      token.arguments[a] = at < COMMAND_WORDS ? command.words[at] : 0;
    }
    tokens.push_back(token);
    p += 1 + token.argumentCount;
  }
  return tokens;
}

}  // namespace zorq
