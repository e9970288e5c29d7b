#include "converter/command_source_writer.h"

#include <optional>
#include <span>
#include <vector>
#include <string>
#include <string_view>

#include "common/fixed_string.h"
#include "common/text_utilities.h"
#include "common/token_table.h"
#include "common/verb_table.h"
#include "converter/header_planner.h"
#include "converter/joined_line.h"
#include "converter/labels.h"
#include "converter/not_carried_over.h"
#include "converter/source_file.h"
#include "converter/source_forms.h"
#include "converter/token_line.h"

namespace zorq {

namespace {

// Word k (1..30) of a record; a word beyond the record reads as 0.
std::int16_t word(const CommandRecord& record, int k) {
  return k >= 1 && k <= COMMAND_WORDS ? record.words[k - 1] : 0;
}
int codeOf(std::int16_t w) { return static_cast<std::uint16_t>(w) & 0xFF; }

const NormalGame& game(const Conversion& conversion) { return conversion.game; }

// Record i, or a record in its initial state beyond the last command.
CommandRecord commandAt(const NormalGame& game, int i) {
  if (i >= 1 && i <= game.commandCount && i <= game.edition.maxCommands) return game.command(i);
  return CommandRecord{};
}

struct HeaderParts {
  std::string verb;
  std::string noun;
  std::string object;  // the object part: three blanks or "IN " and the object
};

// The verb, noun and object part of a sentence, with "ANY" left out.
HeaderParts headerParts(const CommandRecord& record) {
  HeaderParts parts{record.verb.str(), record.noun.str(), record.object.str()};
  if (record.object == "ANY" && record.noun == "ANY") parts.noun = "   ";
  parts.object = record.object == "ANY" ? "   " : Str22("IN " + parts.object).str();
  return parts;
}

// A dummy verb stands for the first word of its synonym line.
std::string headerVerb(const NormalGame& game, const std::string& verb) {
  if (!contains(verb, "DUMMY_VERB")) return verb;
  // Verb names are distinct: the last index with the name is its number.
  int j = verbNumber(verb);
  if (j == 0) return verb;
  std::string_view synonyms = game.verbSynonyms[j].view();
  std::size_t begin = 0;
  skipSeparators(synonyms, begin, synonyms.size());
  std::size_t end = begin;
  while (end < synonyms.size() && end - begin < WORD_CAPACITY && synonyms[end] >= '0' &&
         synonyms[end] <= 'z')
    ++end;
  return std::string(synonyms.substr(begin, end - begin));
}

std::string sentenceText(const HeaderParts& parts) {
  return parts.verb + " " + parts.noun + " " + parts.object;
}

[[noreturn]] void illegalToken(Conversion& conversion, OutputWriter& out, std::int16_t w, int i) {
  std::string line = " ERROR:Illegal Token #" + std::to_string(w) + " IN CMD # " + std::to_string(i);
  out.writeLine(line);
  out.commit();
  report(out.screen(), line + "\n",
         {conversion.shownFolder + conversion.gameName + ".DA5", 0, Severity::Error,
          line.substr(1)});
  throw FatalStop{EXIT_STOPPED};
}

void writeUseLists(const UseMarks& marks, OutputWriter& out) {
  out.writeLine("");
  out.writeLine("REM  ----  Flags, Counters, and Variables Used");
  out.writeLine("");
  out.writeLine("REM  ----  Flags Used");
  for (std::size_t f = 0; f < marks.flags.size(); ++f)
    if (marks.flags[f]) out.writeLine("REM  Flag " + std::to_string(f));
  out.writeLine("");
  out.writeLine("REM  ----  Counters Used");
  for (std::size_t c = 0; c < marks.counters.size(); ++c)
    if (marks.counters[c]) out.writeLine("REM  Counter " + std::to_string(c));
  out.writeLine("");
  out.writeLine("REM  ----  Variables Used");
  for (std::size_t v = 0; v < marks.variables.size(); ++v)
    if (marks.variables[v]) out.writeLine("REM  Variable " + std::to_string(v));
  out.writeLine("");
}

// The last word of the record that is not the end mark; 0 when there is none.
// Every word after it is the end mark.
int lastWord(const CommandRecord& record) {
  int k = COMMAND_WORDS;
  while (k >= 1 && word(record, k) == EMPTY_WORD) --k;
  return k;
}

// Appends the token's name and its arguments (renumbered where the token
// table says so) in the form that wraps back to the same 16 bits, without a
// comment.
void appendPlainTokenLine(std::string& line, int code, const TokenArgs& t) {
  std::span<const TokenArgument> arguments = tokenArguments(code);
  line.append(tokenRow(code).displayName);
  for (std::size_t k = 0; k < arguments.size(); ++k) {
    std::int16_t value = k == 0 ? t.a : t.b;
    if (arguments[k].renumbered) value = bigNumber(t.conversion.game, value);
    line.append(" ").append(wrappedNumber(value));
  }
}

// The documented line shows an argument that is negative as written, which
// does not store back as it is: the plain line does.
bool showsNegativeArgument(int code, const TokenArgs& t) {
  std::span<const TokenArgument> arguments = tokenArguments(code);
  for (std::size_t k = 0; k < arguments.size(); ++k) {
    std::int16_t value = k == 0 ? t.a : t.b;
    if (arguments[k].renumbered) value = bigNumber(t.conversion.game, value);
    if (value < 0) return true;
  }
  return false;
}

// The lossless command: the planned sentence, every token of the record and
// of its redirect targets (which receive the tokens after their ReDirectTo)
// up to the last one, QUITTHISCMD included, and END_COMMAND. Each token line
// is made in `line`, kept from command to command so that it grows only once.
void writeLosslessCommand(Conversion& conversion, const SentencePlan& sentences, int& i,
                          std::string& line, OutputWriter& out) {
  auto writeNotCarriedOver = [&](OutputWriter& file, const std::string& what) {
    noteNotCarriedOver(conversion, file, "command " + std::to_string(i), what);
  };
  auto sentenceLine = [&](std::string_view keyword, int r) {
    const PlannedSentence& s = sentences.at(r);
    if (!s.exact)
      writeNotCarriedOver(out, "no sentence gives back record " + std::to_string(r) + " (" +
                                   game(conversion).command(r).verb.str() + " " +
                                   game(conversion).command(r).noun.str() + " " +
                                   game(conversion).command(r).object.str() + ")");
    writeJoined(out, {keyword, s.text});
  };
  sentenceLine("COMMAND ", i);
  CommandRecord record = commandAt(game(conversion), i);
  int last = lastWord(record);
  TokenArgs t{conversion, 0, 0, "", "", ""};
  for (int k = 1; k <= COMMAND_WORDS;) {
    if (k > last) break;
    std::string prefix;
    t.negation.clear();
    std::int16_t w = word(record, k);
    int code = codeOf(w);
    if (code == TOKEN_NOT) {
      if (k < COMMAND_WORDS && codeOf(word(record, k + 1)) == TOKEN_NOT) {
        out.writeLine("NOT NOT");
        k += 2;
        continue;
      }
      prefix = t.negation = "NOT ";
      ++k;
      w = word(record, k);
      code = codeOf(w);
    }
    if (k > COMMAND_WORDS) {
      writeNotCarriedOver(out, "a NOT at the end of the record");
      break;
    }
    if (code >= TOKEN_COUNT) illegalToken(conversion, out, w, i);
    if (w != code) writeNotCarriedOver(out, "token word " + std::to_string(w));
    int arguments = argCount(code);
    if (k + arguments > COMMAND_WORDS) {
      writeNotCarriedOver(out, "a token that does not fit in the record");
      break;
    }
    if (code == TOKEN_REDIRECTTO && i < game(conversion).commandCount) {
      ++i;
      sentenceLine(prefix + "ReDirectTo ", i);
      CommandRecord next = commandAt(game(conversion), i);
      for (int before = 1; before <= k; ++before)
        if (word(next, before) != EMPTY_WORD)
          writeNotCarriedOver(out, "word " + std::to_string(before) + " of record " +
                                       std::to_string(i) + " before its tokens");
      record = next;
      last = lastWord(record);
      ++k;
      continue;
    }
    t.a = word(record, k + 1);
    t.b = word(record, k + 2);
    line.assign(prefix);
    bool documented = true;
    if (code == TOKEN_QUITTHISCMD || code == TOKEN_OR || code == TOKEN_REDIRECTTO)
      line.append(tokenRow(code).displayName);
    else
      documented = appendTokenLine(line, code, t);
    // RELOCATEALL has no line of the documented form, but a name.
    if (!documented || showsNegativeArgument(code, t)) {
      line.assign(prefix);
      appendPlainTokenLine(line, code, t);
    }
    out.writeLine(line);
    markUses(conversion.marks, code, t);
    k += arguments + 1;
  }
  out.writeLine("END_COMMAND");
  out.writeLine("");
}

}  // namespace

void writeCommandSource(Conversion& conversion, int& i, OutputWriter& out) {
  const CommandRecord record = commandAt(conversion.game, i);
  HeaderParts header = headerParts(record);
  header.verb = headerVerb(conversion.game, header.verb);
  out.writeLine("COMMAND " + sentenceText(header));

  TokenArgs t{conversion, 0, 0, "", header.noun, header.object};
  for (int k = 1; k <= COMMAND_WORDS;) {
    t.negation.clear();
    int code = codeOf(word(record, k));
    if (code == TOKEN_NOT) {
      t.negation = "NOT ";
      out.writeText("NOT ");
      if (++k > COMMAND_WORDS) break;
      code = codeOf(word(record, k));
    }
    if (code == TOKEN_QUITTHISCMD) break;
    if (code == TOKEN_REDIRECTTO) {
      ++i;
      out.writeLine("ReDirectTo " + sentenceText(headerParts(commandAt(conversion.game, i))));
      break;
    }
    t.a = word(record, k + 1);
    t.b = word(record, k + 2);
    if (code != TOKEN_NOT) {
      std::optional<std::string> line = tokenLine(code, t);
      if (!line) illegalToken(conversion, out, word(record, k), i);
      out.writeLine(*line);
      markUses(conversion.marks, code, t);
    }
    k += argCount(code) + 1;
    if (k <= COMMAND_WORDS && codeOf(word(record, k)) == TOKEN_OR) {
      out.writeLine(" OR ");
      ++k;
    }
  }
  out.writeLine("END_COMMAND");
  out.writeLine("");
}

namespace {

void writeCommands(Conversion& conversion, const SentencePlan& sentences, OutputWriter out) {
  std::string line;
  for (int i = 1; i <= conversion.game.commandCount; ++i) {
    if (conversion.originalForm)
      writeCommandSource(conversion, i, out);
    else
      writeLosslessCommand(conversion, sentences, i, line, out);
    writeJoined(out.screen(), {"Meta-command ", Decimal(i)});
  }
  writeUseLists(conversion.marks, out);
  out.commit();
}

}  // namespace

void writeCommandFile(Conversion& conversion, const std::vector<PlannedSentence>& sentences) {
  writeCommands(conversion, SentencePlan(sentences), createSourceFile(conversion, ".CMD"));
}

void writeCommandFile(Conversion& conversion, const SentencePlan& sentences, Journal& journal) {
  writeCommands(conversion, sentences, createSourceFile(conversion, journal, ".CMD"));
}

}  // namespace zorq
