#include "compiler/word_classes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/text_utilities.h"
#include "common/verb_table.h"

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
  for (const Abbreviation& a : ABBREVIATIONS) {
    if (words[1] == a.shortForm) {
      words.set(1, a.verb);
      return;
    }
  }
}

void applyPhraseRule(WordList& words) {
  for (const PhraseRule& rule : PHRASE_RULES) {
    if (!listHasWord(rule.firstWords, words[1].view())) continue;
    bool needsSecond = !rule.secondWords.empty();
    if (needsSecond && !listHasWord(rule.secondWords, words[2].view())) continue;
    words.set(1, rule.verb);
    if (needsSecond) words.remove(2);
    return;
  }
}

// The author's synonym lists: the highest verb index whose list holds the
// word gives the verb.
void applyAuthorSynonyms(const GameDatabase& game, WordList& words) {
  std::string typed = words[1].str();
  for (int index = 1; index <= LAST_VERB; ++index)
    if (listHasWord(game.verbSynonyms[index].view(), typed)) words.set(1, verbName(index));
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

bool isNoiseWord(std::string_view word) { return listHasWord(NOISE_WORDS, word); }
bool isPreposition(std::string_view word) { return listHasWord(PREPOSITIONS, word); }
bool isPronoun(std::string_view word) { return listHasWord(PRONOUNS, word); }

bool matchesThing(const GameDatabase& game, int thing, std::string_view word) {
  if (word.empty()) return false;
  if (thing < game.edition.firstCreature) return recordMatches(game.noun(thing), word);
  return recordMatches(game.creature(thing), word);
}

bool isNounWord(const GameDatabase& game, std::string_view word) {
  std::string w = trimUpper(word);
  if (isNumber(w)) return true;
  for (int n = game.edition.firstNoun; n <= lastDefinedNoun(game); ++n)
    if (matchesThing(game, n, w)) return true;
  return listHasWord(SPECIAL_NOUN_WORDS, w);
}

bool isCreatureWord(const GameDatabase& game, std::string_view word) {
  std::string w = trimUpper(word);
  for (int c = game.edition.firstCreature; c <= lastDefinedCreature(game); ++c)
    if (matchesThing(game, c, w)) return true;
  return false;
}

bool isThingWord(const GameDatabase& game, std::string_view word) {
  return isNounWord(game, word) || isCreatureWord(game, word);
}

bool foldVerb(const GameDatabase& game, WordList& words) {
  expandAbbreviation(words);
  applyPhraseRule(words);
  applyAuthorSynonyms(game, words);
  if (words[1] == "CHANGE_LOCATION") words.set(1, "CHANGE_LOCATIONS");
  return isVerb(words[1].view());
}

int findThing(const GameDatabase& game, std::string_view word, std::string_view adjective) {
  std::string w = trimUpper(word);
  std::vector<int> matches;
  int withAdjective = scanDefinedThings(game, [&](int t) {
    if (!matchesThing(game, t, w)) return false;
    if (thingRecord(game, t).adjective == adjective) return true;
    matches.push_back(t);
    return false;
  });
  if (withAdjective != 0) return withAdjective;
  if (matches.empty()) return 0;
  int answer = matches.front();
  for (std::size_t i = 1; i < matches.size(); ++i)
    if (isPresentAtStart(game, matches[i])) answer = matches[i];
  return answer;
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
