#include "compiler/line_warnings.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/description_kinds.h"
#include "common/text_utilities.h"
#include "compiler/keyword_typos.h"
#include "compiler/source_reports.h"

namespace zorq {

namespace {

// The numbered openers of the data source besides its description blocks.
constexpr std::array<std::string_view, 5> DATA_OPENERS = {"ROOM", "NOUN", "CREATURE", "QUESTION",
                                                          "ANSWER"};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isUpperWordStart(char c) { return c >= 'A' && c <= 'Z'; }

std::string_view withoutLeadingSpace(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

bool numberFollows(std::string_view rest) {
  rest = withoutLeadingSpace(rest);
  return !rest.empty() && isDigit(rest.front());
}

bool isDataOpener(std::string_view word) {
  for (std::string_view opener : DATA_OPENERS)
    if (word == opener) return true;
  std::optional<DescriptionKind> kind = descriptionKindOf(word);
  return kind && isDataDescription(*kind);
}

// "ROOMS" and "EXITS" are words of their own, not slips for ROOM and EXIT.
bool isPluralOf(std::string_view word, std::string_view keyword) {
  return word.size() == keyword.size() + 1 && word.back() == 'S' && word.starts_with(keyword);
}

void noteOpening(Compilation& c, const OpenBlock& block) {
  noteAt(c, block.openedAt,
         "the block still open began here: " + std::string(withoutLeadingSpace(block.openingLine)));
}

std::string missingEnd(const OpenBlock& block) {
  return block.endWord.empty() ? "END_ line" : std::string(block.endWord);
}

}  // namespace

bool isDataDescription(DescriptionKind kind) {
  DescriptionOwner owner = descriptionKind(kind).owner;
  return owner != DescriptionOwner::Message && owner != DescriptionOwner::Game;
}

bool looksLikeOpener(std::string_view line, Openers openers) {
  line = withoutLeadingSpace(line);
  if (line.empty() || !isUpperWordStart(line.front())) return false;
  // The openers of a message or command file all begin with one letter, so
  // that every other line is settled without a look at its word.
  if (openers == Openers::MessageFile && line.front() != 'M') return false;
  if (openers == Openers::CommandFile && line.front() != 'C') return false;
  // Every opener is written in upper case, so a small letter in the first
  // word, as nearly every text line has, settles it at once.
  std::size_t end = 0;
  for (; end < line.size() && isWordChar(line[end]); ++end)
    if (line[end] >= 'a' && line[end] <= 'z') return false;
  std::string_view word = line.substr(0, end);
  std::string_view rest = line.substr(end);
  // Text lines seldom have a number after their first word: that test goes first.
  switch (openers) {
    case Openers::DataFile:
      return numberFollows(rest) && isDataOpener(word);
    case Openers::MessageFile:
      return numberFollows(rest) && word == "MESSAGE";
    case Openers::CommandFile:
      return word == "COMMAND" || word == "C_";
  }
  return false;
}

void warnIgnoredLine(Compilation& c, std::string_view asRead, std::string_view keyword,
                     std::span<const std::string_view> keywords, const OpenBlock* block) {
  std::string_view line = withoutLeadingSpace(asRead);
  // Comments begin with punctuation, or with a word that is no slip.
  if (line.empty() || !((line.front() >= 'A' && line.front() <= 'Z') ||
                        (line.front() >= 'a' && line.front() <= 'z')))
    return;
  if (block != nullptr && looksLikeOpener(line, Openers::DataFile)) {
    warnOpenerInBlock(c, line, *block);
    return;
  }
  // A slip is written as keywords are: in upper case, or with its number
  // after it. Free text in mixed case ("Right of the door") stays a comment.
  std::size_t end = 0;
  while (end < line.size() && isWordChar(line[end])) ++end;
  std::string_view written = line.substr(0, end);
  bool upper = std::none_of(written.begin(), written.end(),
                            [](char ch) { return ch >= 'a' && ch <= 'z'; });
  if (!upper && !numberFollows(line.substr(end))) return;
  std::optional<std::string_view> meant = likelyKeyword(keyword, keywords);
  if (!meant || isPluralOf(keyword, *meant)) return;
  warnAt(c, currentLine(c),
         std::string(keyword) + " is no keyword here, so the line is ignored; did you mean " +
             std::string(*meant) + "?");
}

void warnOpenerInBlock(Compilation& c, std::string_view asRead, const OpenBlock& block) {
  warnAt(c, currentLine(c),
         quoted(cut(withoutLeadingSpace(asRead), LINE_CAPACITY)) +
             " inside a block still open is not read as its own block: likely a missing " +
             missingEnd(block) + " before it");
  noteOpening(c, block);
}

void warnOddTextLine(Compilation& c, std::string_view asRead, const OpenBlock& block,
                     Openers openers) {
  std::string_view line = withoutLeadingSpace(asRead);
  if (line.size() != asRead.size() && isEndLine(line)) {
    warnAt(c, currentLine(c),
           "an END_ line with blanks or tabs in front is read as text, and the block goes on; "
           "begin the line with END_");
    return;
  }
  if (!looksLikeOpener(line, openers)) return;
  warnAt(c, currentLine(c),
         quoted(cut(line, LINE_CAPACITY)) + " is read as text of the block still open: likely "
         "a missing " + missingEnd(block) + " before it");
  noteOpening(c, block);
}

void warnUnfitNumber(Compilation& c, std::string_view line, std::int16_t taken, NumberFit fit,
                     NumberMeaning meaning) {
  if (fit == NumberFit::NegativeForm && meaning == NumberMeaning::Quantity) return;
  std::string_view rest = line;
  while (!rest.empty() && !isDigit(rest.front())) rest.remove_prefix(1);
  std::size_t digits = 0;
  while (digits < rest.size() && isDigit(rest[digits])) ++digits;
  warnAt(c, currentLine(c),
         std::string(rest.substr(0, digits)) + " does not fit 16 bits and is taken as " +
             std::to_string(taken));
}

}  // namespace zorq
