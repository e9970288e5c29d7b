/*
 * Turns the data source into the game database, one statement at a time. readDataFile holds a
 * non-empty line as read and upper-cased, and readStatement either stores a setting from it or
 * hands the open LineReader to a block reader, which reads on to the end of its block. The last
 * line of the statement then decides whether the loop goes on. Results, source line numbers and
 * the string file live in the Compilation, and createStringFile must have run first, because the
 * closing step writes one more record.
 */
#include "compiler/data_reader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "common/data_keywords.h"
#include "common/description_kinds.h"
#include "common/line_reader.h"
#include "common/text_utilities.h"
#include "common/verb_table.h"
#include "compiler/creature_reader.h"
#include "compiler/description_store.h"
#include "compiler/noun_reader.h"
#include "compiler/room_reader.h"
#include "compiler/source_reports.h"
#include "compiler/text_warnings.h"

namespace zorq {

namespace {

// findStatement by the first character of the keyword.
constexpr auto STATEMENT_LETTERS =
    firstLetters(STATEMENT_KEYWORDS, [](const StatementKeyword& row) { return row.keyword; });

NumberMeaning meaningOf(LineUse use) {
  return use == LineUse::UsedQuantity ? NumberMeaning::Quantity : NumberMeaning::Name;
}

// QUESTION n text and ANSWER n text. Returns the text, stored or not.
std::string readQuestion(Compilation& c, std::string_view line, std::string_view rawLine,
                         std::array<Str80, MAX_QUESTION + 1>& texts) {
  // restOfLine runs twice, first to drop the keyword and then the number: "QUESTION 3 WHO?" leaves
  // " 3 WHO? " and then " WHO?  ", as both calls leave a blank at the end.
  std::string after = restOfLine(line);
  NumberFit fit = NumberFit::Fits;
  std::int16_t n = numberInText(after, fit);
  warnWrappedNumber(c, after, n, fit, NumberMeaning::Name);
  std::string text = restOfLine(after);
  warnIfUtf8(c, text);
  checkRef(c, n, "", rawLine, CheckKind::Question);
  // checkRef reports a bad number but does not stop the run, so this test is what keeps 26 from
  // indexing past the last element, 25.
  if (isValidReference(c.checks, n, CheckKind::Question)) texts[n] = text;
  return text;
}

// One line of the verb synonym block: the verb word and the list after it.
void attachVerbSynonyms(Compilation& c, const std::string& line) {
  std::string verb = firstWord(line);
  // No return here: the word still goes to verbNumber, and without a positive index the line is
  // reported a second time as ignored.
  if (!isVerb(verb)) reportInvalidVerb(c, verb);
  std::int16_t index = verbNumber(verb);
  if (index >= 1) {
    std::string list = " " + restOfLine(line) + " * ";
    // Comes before the store, since the Str80 in the table cuts the list to 80 characters.
    checkListLength(c, "verb synonym list", list);
    c.game.verbSynonyms[index] = list;
    return;
  }
  reportError(c, " >>> Ignored: \"" + line + "\"\n");
}

// Returns the end line as read, or "" when the file ended first.
std::string readVerbSynonyms(Compilation& c, LineReader& source, std::string_view openingLine) {
  int openedAt = source.lineNumber();
  while (!source.atEnd()) {
    std::string asRead = source.readLine();
    warnIfLineCut(c, source, asRead);
    // Tested on the line as read: " END_ X", with a blank in front, is not an end line and goes on
    // as a verb line.
    if (isEndLine(asRead)) return asRead;
    if (looksLikeOpener(asRead, Openers::DataFile))
      warnOpenerInBlock(c, asRead,
                        {openingLine, openedAt, statementKeyword(Statement::Verbs).endKeyword});
    attachVerbSynonyms(c, trimUpper(asRead));
  }
  reportMissingEnd(c, openingLine, openedAt);
  return {};
}

// A setting of the game: its number, and the line that wrote a checked one.
// The lives and the score are quantities; the other settings name a room.
void setGlobal(Compilation& c, std::int16_t GameData::*field, std::int16_t n,
               std::string_view rawLine) {
  GameDatabase& g = c.game;
  ValueLines& lines = c.valueLines;
  // Stored before the check, so a room number out of range is reported and still kept;
  // STARTING_ROOM without a number leaves 0.
  g.*field = n;
  if (field == &GameData::startingRoom) {
    lines.startingRoom = currentLine(c);
    checkRef(c, n, "", rawLine, CheckKind::Room);
  } else if (field == &GameData::resurrectionRoom) {
    lines.resurrectionRoom = currentLine(c);
    checkRef(c, n, "", rawLine, CheckKind::Room);
  } else if (field == &GameData::treasureRoom) {
    lines.treasureRoom = currentLine(c);
  }
}

// Reads one statement and the lines of its block; returns whether the last
// line read holds END OF FILE, which ends the file.
bool readStatement(Compilation& c, LineReader& source, const LineText& upper,
                   std::string_view rawLine) {
  std::string_view line = upper.view();
  std::string_view keyword = firstWordView(upper);
  const StatementKeyword* statement =
      firstMatch(STATEMENT_KEYWORDS, STATEMENT_LETTERS.startingLike(keyword),
                 [&](const StatementKeyword& row) { return sameWord(row.keyword, keyword); });
  if (statement) {
    switch (statement->statement) {
      case Statement::Room:
        return holdsStopText(readRoomBlock(c, source, line, rawLine));
      case Statement::Noun:
        return holdsStopText(readNounBlock(c, source, line, rawLine));
      case Statement::Creature:
        return holdsStopText(readCreatureBlock(c, source, line, rawLine));
      case Statement::Introduction:
        return holdsStopText(readIntroduction(c, source, rawLine));
      case Statement::Question:
        return holdsStopText(readQuestion(c, line, rawLine, c.game.questions));
      case Statement::Answer:
        return holdsStopText(readQuestion(c, line, rawLine, c.game.answers));
      case Statement::Verbs:
        return holdsStopText(readVerbSynonyms(c, source, rawLine));
      case Statement::Setting:
        break;
    }
  } else if (auto kind = descriptionKindOf(keyword)) {
    if (*kind == DescriptionKind::Intro)
      return holdsStopText(readIntroduction(c, source, rawLine));
    if (isDataDescription(*kind))
      return holdsStopText(readDescriptionBlock(c, source, rawLine, upper, *kind));
  }
  if (!statement) {
    // A line without a word (most are empty) is no slip.
    if (!keyword.empty())
      warnIgnoredLine(c, rawLine, keyword, blockKeywords(DataBlock::TopLevel), nullptr);
  } else {
    NumberFit fit = NumberFit::Fits;
    std::int16_t n = numberInText(line, fit);
    setGlobal(c, statement->number, n, rawLine);
    warnWrappedNumber(c, line, n, fit,
                      statement->quantity ? NumberMeaning::Quantity : NumberMeaning::Name);
  }
  // For a setting or an ignored line the whole upper-cased line is searched, so "MAX_LIVES 4 ; end
  // of file" stores 4 and then ends the file.
  return holdsStopText(upper);
}

}  // namespace

void reportInvalidVerb(Compilation& c, std::string_view verb) {
  reportError(c, "ERROR: \"" + std::string(verb) + "\" is not a valid verb!\n");
}

std::int16_t openBlock(Compilation& c, std::string_view headerLine, std::string_view rawHeader,
                       CheckKind kind, std::int16_t low, std::int16_t high,
                       std::int16_t& maximum) {
  NumberFit fit = NumberFit::Fits;
  std::int16_t n = numberInText(headerLine, fit);
  warnWrappedNumber(c, headerLine, n, fit, NumberMeaning::Name);
  checkRef(c, n, "", rawHeader, kind);
  // Past this call n lies in low .. high, which the index into headers relies on. checkRef goes
  // first so that its report is out before the run stops.
  fatalRangeCheck(c, n, low, high);
  // Headers may come in any order: 305 and then 302 leaves 305.
  maximum = std::max(maximum, n);
  c.valueLines.headers[n] = currentLine(c);
  return n;
}

std::string readKeywordLines(Compilation& c, LineReader& source, const KeywordBlock& block) {
  while (std::optional<std::string_view> asRead = source.nextLine()) {
    KeywordLine k;
    k.asRead = *asRead;
    warnIfLineCut(c, source, k.asRead);
    // k.line and k.keyword point into this local and end with the pass, so apply must copy text it
    // wants to keep.
    LineText upper = trimmedUpper(k.asRead);
    k.line = upper.view();
    k.keyword = firstWordView(upper);
    // Tested before apply, so a block cannot take its end word as a keyword. The line is copied
    // because upper dies on return.
    if (sameWord(k.keyword, block.open.endWord)) return std::string(k.line);
    k.number = numberInText(upper, k.numberFit);
    LineUse use = block.apply(c, block, k);
    if (use == LineUse::Ignored)
      warnIgnoredLine(c, k.asRead, k.keyword, block.keywords, &block.open);
    else if (use != LineUse::Used)
      warnWrappedNumber(c, k.line, k.number, k.numberFit, meaningOf(use));
  }
  reportMissingEnd(c, block.open.openingLine, block.open.openedAt);
  return {};
}

void readDataFile(Compilation& c) {
  {
    // A source that is already open is moved into the reader; otherwise it is opened by name. The
    // inner braces end the reader before the closing steps run.
    LineReader source = c.dataSourceFile ? LineReader(std::move(c.dataSourceFile), c.names.dataSource, c.screen)
                                         : openLineReader(c.files, c.screen, c.names.dataSource);
    ReadingSource reading(c, source);
    while (std::optional<std::string_view> asRead = source.nextLine()) {
      // An empty line (most lines between blocks) is no statement and no slip.
      if (asRead->empty()) continue;
      // A block's reader reads on while its header line is still needed.
      LineText rawLine = heldLine(*asRead);
      warnIfLineCut(c, source, rawLine.view());
      LineText line = trimmedUpper(rawLine.view());
      // A break, not a return: the steps after the loop are due after END OF FILE as well.
      if (readStatement(c, source, line, rawLine.view())) break;
    }
  }
  closeStringFile(c);
  // Waits for the whole file because the starting and resurrection rooms may be set in either
  // order.
  applyResurrectionRule(c.game);
  countContents(c.game);
}

}  // namespace zorq
