// Reads the .CMD file (when present) into command records and builds the
// verb index. Each command is a header sentence and a list of condition and
// action token lines up to an END_ line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/fixed_string.h"
#include "compiler/compilation.h"

namespace zorq {

inline constexpr std::int16_t REDIRECT_BASE = 2000;

// A meta-command while its token lines are read.
struct CommandInProgress {
  int number = 0;   // the header's record
  int current = 0;  // the record receiving tokens: the header's or its last redirect target
  int position = 1;  // next free word, 1 .. 31
  bool inError = false;
  Str22 verb{"ANY"};
  Str22 noun{"ANY"};
  Str22 object{"ANY"};
  // The token line, after a leading NOT: its arguments are taken from here.
  std::string line;
  // The header line as written (held by the reader while the command is
  // read) and its line number, for the notes of reports.
  std::string_view header;
  int headerLine = 0;
};

// The canonical parts of a header or redirect sentence, "ANY" for those it
// does not name.
struct CommandSentence {
  std::int16_t verbCode = 0;
  Str22 verb{"ANY"};
  Str22 noun{"ANY"};
  Str22 object{"ANY"};
  bool error = false;
};

// Runs the sentence normaliser on a header text (left as the normaliser
// leaves it) when the text has a word at all: the verb code is the
// addressee's, else the verb's.
CommandSentence analyseCommandSentence(Compilation& compilation, std::string& text);

void readMetaCommands(Compilation& compilation);

// Appends a token and its arguments (the numbers after the token word on the
// current line) to the current record; reports a command that would need
// more than 30 words, or PRINTMESSAGE without a message number.
void storeToken(Compilation& compilation, CommandInProgress& command, int code);
// The same with the text after the token word, as afterFirstWord gives it.
void storeTokenWith(Compilation& compilation, CommandInProgress& command, int code,
                    std::string_view arguments);

// First and last number of a kept command for every verb code; redirect
// targets are not indexed.
void buildVerbIndex(GameDatabase& game);

}  // namespace zorq
