/*
 * Holds the word index to the answers that the records give. Small hand-made games fix the layout
 * rules for names, synonym lists and verbs. After them, random games send the same words through
 * two lookups, one with the index and one without, and compare each result. The index copies what
 * it needs when it is built, so every test fills its game first and constructs the index
 * afterwards.
 */
#include "compiler/word_index.h"

#include <gtest/gtest.h>

#include <random>
#include <span>
#include <type_traits>
#include <string>
#include <vector>

#include "common/verb_table.h"
#include "compiler/sentence.h"
#include "compiler/word_classes.h"

namespace zorq {
namespace {

std::vector<std::int16_t> thingsOf(const WordIndex& index, std::string_view word) {
  // The span points into the index's own storage; the copy gives a vector that can be compared and
  // printed.
  std::span<const std::int16_t> things = index.things(word);
  return {things.begin(), things.end()};
}

// The things that match a word, found by going through every record.
std::vector<std::int16_t> scannedThings(const GameDatabase& game, std::string_view word) {
  std::vector<std::int16_t> things;
  // Answering false each time keeps the scan going to its end, so it collects every match instead
  // of stopping at the first.
  scanDefinedThings(game, [&](int t) {
    if (matchesThing(game, t, word)) things.push_back(static_cast<std::int16_t>(t));
    return false;
  });
  return things;
}

TEST(WordIndex, HoldsTheWordsBetweenBlanksAndTheWholeNames) {
  GameDatabase game;
  game.noun(300).name = "ROPE";
  game.noun(301).name = "LAMP";
  game.noun(301).useSynonyms = true;
  // With no blank at either end, the first and last words of this list are not listed words.
  game.noun(301).synonyms = "LAMP  LANTERN TORCH LIGHT";
  game.noun(302).name = "BRASS LAMP";
  game.noun(303).name = "ROPE";
  game.noun(303).useSynonyms = true;
  // ROPE comes twice for the same thing; the index skips the second because the word's latest
  // thing is already 303.
  game.noun(303).synonyms = " ROPE CORD ROPE ";
  game.noun(304).name = "STATUE";
  game.maxNoun = 303;
  game.creature(500).name = "ROPE";
  game.creature(501).useSynonyms = true;
  game.creature(501).synonyms = " TORCH ";
  game.maxCreature = 501;
  struct Case {
    std::string_view word;
    std::vector<std::int16_t> things;
  };
  const Case cases[] = {
      {"ROPE", {300, 303, 500}},  // nouns first, a thing named twice once
      {"LANTERN", {301}},
      {"TORCH", {301, 501}},
      {"LAMP", {}},   // no blank before it
      {"LIGHT", {}},  // no blank after it
      {"BRASS", {}},  // a name is matched whole
      {"STATUE", {}},  // beyond the highest noun
      {"CORD", {303}},
      {"", {}},
  };
  WordIndex index(game);
  for (const Case& c : cases) {
    // Index and scan are both held to the written answer, so they cannot agree on a wrong one.
    EXPECT_EQ(thingsOf(index, c.word), c.things) << c.word;
    EXPECT_EQ(scannedThings(game, c.word), c.things) << c.word;
  }
}

TEST(WordIndex, GivesTheHighestVerbWhoseListHoldsTheWord) {
  GameDatabase game;
  game.verbSynonyms[verbNumber("DUMMY_VERB1")] = "  GRAB PLUGH  * ";
  game.verbSynonyms[verbNumber("GET")] = "  GRAB SNATCH  * ";
  game.verbSynonyms[0] = "  FROB  * ";
  WordIndex index(game);
  // The expectation for GRAB rests on this order. The index goes through the verbs upwards and
  // overwrites, so the later list wins.
  ASSERT_GT(verbNumber("DUMMY_VERB1"), verbNumber("GET"));
  EXPECT_EQ(index.synonymVerb("GRAB"), verbNumber("DUMMY_VERB1"));
  EXPECT_EQ(index.synonymVerb("SNATCH"), verbNumber("GET"));
  EXPECT_EQ(index.synonymVerb("PLUGH"), verbNumber("DUMMY_VERB1"));
  EXPECT_EQ(index.synonymVerb("FROB"), 0);  // the list of ANY is never used
  EXPECT_EQ(index.synonymVerb(""), 0);
}

TEST(WordIndex, OnlyWordsWithoutABlankAreCovered) {
  EXPECT_TRUE(WordIndex::covers("LAMP"));
  EXPECT_TRUE(WordIndex::covers(""));
  // The sizes take different paths: BRASS LAMP has ten bytes and is read in overlapping pieces of
  // eight, " LAMP" has five and is read in two overlapping pieces of four.
  EXPECT_FALSE(WordIndex::covers("BRASS LAMP"));
  EXPECT_FALSE(WordIndex::covers(" LAMP"));
}

// Random games built from a few words, so that names, synonym lists and
// adjectives often share them, with lists of every shape.
class RandomGame {
 public:
  explicit RandomGame(unsigned seed) : random_(seed) {
    const Edition& e = game.edition;
    game.startingRoom = 2;
    game.maxRoom = 5;
    // Runs from no noun at all to 40 past the first. Records are filled up to 45 past it, so some
    // named nouns lie beyond the maximum and must not be found.
    game.maxNoun = static_cast<std::int16_t>(pick(e.firstNoun - 1, e.firstNoun + 40));
    // A maximum above the edition's own, which the scan has to cut back.
    if (chance(10)) game.maxNoun = static_cast<std::int16_t>(e.maxNoun + 5);
    game.maxCreature = static_cast<std::int16_t>(pick(0, e.firstCreature + 30));
    for (int n = e.firstNoun; n <= e.firstNoun + 45; ++n) fillThing(game.noun(n));
    for (int c = e.firstCreature; c <= e.firstCreature + 35; ++c) fillThing(game.creature(c));
    // Starts at 0 so that the list of ANY is sometimes filled, which both lookups must ignore.
    for (int v = 0; v <= LAST_VERB; ++v)
      if (chance(30)) game.verbSynonyms[v] = wordList();
  }

  // A word of the vocabulary, sometimes with a blank, in either case, or
  // rarely no word at all.
  std::string word() {
    if (chance(3)) return chance(50) ? "" : "  ";
    static const std::vector<std::string> WORDS = {
        "LAMP", "LAMPS", "BALL", "RED", "OLD", "GUARD", "ROPE", "X", "IT",  "GET",
        "TAKE", "GRAB", "L",     "BOB", "A",   "*",     "ALL",  "42", "AND", "LANTERN"};
    std::string w = WORDS[pick(0, static_cast<int>(WORDS.size()) - 1)];
    // Words with a blank are not covered by the index, so they test the way back to the records.
    if (chance(8)) w += " " + WORDS[pick(0, static_cast<int>(WORDS.size()) - 1)];
    if (chance(8)) w = " " + w + " ";
    if (chance(5)) w = toLowerCase(w);
    return w;
  }

  // How a distribution maps the generator's numbers is left to the standard library, so a seed may
  // give another game elsewhere; exact counts cannot be expected.
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool chance(int percent) { return pick(1, 100) <= percent; }

  GameDatabase game;

 private:
  static std::string toLowerCase(std::string w) {
    for (char& c : w)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return w;
  }

  // Words joined by one or more blanks, with or without blanks around them.
  std::string wordList() {
    // Without this blank the first word has none before it and is not listed.
    std::string list = chance(70) ? " " : "";
    for (int k = pick(0, 5); k > 0; --k) {
      list += word();
      list += std::string(static_cast<std::size_t>(pick(1, 2)), ' ');
    }
    // Drops one blank. If it was the only one after the last word, that word is no longer listed,
    // and a word added below is joined onto it.
    if (chance(20) && !list.empty()) list.pop_back();
    if (chance(20)) list += word();
    return list;
  }

  template <typename Record>
  void fillThing(Record& thing) {
    thing.name = chance(10) ? "" : word();
    thing.adjective = chance(40) ? "" : word();
    thing.useSynonyms = chance(50);
    // Sometimes fills a list that the flag says not to use, which shows up a lookup that reads it
    // anyway.
    if (thing.useSynonyms || chance(20)) thing.synonyms = wordList();
    // The container may be the thing itself, closed, or beyond maxNoun, so chains that loop or
    // break off occur too.
    auto container = static_cast<std::int16_t>(game.edition.firstNoun + pick(0, 45));
    const std::int16_t locations[] = {0, LOC_CARRIED, LOC_WORN, 2, 3, container};
    thing.location = locations[pick(0, 5)];
    if constexpr (std::is_same_v<Record, NounRecord>) thing.isOpen = chance(50);
  }

  std::mt19937 random_;
};

TEST(WordIndex, LookupsThroughTheIndexAnswerAsTheRecordsDo) {
  int thingsFound = 0;
  int verbsFolded = 0;
  for (unsigned seed = 1; seed <= 300; ++seed) {
    RandomGame r(seed);
    const GameDatabase& game = r.game;
    WordIndex index(game);
    WordLookup records(game);
    WordLookup indexed(game, &index);
    for (int k = 0; k < 60; ++k) {
      std::string w = r.word();
      std::string a = r.chance(30) ? "" : r.word();
      SCOPED_TRACE("seed " + std::to_string(seed) + " word '" + w + "' adjective '" + a + "'");
      // things() answers only for words without a blank; the comparisons below take the others as
      // well.
      if (WordIndex::covers(w)) {
        EXPECT_EQ(thingsOf(index, w), scannedThings(game, w));
      }
      EXPECT_EQ(isNounWord(indexed, w), isNounWord(records, w));
      EXPECT_EQ(isCreatureWord(indexed, w), isCreatureWord(records, w));
      EXPECT_EQ(isThingWord(indexed, w), isThingWord(records, w));
      int thing = findThing(indexed, w, a);
      EXPECT_EQ(thing, findThing(records, w, a));
      if (thing != 0) ++thingsFound;

      WordList byIndex;
      byIndex.append(a);
      byIndex.append(w);
      // Copied before either call, so both start from the same words.
      WordList byRecords = byIndex;
      EXPECT_EQ(mergeAdjective(indexed, byIndex, 1), mergeAdjective(records, byRecords, 1));
      EXPECT_EQ(byIndex.count(), byRecords.count());
      EXPECT_EQ(byIndex[1], byRecords[1]);

      WordList verbByIndex;
      // The word goes first here, since foldVerb works on word 1, and the adjective stands where a
      // phrase's second word would.
      verbByIndex.append(w);
      verbByIndex.append(a);
      WordList verbByRecords = verbByIndex;
      EXPECT_EQ(foldVerb(indexed, verbByIndex), foldVerb(records, verbByRecords));
      // Counts a fold when word 1 no longer equals the word handed in.
      if (verbByIndex[1] != verbByRecords[1].view() || verbByIndex[1] != std::string_view(w))
        ++verbsFolded;
      EXPECT_EQ(verbByIndex[1], verbByRecords[1]);
      EXPECT_EQ(verbByIndex[2], verbByRecords[2]);
      EXPECT_EQ(verbByIndex.count(), verbByRecords.count());
    }
  }
  // The random games do name things and fold verbs.
  EXPECT_GT(thingsFound, 1000);
  EXPECT_GT(verbsFolded, 1000);
}

}  // namespace
}  // namespace zorq
