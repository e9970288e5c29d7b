#include "compiler/meta_command_reader.h"

#include <algorithm>
#include <utility>

#include "common/line_reader.h"
#include "common/text_utilities.h"
#include "common/token_table.h"
#include "common/verb_table.h"
#include "compiler/sentence.h"
#include "compiler/source_reports.h"
#include "compiler/text_warnings.h"
#include "compiler/token_checks.h"
#include "compiler/line_warnings.h"

namespace zorq {

namespace {

Str22 orAny(const Str22& word) { return word.empty() ? Str22("ANY") : word; }

void storeSentence(CommandRecord& record, std::int16_t verbCode, const CommandSentence& s) {
  record.verbCode = verbCode;
  record.verb = s.verb;
  record.noun = s.noun;
  record.object = s.object;
}

[[noreturn]] void stopTooManyCommands(Compilation& c) {
  reportError(c, "Too many commands!  Processing halted\n");
  throw FatalStop{EXIT_STOPPED};
}

int nextRecord(Compilation& c, int number) {
  if (number > c.game.edition.maxCommands) stopTooManyCommands(c);
  return number;
}

std::string_view withoutOuterBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The header as the author wrote it, where a report on a token line shows
// the stored form of the sentence.
void noteHeader(Compilation& c, const CommandInProgress& command) {
  noteAt(c, command.headerLine, "in the command " + std::string(withoutOuterBlanks(command.header)));
}

void reportCommandError(Compilation& c, const CommandInProgress& command,
                        std::string_view problem) {
  reportError(c, "For Command # " + std::to_string(command.number) + "  " + command.verb.str() +
                     " " + command.noun.str() + " " + command.object.str() + "\n" +
                     std::string(problem) + "\n");
  noteHeader(c, command);
}

void reportIllegalToken(Compilation& c, const CommandInProgress& command) {
  reportError(c, "Illegal Token: " + command.line + "\nFor Command: " + command.verb.str() + " " +
                     command.noun.str() + " " + command.object.str() + "\n\n");
  noteHeader(c, command);
}

// REDIRECTTO: the rest of the line is a sentence that becomes the next
// record, a redirect target that receives the command's later tokens.
void redirect(Compilation& c, CommandInProgress& command) {
  storeToken(c, command, TOKEN_REDIRECTTO);
  if (command.inError) return;
  std::string text = restOfLine(command.line);
  CommandSentence target = analyseCommandSentence(c, text);
  if (target.error) command.inError = true;
  int t = nextRecord(c, command.current + 1);
  storeSentence(c.game.command(t), static_cast<std::int16_t>(REDIRECT_BASE + target.verbCode),
                target);
  command.current = t;
}

// What follows the first word of a token line (of at most 80 characters),
// as afterFirstWord gives it, from the word found.
std::string_view afterWord(std::string_view line, std::string_view word) {
  if (word.empty()) return {};
  return line.substr(static_cast<std::size_t>(word.data() - line.data()) + word.size());
}

// One token line, whose first word is word. Returns true at the command's
// END_ line.
bool readTokenLine(Compilation& c, CommandInProgress& command, std::string_view word) {
  if (word == "NOT") {
    storeTokenWith(c, command, TOKEN_NOT, afterWord(command.line, word));
    dropFirstWord(command.line);
    word = firstWordView(command.line);
  }
  if (std::optional<int> code = tokenCode(word)) {
    if (*code == TOKEN_REDIRECTTO)
      redirect(c, command);
    else
      storeTokenWith(c, command, *code, afterWord(command.line, word));
    return false;
  }
  if (word.starts_with("END_")) return true;
  reportIllegalToken(c, command);
  return false;
}

// For the game's page: where the header of a kept command and of its
// redirect targets stands.
void noteCommandSource(Compilation& c, const CommandInProgress& command) {
  c.commandSources.resize(command.current);
  for (int r = command.number; r <= command.current; ++r)
    c.commandSources[r - 1] = {shownName(c, c.names.metaCommands), command.headerLine,
                               std::string(withoutOuterBlanks(command.header))};
}

// restOfLine's text of a line, in the storage of text.
void takeRestOfLine(std::string& text, std::string_view line) {
  text.clear();
  text.append(afterFirstWord(line));
  if (text.size() < LINE_CAPACITY) text += ' ';
}

// A command from its header line to its END_ line (or the end of the file).
// True when the last line read holds the text that ends the file. The
// storage of the lines of the commands before serves this one's: its header
// sentence, then its token lines.
bool readCommand(Compilation& c, LineReader& source, std::string_view headerLine,
                 std::string_view header, std::string& lines) {
  GameDatabase& game = c.game;
  CommandInProgress command;
  command.line = std::move(lines);
  command.header = headerLine;
  command.headerLine = currentLine(c);
  command.number = nextRecord(c, game.commandCount + 1);
  command.current = command.number;
  takeRestOfLine(command.line, header);
  CommandSentence sentence = analyseCommandSentence(c, command.line);
  if (sentence.error) {
    c.screen.writeFromFile("in COMMAND " + command.line);
    c.screen.endLine();
    c.screen.endLine();
    command.inError = true;
  }
  storeSentence(game.command(command.number), sentence.verbCode, sentence);
  command.verb = sentence.verb;
  command.noun = sentence.noun;
  command.object = sentence.object;

  bool ended = false;
  while (!ended) {
    std::string_view asRead = source.readLineView();
    warnIfLineCut(c, source, asRead);
    LineText upper = trimmedUpper(asRead);
    std::string_view word = firstWordView(upper);
    // An opener's first word is COMMAND or C_ upper-cased as well, so only
    // then is the line as read looked at.
    if ((word == "COMMAND" || word == "C_") && looksLikeOpener(asRead, Openers::CommandFile))
      warnOpenerInBlock(c, asRead, {command.header, command.headerLine, "END_COMMAND"});
    // Taken into the storage of the line before: no string is made per line.
    // The first word is found in the held text, and the same place taken in
    // the copy.
    command.line.clear();
    command.line.append(upper.view());
    ended = readTokenLine(
        c, command,
        std::string_view(command.line).substr(
            static_cast<std::size_t>(word.data() - upper.text.data()), word.size()));
    if (!ended && source.atEnd()) {
      reportMissingEnd(c, headerLine, command.headerLine);
      break;
    }
  }
  if (command.inError) {
    for (int r = command.number; r <= command.current; ++r) game.command(r) = CommandRecord{};
  } else {
    game.commandCount = static_cast<std::int16_t>(command.current);
    if (c.writeReport) noteCommandSource(c, command);
  }
  bool stop = contains(command.line, STOP_TEXT);
  lines = std::move(command.line);
  return stop;
}

// A plain number of the token table may be negative; the other kinds name
// something.
NumberMeaning meaningOf(const TokenArgument& argument) {
  return isPlainNumber(argument.kind) ? NumberMeaning::Quantity : NumberMeaning::Name;
}

}  // namespace

CommandSentence analyseCommandSentence(Compilation& c, std::string& text) {
  CommandSentence result;
  if (firstWordView(text).empty()) return result;
  replacePhrases(text);
  detectAddressee(c, text);
  SentenceParts parts = analyseSentence(c, text);
  result.verb = orAny(parts.verb);
  result.noun = orAny(parts.noun);
  result.object = orAny(parts.object);
  std::int16_t addressee = c.sentence.addresseeCode;
  result.verbCode = addressee != 0 ? addressee : verbNumber(result.verb.view());
  result.error = parts.error;
  return result;
}

void storeToken(Compilation& c, CommandInProgress& command, int code) {
  storeTokenWith(c, command, code, afterFirstWord(command.line));
}

void storeTokenWith(Compilation& c, CommandInProgress& command, int code,
                    std::string_view arguments) {
  if (command.inError) return;
  const TokenRow& row = tokenRow(code);
  int k = row.argumentCount;
  if (command.position + k > COMMAND_WORDS) {
    reportCommandError(c, command, "Maximum DATA size exceeded");
    command.inError = true;
    return;
  }
  auto& words = c.game.command(command.current).words;
  int p = command.position;
  words[p - 1] = static_cast<std::int16_t>(code);
  // The arguments follow the token word, each after the word before it.
  std::string_view rest = arguments;
  NumberFit fit = NumberFit::Fits;
  if (k >= 1) {
    words[p] = numberInText(rest, fit);
    warnWrappedNumber(c, rest, words[p], fit, meaningOf(row.arguments[0]));
    if (words[p] == 0 && code == TOKEN_PRINTMESSAGE) {
      reportCommandError(c, command, "PrintMessage 0");
      command.inError = true;
    }
  }
  if (k == 2) {
    std::string_view second = afterFirstWord(rest);
    words[p + 1] = numberInText(second, fit);
    warnWrappedNumber(c, second, words[p + 1], fit, meaningOf(row.arguments[1]));
  }
  command.position = p + k + 1;
  if (!command.inError)
    checkTokenArguments(c, code,
                        std::span<const std::int16_t>(words.data() + p, static_cast<std::size_t>(k)));
}

void buildVerbIndex(GameDatabase& game) {
  for (int i = 1; i <= game.commandCount; ++i) {
    int v = game.command(i).verbCode;
    if (v < 0 || v >= game.edition.verbCodes) continue;
    auto number = static_cast<std::int16_t>(i);
    game.firstCommand[v] = std::min(game.firstCommand[v], number);
    game.lastCommand[v] = std::max(game.lastCommand[v], number);
  }
}

void readMetaCommands(Compilation& c) {
  GameDatabase& game = c.game;
  game.commandCount = 0;
  const std::string& name = c.names.metaCommands;
  if (!c.files.fileExists(name)) {
    game.commandsPresent = false;
    return;
  }
  c.screen.endLine();
  c.screen.writeLine("Please be patient, just a minute or two longer!");
  game.commandsPresent = true;
  LineReader source = openLineReader(c.files, c.screen, name);
  ReadingSource reading(c, source);
  for (int r = 1; r <= game.edition.maxCommands; ++r) game.command(r) = CommandRecord{};
  c.wordIndex.emplace(game);

  std::string lines;  // storage for the commands' lines
  for (;;) {
    LineText asRead = heldLine(source.readLineView());  // kept while its command is read
    warnIfLineCut(c, source, asRead.view());
    if (source.atEnd()) break;
    LineText line = trimmedUpper(asRead.view());
    std::string_view word = firstWordView(line);
    bool stop = word == "COMMAND" || word == "C_"
                    ? readCommand(c, source, asRead.view(), line.view(), lines)
                    : holdsStopText(line);
    if (stop || source.atEnd()) break;
  }
  buildVerbIndex(game);
}

}  // namespace zorq
