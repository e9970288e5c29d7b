#include "compiler/word_classes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "common/text_utilities.h"
#include "common/verb_table.h"
#include "common/word_map.h"

namespace zorq {

namespace {

// True when a list of words, each with a blank before and after it, holds
// the word. The empty word is in no list.
bool listHasWord(std::string_view list, std::string_view word) {
  if (word.empty()) return false;
  // Looks for the word itself and tests its neighbours: every thing lookup
  // comes here, and searching for the leading blank would stop at each blank.
  for (std::size_t at = list.find(word, 1); at != std::string_view::npos;
       at = list.find(word, at + 1)) {
    std::size_t end = at + word.size();
    if (list[at - 1] == ' ' && end < list.size() && list[end] == ' ') return true;
  }
  return false;
}

// Nouns and creatures match by the same fields.
template <typename Record>
bool recordMatches(const Record& t, std::string_view word) {
  if (t.useSynonyms) return listHasWord(t.synonyms.view(), word);
  return t.name == word;
}

constexpr std::string_view NOISE_WORDS = " MY ITS AN A NOW PLEASE THE ";
constexpr std::string_view PREPOSITIONS =
    " TO INTO WITH FOR FROM AT ABOUT ANY BEHIND ACROSS OVER UNDER BY BESIDE NEAR INSIDE"
    " THROUGH THRU DOWN UP OFF ON IN ";
constexpr std::string_view SPECIAL_NOUN_WORDS =
    " ALL EXITS DOORS GAME IT THEM HIM HER VERB NAME NOUN OBJECT ANY DOOR ";
constexpr std::string_view PRONOUNS = " IT THEM HIM HER ";

// The words of a list in a map: the fixed lists are looked up with every
// word of every sentence. A word with a blank is in a list of single-blank
// words (see listHasWord) when it is a run of adjacent words, so the runs of
// a word's length are in the map too and only a longer word is looked for in
// the list.
class ListedWords {
 public:
  explicit ListedWords(std::string_view list) : list_(list) {
    static_assert(WORD_CAPACITY < 32, "a length is a bit of lengths_");
    std::vector<std::string_view> words;
    forEachListedWord(list, [&](std::string_view w) { words.push_back(w); });
    for (std::size_t first = 0; first < words.size(); ++first)
      for (std::size_t last = first; last < words.size(); ++last) {
        const char* begin = words[first].data();
        auto size = static_cast<std::size_t>(words[last].data() + words[last].size() - begin);
        if (size > WORD_CAPACITY) break;
        words_.insert({begin, size}, 0);
        lengths_[static_cast<unsigned char>(*begin)] |= std::uint32_t{1} << size;
      }
  }
  [[gnu::always_inline]] bool has(std::string_view word) const {
    if (word.empty()) return false;
    if (word.size() > WORD_CAPACITY) return listHasWord(list_, word);
    // Most words have no run of the list's words of their first character
    // and length, and need no lookup.
    std::uint32_t lengths = lengths_[static_cast<unsigned char>(word[0])];
    return (lengths >> word.size() & 1) != 0 && words_.contains(word);
  }

 private:
  std::string_view list_;
  WordMap words_;
  std::array<std::uint32_t, 256> lengths_{};  // bit n: a run of length n begins with the character
};

const ListedWords& specialNounWords() {
  static const ListedWords words(SPECIAL_NOUN_WORDS);
  return words;
}

// The defined numbers of each kind, never beyond the kind's range.
int lastDefinedNoun(const GameDatabase& game) {
  return std::min<int>(game.maxNoun, game.edition.maxNoun);
}
int lastDefinedCreature(const GameDatabase& game) {
  return std::min<int>(game.maxCreature, game.edition.maxCreature);
}
bool isDefinedNoun(const GameDatabase& game, int n) {
  return n >= game.edition.firstNoun && n <= lastDefinedNoun(game);
}

// A word as trimUpper gives it: the words of a sentence come so, and need
// no string of their own for a lookup.
bool isTrimmedUpper(std::string_view word) {
  if (word.size() > LINE_CAPACITY) return false;
  if (!word.empty() && (word.front() == ' ' || word.back() == ' ')) return false;
  return std::none_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// A high bit in each of eight bytes that is a blank or a..z, and in no
// other: each byte is tested without carries into its neighbours.
constexpr std::uint64_t blankOrSmallMarks(std::uint64_t bytes) {
  std::uint64_t seven = bytes & LOW_SEVEN_BITS;
  std::uint64_t small = (seven + EVERY_BYTE * (0x80 - 'a')) &
                        ~(seven + EVERY_BYTE * (0x80 - 'z' - 1)) & ~bytes & ~LOW_SEVEN_BITS;
  return blankMarks(bytes) | small;
}

// No blank and no small letter, at most a line long: a word as trimUpper
// gives it that the word index covers. The words of a sentence are so.
bool isPlainWord(std::string_view word) {
  return word.size() <= LINE_CAPACITY && !anyByteMarked(word, [](std::uint64_t bytes) { return blankOrSmallMarks(bytes); });
}

// The index answers for a plain word as the records do.
bool indexAnswers(const WordLookup& lookup, std::string_view word) {
  return lookup.index != nullptr && isPlainWord(word);
}

template <typename Use>
auto withTrimmedUpper(std::string_view word, Use use) {
  if (isTrimmedUpper(word)) return use(word);
  std::string upper = trimUpper(word);
  return use(std::string_view(upper));
}

bool isNumber(std::string_view word) {
  return !word.empty() &&
         std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Abbreviations of one and two characters.
struct Abbreviation {
  std::string_view shortForm;
  std::string_view verb;
};
constexpr Abbreviation ABBREVIATIONS[] = {
    {"E", "EAST"},      {"S", "SOUTH"},      {"N", "NORTH"},     {"W", "WEST"},
    {"U", "UP"},        {"D", "DOWN"},       {"L", "LOOK"},      {"I", "INVENTORY"},
    {"H", "HELP"},      {"Q", "QUIT"},       {"EX", "EXAMINE"},  {"NE", "NORTHEAST"},
    {"SE", "SOUTHEAST"}, {"NW", "NORTHWEST"}, {"SW", "SOUTHWEST"}, {"EXT", "EXTINGUISH"},
    {"LEAVE", "EXIT"},
};

// One row of the phrase table: word 1 in firstWords, and word 2 in
// secondWords when that is given (word 2 is then deleted).
struct PhraseRule {
  std::string_view firstWords;
  std::string_view secondWords;
  std::string_view verb;
};
constexpr PhraseRule PHRASE_RULES[] = {
    {" PICK ", " UP ", "GET"},
    {" TAKE ", " OFF ", "REMOVE"},
    {" GET TAKE ", "", "GET"},
    {" DUMP CAST THROW ", "", "THROW"},
    {" SHOUT YELL SCREAM ", "", "YELL"},
    {" CHECK INSPECT EXAMINE ", "", "EXAMINE"},
    {" FIGHT HIT ATTACK KILL ", "", "ATTACK"},
    {" TOUCH PUSH ", "", "PUSH"},
    {" FIRE SHOOT ", "", "FIRE"},
    {" SHUT CLOSE ", "", "CLOSE"},
    {" LOOK ", " IN AT ", "EXAMINE"},
    {" GO ", " INTO IN ", "ENTER"},
    {" TALK ", " TO ", "TELL"},
    {" TALK ", " WITH ", "TELL"},
    {" PUT ", " DOWN ", "DROP"},
    {" PUT ", " ON ", "WEAR"},
    {" PUT ", " OUT ", "EXTINGUISH"},
    {" PLACE PUT ", "", "PUT"},
};

void expandAbbreviation(WordList& words) {
  // Word 1 of every sentence is looked up here.
  static const WordMap rows = [] {
    WordMap byShortForm;
    for (std::size_t i = 0; i < std::size(ABBREVIATIONS); ++i)
      byShortForm.insert(ABBREVIATIONS[i].shortForm, static_cast<int>(i));
    return byShortForm;
  }();
  if (const int* row = rows.find(words[1].view())) words.set(1, ABBREVIATIONS[*row].verb);
}

// Applies the rule when word 2 fits it (word 1 is in its first words).
bool appliedPhraseRule(const PhraseRule& rule, WordList& words) {
  bool needsSecond = !rule.secondWords.empty();
  if (needsSecond && !listHasWord(rule.secondWords, words[2].view())) return false;
  words.set(1, rule.verb);
  if (needsSecond) words.remove(2);
  return true;
}

// The rules whose first words hold a word without a blank, in table order:
// word 1 of every sentence is looked up here.
struct RulesByFirstWord {
  WordMap numbers;  // a word's place in rules
  std::vector<std::vector<const PhraseRule*>> rules;
};

const RulesByFirstWord& rulesByFirstWord() {
  static const RulesByFirstWord byWord = [] {
    RulesByFirstWord r;
    for (const PhraseRule& rule : PHRASE_RULES)
      forEachListedWord(rule.firstWords, [&](std::string_view w) {
        int number = r.numbers.insert(w, static_cast<int>(r.rules.size()));
        if (number == static_cast<int>(r.rules.size())) r.rules.emplace_back();
        r.rules[static_cast<std::size_t>(number)].push_back(&rule);
      });
    return r;
  }();
  return byWord;
}

static_assert(std::none_of(std::begin(PHRASE_RULES), std::end(PHRASE_RULES),
                           [](const PhraseRule& r) { return r.verb.find(' ') != r.verb.npos; }));

// Answers whether word 1 then holds no blank: a rule's verb holds none.
bool applyPhraseRule(WordList& words) {
  std::string_view first = words[1].view();
  if (WordIndex::covers(first)) {
    const RulesByFirstWord& byWord = rulesByFirstWord();
    const int* number = byWord.numbers.find(first);
    if (number == nullptr) return true;
    for (const PhraseRule* rule : byWord.rules[static_cast<std::size_t>(*number)])
      if (appliedPhraseRule(*rule, words)) return true;
    return true;
  }
  for (const PhraseRule& rule : PHRASE_RULES)
    if (listHasWord(rule.firstWords, first) && appliedPhraseRule(rule, words)) return true;
  return false;
}

// The author's synonym lists: the highest verb index whose list holds the
// word gives the verb. Covered tells whether word 1 holds no blank.
void applyAuthorSynonyms(const WordLookup& lookup, WordList& words, bool covered) {
  if (lookup.index != nullptr && covered) {
    if (int index = lookup.index->synonymVerb(words[1].view()); index != 0)
      words.set(1, verbName(index));
    return;
  }
  const Str22 typed = words[1];  // kept while word 1 changes
  for (int index = 1; index <= LAST_VERB; ++index)
    if (listHasWord(lookup.game.verbSynonyms[index].view(), typed.view()))
      words.set(1, verbName(index));
}

}  // namespace

void WordList::remove(int k) {
  if (k < 1 || k > count_) return;
  for (int i = k; i < MAX_WORDS; ++i) words_[i] = words_[i + 1];
  words_[MAX_WORDS] = Str22();
  --count_;
}

bool isDefinedThing(const GameDatabase& game, int n) {
  return isDefinedNoun(game, n) ||
         (n >= game.edition.firstCreature && n <= lastDefinedCreature(game));
}

bool isNoiseWord(std::string_view word) {
  static const ListedWords words(NOISE_WORDS);
  return words.has(word);
}
bool isPreposition(std::string_view word) {
  static const ListedWords words(PREPOSITIONS);
  return words.has(word);
}
bool isPronoun(std::string_view word) {
  static const ListedWords words(PRONOUNS);
  return words.has(word);
}

bool matchesThing(const GameDatabase& game, int thing, std::string_view word) {
  if (word.empty()) return false;
  if (thing < game.edition.firstCreature) return recordMatches(game.noun(thing), word);
  return recordMatches(game.creature(thing), word);
}

int thingWithAdjective(const WordLookup& lookup, std::string_view word,
                       std::string_view adjective) {
  if (lookup.index != nullptr && WordIndex::covers(word))
    return lookup.index->withAdjective(word, adjective);
  return findMatchingThing(lookup, word, [&](int t) {
    return thingRecord(lookup.game, t).adjective == adjective;
  });
}

bool isNounWord(const WordLookup& lookup, std::string_view word) {
  if (indexAnswers(lookup, word)) {
    if (isNumber(word)) return true;
    for (int t : lookup.index->things(word))
      if (isDefinedNoun(lookup.game, t)) return true;
    return specialNounWords().has(word);
  }
  return withTrimmedUpper(word, [&](std::string_view w) {
    if (isNumber(w)) return true;
    auto isNoun = [&](int t) { return isDefinedNoun(lookup.game, t); };
    if (findMatchingThing(lookup, w, isNoun) != 0) return true;
    return specialNounWords().has(w);
  });
}

bool isCreatureWord(const WordLookup& lookup, std::string_view word) {
  if (indexAnswers(lookup, word)) {
    // The nouns come first: the last thing tells whether there is a creature.
    std::span<const std::int16_t> things = lookup.index->things(word);
    return !things.empty() && !isDefinedNoun(lookup.game, things.back());
  }
  return withTrimmedUpper(word, [&](std::string_view w) {
    auto isCreature = [&](int t) { return !isDefinedNoun(lookup.game, t); };
    return findMatchingThing(lookup, w, isCreature) != 0;
  });
}

bool isThingWord(const WordLookup& lookup, std::string_view word) {
  // A number, any thing the word names, or a special noun word.
  if (indexAnswers(lookup, word))
    return isNumber(word) || !lookup.index->things(word).empty() || specialNounWords().has(word);
  return isNounWord(lookup, word) || isCreatureWord(lookup, word);
}

bool foldVerb(const WordLookup& lookup, WordList& words) {
  return takenAsVerb(foldToVerbIndex(lookup, words), words);
}

bool takenAsVerb(int verbIndex, const WordList& words) {
  return verbIndex >= 0 || words[1] == "VERB";
}

int foldToVerbIndex(const WordLookup& lookup, WordList& words) {
  expandAbbreviation(words);
  bool covered = applyPhraseRule(words);
  applyAuthorSynonyms(lookup, words, covered);
  if (words[1] == "CHANGE_LOCATION") words.set(1, "CHANGE_LOCATIONS");
  return verbIndex(words[1].view());
}

int findThing(const WordLookup& lookup, std::string_view word, std::string_view adjective) {
  if (indexAnswers(lookup, word)) return lookup.index->chooseThing(word, adjective);
  const GameDatabase& game = lookup.game;
  return withTrimmedUpper(word, [&](std::string_view w) {
    if (lookup.index != nullptr && WordIndex::covers(w))
      return lookup.index->chooseThing(w, adjective);
    int firstMatch = 0;
    int answer = 0;
    int withAdjective = findMatchingThing(lookup, w, [&](int t) {
      if (thingRecord(game, t).adjective == adjective) return true;
      if (firstMatch == 0)
        firstMatch = answer = t;
      else if (isPresentAtStart(game, t))
        answer = t;
      return false;
    });
    return withAdjective != 0 ? withAdjective : answer;
  });
}

std::int16_t visibleLocation(const GameDatabase& game, int thing) {
  if (thing == 0) return 0;
  std::int16_t location = thingRecord(game, thing).location;
  for (int steps = 0; steps < MAX_CONTAINER_STEPS; ++steps) {
    if (!isDefinedNoun(game, location) || !game.noun(location).isOpen) break;
    location = game.noun(location).location;
  }
  return location;
}

bool isPresentAtStart(const GameDatabase& game, int thing) {
  std::int16_t location = visibleLocation(game, thing);
  return location == LOC_CARRIED || location == LOC_WORN || location == game.startingRoom;
}

}  // namespace zorq
