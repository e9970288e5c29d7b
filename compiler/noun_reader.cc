#include "compiler/noun_reader.h"

#include <array>
#include <cstdint>

#include "common/line_reader.h"
#include "common/text_utilities.h"
#include "compiler/data_reader.h"
#include "compiler/reference_checks.h"
#include "compiler/source_reports.h"
#include "compiler/text_warnings.h"

namespace zorq {

namespace {

// The keywords whose number is a quantity; LOCATION and KEY, which name a
// place and a noun, are read on their own.
struct NumberKeyword {
  std::string_view keyword;
  std::int16_t NounRecord::*field;
};

constexpr std::array<NumberKeyword, 6> NUMBER_KEYWORDS = {{
    {"WEIGHT", &NounRecord::weight},
    {"SIZE", &NounRecord::size},
    {"SCORE", &NounRecord::points},
    {"POINTS", &NounRecord::points},
    {"NUM_SHOTS", &NounRecord::numShots},
    {"BULLETS", &NounRecord::numShots},
}};

struct FlagKeyword {
  std::string_view keyword;
  bool NounRecord::*field;
  bool value;
};

constexpr std::array<FlagKeyword, 38> FLAG_KEYWORDS = {{
    {"IS_GUN", &NounRecord::isGun, true},
    {"CAN_SHOOT", &NounRecord::isGun, true},
    {"READABLE", &NounRecord::readable, true},
    {"UNREADABLE", &NounRecord::readable, false},
    {"TOUCHABLE", &NounRecord::pushable, true},
    {"PUSHABLE", &NounRecord::pushable, true},
    {"TURNABLE", &NounRecord::turnable, true},
    {"PLAYABLE", &NounRecord::playable, true},
    {"PULLABLE", &NounRecord::pullable, true},
    {"PLURAL", &NounRecord::plural, true},
    {"ON", &NounRecord::isOn, true},
    {"OFF", &NounRecord::isOn, false},
    {"CLOSEABLE", &NounRecord::closable, true},
    {"CLOSABLE", &NounRecord::closable, true},
    {"UNCLOSEABLE", &NounRecord::closable, false},
    {"UNCLOSABLE", &NounRecord::closable, false},
    {"WEARABLE", &NounRecord::wearable, true},
    {"UNWEARABLE", &NounRecord::wearable, false},
    {"OPEN", &NounRecord::isOpen, true},
    {"CLOSED", &NounRecord::isOpen, false},
    {"LOCKABLE", &NounRecord::lockable, true},
    {"UNLOCKABLE", &NounRecord::lockable, false},
    {"LOCKED", &NounRecord::isLocked, true},
    {"UNLOCKED", &NounRecord::isLocked, false},
    {"EDIBLE", &NounRecord::edible, true},
    {"INEDIBLE", &NounRecord::edible, false},
    {"DRINKABLE", &NounRecord::drinkable, true},
    {"UNDRINKABLE", &NounRecord::drinkable, false},
    {"POISONOUS", &NounRecord::poisonous, true},
    {"NONPOISONOUS", &NounRecord::poisonous, false},
    {"NON-POISONOUS", &NounRecord::poisonous, false},
    {"MOVEABLE", &NounRecord::movable, true},
    {"MOVABLE", &NounRecord::movable, true},
    {"UNMOVEABLE", &NounRecord::movable, false},
    {"UNMOVABLE", &NounRecord::movable, false},
    {"IS_LIGHT", &NounRecord::isLight, true},
    {"LIGHT", &NounRecord::isLight, true},
    {"GAME_WIN", &NounRecord::gameWin, true},
}};

ThingText thingText(NounRecord& noun) {
  return {noun.name, noun.adjective, noun.shortDescription, noun.synonyms, noun.useSynonyms};
}

constexpr std::array<std::string_view, 4> OTHER_KEYWORDS = {"LOCATION", "KEY", "NOUN_SYNONYMS",
                                                            "POSITION"};

// Every keyword of a noun block, for telling slips from comments.
constexpr std::array<std::string_view,
                     NUMBER_KEYWORDS.size() + FLAG_KEYWORDS.size() + OTHER_KEYWORDS.size()>
    NOUN_KEYWORDS = [] {
      std::array<std::string_view,
                 NUMBER_KEYWORDS.size() + FLAG_KEYWORDS.size() + OTHER_KEYWORDS.size()>
          all{};
      std::size_t at = 0;
      for (const auto& number : NUMBER_KEYWORDS) all[at++] = number.keyword;
      for (const auto& flag : FLAG_KEYWORDS) all[at++] = flag.keyword;
      for (std::string_view word : OTHER_KEYWORDS) all[at++] = word;
      return all;
    }();

LineUse applyNounKeyword(Compilation& c, std::int16_t n, std::string_view rawHeader,
                         const KeywordLine& k) {
  NounRecord& noun = c.game.noun(n);
  for (const auto& [keyword, field] : NUMBER_KEYWORDS)
    if (k.keyword == keyword) {
      noun.*field = k.number;
      return LineUse::UsedQuantity;
    }
  for (const auto& [keyword, field, value] : FLAG_KEYWORDS)
    if (k.keyword == keyword) {
      noun.*field = value;
      return LineUse::Used;
    }
  if (k.keyword == "LOCATION") {
    noun.location = k.number;
    c.valueLines.noun(n)[NOUN_LOCATION] = currentLine(c);
    checkRef(c, k.number, rawHeader, k.asRead, CheckKind::Location);
  } else if (k.keyword == "KEY") {
    noun.key = k.number;
    c.valueLines.noun(n)[NOUN_KEY] = currentLine(c);
    checkRef(c, k.number, rawHeader, k.asRead, CheckKind::NounOrNone);
  } else if (k.keyword == "NOUN_SYNONYMS") {
    addSynonyms(c, thingText(noun), k.line);
  } else if (k.keyword == "POSITION") {
    noun.position = cut(toLower(restOfLine(k.line)), WORD_CAPACITY);
  } else {
    return LineUse::Ignored;
  }
  return k.keyword == "LOCATION" || k.keyword == "KEY" ? LineUse::UsedNumber : LineUse::Used;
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
void checkFixedLine(Compilation& c, std::string_view what, std::string_view line,
                    std::span<const std::string_view> keywords) {
  std::string upper = trimUpper(line);
  std::string_view word = firstWordView(upper);
  if (word.empty() || !upper.starts_with(word)) return;
  std::string_view rest = std::string_view(upper).substr(word.size());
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
         "the " + std::string(what) + " line is the keyword line \"" + upper +
             "\": a fixed line (name, adjective, short description) is likely left out");
}

}  // namespace

void readFixedLines(Compilation& c, LineReader& source, const ThingText& thing,
                    std::span<const std::string_view> keywords) {
  std::string name = trimUpper(source.readLine());
  checkFixedLine(c, "name", name, keywords);
  checkGameText(c, "name", WORD_CAPACITY, name, source.lostText());
  thing.name = name;
  thing.synonyms = " " + name + " ";
  std::string adjective = trimUpper(source.readLine());
  checkFixedLine(c, "adjective", adjective, keywords);
  checkGameText(c, "adjective", WORD_CAPACITY, adjective, source.lostText());
  thing.adjective = adjective;
  std::string_view shortDescription = source.readLineView();
  checkFixedLine(c, "short description", shortDescription, keywords);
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
  readFixedLines(c, source, thingText(noun), NOUN_KEYWORDS);
  KeywordBlock block{{rawHeader, openedAt, "END_NOUN"}, NOUN_KEYWORDS};
  return readKeywordLines(c, source, block, [&](const KeywordLine& k) {
    return applyNounKeyword(c, n, rawHeader, k);
  });
}

}  // namespace zorq
