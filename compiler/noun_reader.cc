#include "compiler/noun_reader.h"

#include <cstdint>

#include "common/data_keywords.h"
#include "common/line_reader.h"
#include "common/text_utilities.h"
#include "compiler/data_reader.h"
#include "compiler/reference_checks.h"
#include "compiler/source_reports.h"
#include "compiler/text_warnings.h"

namespace zorq {

namespace {

constexpr auto NOUN_LETTERS = keywordLetters(NOUN_KEYWORDS);

ThingText thingText(NounRecord& noun) {
  return {noun.name, noun.adjective, noun.shortDescription, noun.synonyms, noun.useSynonyms};
}

LineUse applyNounKeyword(Compilation& c, const KeywordBlock& block, const KeywordLine& k) {
  std::int16_t n = block.number;
  std::string_view rawHeader = block.open.openingLine;
  NounRecord& noun = c.game.noun(n);
  const PropertyKeyword<NounRecord>* row = findLineKeyword(NOUN_KEYWORDS, NOUN_LETTERS, k);
  if (!row) return LineUse::Ignored;
  switch (row->setting) {
    case Setting::Flag:
      noun.*row->flag = row->value;
      return LineUse::Used;
    case Setting::Quantity:
      noun.*row->number = k.number;
      return LineUse::UsedQuantity;
    case Setting::Number:
      noun.*row->number = k.number;
      if (row->number == &NounRecord::location) {
        c.valueLines.noun(n)[NOUN_LOCATION] = currentLine(c);
        checkRef(c, k.number, rawHeader, k.asRead, CheckKind::Location);
      } else if (row->number == &NounRecord::key) {
        c.valueLines.noun(n)[NOUN_KEY] = currentLine(c);
        checkRef(c, k.number, rawHeader, k.asRead, CheckKind::NounOrNone);
      }
      return LineUse::UsedNumber;
    default:
      if (row->keyword == NOUN_SYNONYMS_KEYWORD)
        addSynonyms(c, thingText(noun), k.line);
      else
        noun.position = cut(toLower(restOfLine(k.line)), WORD_CAPACITY);
      return LineUse::Used;
  }
}

}  // namespace

namespace {

bool isKeyword(std::string_view word, std::span<const std::string_view> keywords) {
  for (std::string_view keyword : keywords)
    if (word == keyword) return true;
  return false;
}

// A fixed line that is a keyword line of the block with its number alone
// ("LOCATION 3"), or an END_ line: the line before it is likely left out.
// A keyword alone ("KEY", "LIGHT") is a fair name or adjective.
// The line comes trimmed and upper-cased.
void checkFixedLine(Compilation& c, std::string_view what, const LineText& held,
                    std::span<const std::string_view> keywords) {
  std::string_view upper = held.view();
  std::string_view word = firstWordView(held);
  // The word is a view of the line: it begins the line when it stands at its
  // start (a word after other text has a byte before it that no word holds).
  if (word.empty() || word.data() != upper.data()) return;
  std::string_view rest = upper.substr(word.size());
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  // The keyword and its number alone, perhaps with a comment: prose that
  // begins with a keyword goes on with words.
  std::size_t digits = 0;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
  std::string_view after = rest.substr(digits);
  while (!after.empty() && after.front() == ' ') after.remove_prefix(1);
  bool numbered = digits > 0 && (after.empty() || after.front() == ';');
  if (!word.starts_with("END_") && !(numbered && isKeyword(word, keywords))) return;
  warnAt(c, currentLine(c),
         "the " + std::string(what) + " line is the keyword line \"" + std::string(upper) +
             "\": a fixed line (name, adjective, short description) is likely left out");
}

}  // namespace

void readFixedLines(Compilation& c, LineReader& source, const ThingText& thing,
                    std::span<const std::string_view> keywords) {
  LineText name = trimmedUpper(source.readLineView());
  checkFixedLine(c, "name", name, keywords);
  checkGameText(c, "name", WORD_CAPACITY, name.view(), source.lostText());
  thing.name = name.view();
  thing.synonyms = " " + std::string(name.view()) + " ";
  LineText adjective = trimmedUpper(source.readLineView());
  checkFixedLine(c, "adjective", adjective, keywords);
  checkGameText(c, "adjective", WORD_CAPACITY, adjective.view(), source.lostText());
  thing.adjective = adjective.view();
  std::string_view shortDescription = source.readLineView();
  checkFixedLine(c, "short description", trimmedUpper(shortDescription), keywords);
  checkGameText(c, "short description", LINE_CAPACITY, shortDescription, source.lostText());
  thing.shortDescription = shortDescription;
}

void addSynonyms(Compilation& c, const ThingText& thing, std::string_view line) {
  std::string list = thing.synonyms.str() + " " + restOfLine(line) + " ";
  checkListLength(c, "synonym list", list);
  thing.synonyms = list;
  thing.useSynonyms = true;
}

std::string readNounBlock(Compilation& c, LineReader& source, std::string_view headerLine,
                          std::string_view rawHeader) {
  GameDatabase& g = c.game;
  int openedAt = source.lineNumber();
  std::int16_t n = openBlock(c, headerLine, rawHeader, CheckKind::Noun, g.edition.firstNoun,
                             g.edition.maxNoun, g.maxNoun);
  NounRecord& noun = g.noun(n);
  std::span<const std::string_view> keywords = blockKeywords(DataBlock::Noun);
  readFixedLines(c, source, thingText(noun), keywords);
  KeywordBlock block{{rawHeader, openedAt, statementKeyword(Statement::Noun).endKeyword},
                     keywords, n, applyNounKeyword};
  return readKeywordLines(c, source, block);
}

}  // namespace zorq
