// The word classes of the sentence normaliser and the two lookups that make
// words canonical: verb folding onto the verb table and thing lookup among
// the defined nouns and creatures. Every word handed in is upper case;
// nothing here changes the game database.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/fixed_string.h"
#include "compiler/game_database.h"
#include "compiler/word_index.h"

namespace zorq {

inline constexpr int MAX_WORDS = 12;

// The words of one sentence, numbered 1 .. MAX_WORDS; words beyond the count
// are empty, and so is any word asked for beyond MAX_WORDS.
class WordList {
 public:
  const Str22& operator[](int k) const { return k >= 1 && k <= MAX_WORDS ? words_[k] : empty_; }
  // k is 1 .. MAX_WORDS; setting a word beyond the count extends the count.
  void set(int k, std::string_view word) {
    words_[k] = word;
    if (k > count_) count_ = k;
  }
  int count() const { return count_; }
  // Appends a word (callers keep the count below MAX_WORDS).
  void append(std::string_view word) { words_[++count_] = word; }
  // Deletes word k: the later words move up one place and the count drops.
  void remove(int k);

 private:
  std::array<Str22, MAX_WORDS + 1> words_{};
  Str22 empty_;
  int count_ = 0;
};

// Calls add(word) for every blank-free word that a list, read as words each
// with a blank before and after it, holds: every run of characters other
// than the blank that has a blank on both sides.
template <typename Add>
void forEachListedWord(std::string_view list, Add add) {
  std::size_t at = 0;
  while (at < list.size()) {
    std::size_t end = list.find(' ', at);
    if (end == std::string_view::npos) return;  // the last run has no blank after it
    if (end > at && at > 0) add(list.substr(at, end - at));
    at = end + 1;
  }
}

bool isNoiseWord(std::string_view word);
bool isPreposition(std::string_view word);
bool isPronoun(std::string_view word);

// A noun 300 .. maxNoun or a creature 500 .. maxCreature.
bool isDefinedThing(const GameDatabase& game, int n);
// Goes through the defined nouns in increasing order, then the defined
// creatures, until found(t) is true; answers that thing, or 0.
template <typename Found>
int scanDefinedThings(const GameDatabase& game, Found found) {
  const Edition& e = game.edition;
  int lastNoun = game.maxNoun < e.maxNoun ? game.maxNoun : e.maxNoun;
  for (int n = e.firstNoun; n <= lastNoun; ++n)
    if (found(n)) return n;
  int lastCreature = game.maxCreature < e.maxCreature ? game.maxCreature : e.maxCreature;
  for (int c = e.firstCreature; c <= lastCreature; ++c)
    if (found(c)) return c;
  return 0;
}

// A defined noun or creature (300 .. 699) matches a word by its synonym list
// (the word between blanks) when it uses synonyms, else by its whole name.
// The empty word matches nothing.
bool matchesThing(const GameDatabase& game, int thing, std::string_view word);

// Where the lookups below find the things a word matches and the verb of an
// author's synonym: in a word index when one is given, else in the records.
// The answers are the same.
struct WordLookup {
  WordLookup(const GameDatabase& g, const WordIndex* i = nullptr)  // NOLINT: implicit by design
      : game(g), index(i) {}
  const GameDatabase& game;
  const WordIndex* index;
};

// Goes through the defined things that match the word, in the order of
// scanDefinedThings, until found(t) is true; answers that thing, or 0.
template <typename Found>
int findMatchingThing(const WordLookup& lookup, std::string_view word, Found found) {
  if (lookup.index != nullptr && WordIndex::covers(word)) {
    for (int t : lookup.index->things(word))
      if (found(t)) return t;
    return 0;
  }
  return scanDefinedThings(lookup.game,
                           [&](int t) { return matchesThing(lookup.game, t, word) && found(t); });
}

// The first defined thing, in the order of scanDefinedThings, that matches
// the word and has the adjective; 0 for none.
int thingWithAdjective(const WordLookup& lookup, std::string_view word,
                       std::string_view adjective);

// A number, a defined noun that matches, or one of the special noun words.
bool isNounWord(const WordLookup& lookup, std::string_view word);
// A defined creature that matches.
bool isCreatureWord(const WordLookup& lookup, std::string_view word);
bool isThingWord(const WordLookup& lookup, std::string_view word);

// Folds word 1 onto a verb-table name (abbreviations, two-word phrases, the
// author's synonym lists); a phrase's second word is deleted where the rule
// says. True when word 1 then is a verb.
bool foldVerb(const WordLookup& lookup, WordList& words);
// Folds as foldVerb does and answers the verb-table index of word 1 then,
// -1 when it has none (as for the word VERB).
int foldToVerbIndex(const WordLookup& lookup, WordList& words);
// Whether word 1, folded to that index, is taken as a verb: the word VERB
// is, though it has no index.
bool takenAsVerb(int verbIndex, const WordList& words);

// The noun or creature a word means, preferring the one with the adjective,
// else the last match present at the start after the first; 0 for none.
int findThing(const WordLookup& lookup, std::string_view word, std::string_view adjective);

// The location of a thing (0 or 300 .. 699) after following open containers outwards; the
// chain is cut after MAX_CONTAINER_STEPS so that a container holding itself
// cannot trap the lookup.
inline constexpr int MAX_CONTAINER_STEPS = 200;
std::int16_t visibleLocation(const GameDatabase& game, int thing);

// The thing starts carried, worn or (visibly) in the starting room.
bool isPresentAtStart(const GameDatabase& game, int thing);

}  // namespace zorq
