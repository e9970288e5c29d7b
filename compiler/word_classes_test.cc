/*
 * Pins down the answers of the word lists, verb folding and thing lookup, mostly with tables of
 * cases run against one small game. The fixture builds that game afresh for each test, so a test
 * may change records or maximums without touching the next. Lookups are handed the game itself,
 * which converts to a WordLookup without an index, so the path through the records is what runs
 * here. Word lists go in through wordsOf and come back through wordsIn, because folding and
 * removal change them in place. One test compares the fixed word classes with a plain text search
 * over random words.
 */
#include "compiler/word_classes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/verb_table.h"

namespace zorq {
namespace {

// Rooms 2 (start) and 3; a red and a blue ball in room 3, an open box with a
// lamp (synonym LANTERN) in the start room, a bed; BOB the creature.
class WordClassesTest : public ::testing::Test {
 protected:
  WordClassesTest() {
    game.startingRoom = 2;
    game.maxRoom = 3;
    defineNoun(300, "ROPE", "", 3);
    defineNoun(301, "BALL", "RED", 3);
    defineNoun(302, "BALL", "BLUE", 3);
    // The box must be open, or the lamp at location 303 would not count as being in room 2.
    defineNoun(303, "BOX", "", 2).isOpen = true;
    defineNoun(304, "BED", "", 2);
    NounRecord& lamp = defineNoun(305, "LAMP", "BRASS", 303);
    // With this flag the name is no longer consulted, so the list has to repeat LAMP for the lamp
    // to answer to its own name.
    lamp.useSynonyms = true;
    lamp.synonyms = " LAMP LANTERN ";
    // Scans stop at maxNoun and maxCreature, so a test that adds noun 306 must raise the maximum
    // as well. Creature 500 is inside the range but has no name, and so matches nothing.
    game.maxNoun = 305;
    game.creature(501).name = "BOB";
    game.creature(501).location = 2;
    game.maxCreature = 501;
  }

  // Fills the record in place and hands it back, so that a caller can set further fields on it. It
  // leaves maxNoun alone: a noun above it stays unknown to the lookups.
  NounRecord& defineNoun(int n, std::string_view name, std::string_view adjective,
                         std::int16_t location) {
    NounRecord& noun = game.noun(n);
    noun.name = name;
    noun.adjective = adjective;
    noun.location = location;
    return noun;
  }

  GameDatabase game;
};

WordList wordsOf(const std::vector<std::string>& words) {
  WordList list;
  // append does not check the limit, so a case may hold at most MAX_WORDS words.
  for (const std::string& w : words) list.append(w);
  return list;
}

std::vector<std::string> wordsIn(const WordList& list) {
  std::vector<std::string> words;
  // Words are numbered from 1; going by count() lets a comparison catch a word that was removed
  // but still counted.
  for (int k = 1; k <= list.count(); ++k) words.push_back(list[k].str());
  return words;
}

TEST(WordList, RemovingAWordMovesTheLaterOnesUp) {
  WordList list = wordsOf({"A", "B", "C"});
  list.remove(2);
  EXPECT_EQ(wordsIn(list), (std::vector<std::string>{"A", "C"}));
  // Place 3 held C before the removal and must be cleared, not just left beyond the count. Place
  // 13 is past MAX_WORDS and is answered with the shared empty word.
  EXPECT_TRUE(list[3].empty());
  EXPECT_TRUE(list[13].empty());
}

TEST(WordClasses, NoiseWordsAndPrepositions) {
  for (const char* w : {"MY", "ITS", "AN", "A", "NOW", "PLEASE", "THE"})
    EXPECT_TRUE(isNoiseWord(w)) << w;
  // THE is a noise word and THEM begins with it, so a match on the beginning alone would show
  // here.
  EXPECT_FALSE(isNoiseWord("THEM"));
  EXPECT_FALSE(isNoiseWord(""));
  const char* prepositions[] = {"TO",     "INTO",   "WITH",   "FOR",     "FROM", "AT",
                                "ABOUT",  "ANY",    "BEHIND", "ACROSS",  "OVER", "UNDER",
                                "BY",     "BESIDE", "NEAR",   "INSIDE",  "THROUGH", "THRU",
                                "DOWN",   "UP",     "OFF",    "ON",      "IN"};
  // Ties the array to its full number of words, so that dropping one does not quietly shorten the
  // loop below.
  EXPECT_EQ(std::size(prepositions), 23u);
  for (const char* w : prepositions) EXPECT_TRUE(isPreposition(w)) << w;
  EXPECT_FALSE(isPreposition("AND"));
  EXPECT_FALSE(isPreposition("in"));
  EXPECT_FALSE(isPreposition(""));
}

// A word is in a list when it stands in the list with a blank on each side,
// as a search of the list text finds it; the lookups answer so for words
// with blanks too.
TEST(WordClasses, AWordWithABlankIsInAListAsTheListTextHoldsIt) {
  const std::string_view noise = " MY ITS AN A NOW PLEASE THE ";
  const std::string_view prepositions =
      " TO INTO WITH FOR FROM AT ABOUT ANY BEHIND ACROSS OVER UNDER BY BESIDE NEAR INSIDE"
      " THROUGH THRU DOWN UP OFF ON IN ";
  const std::string_view pronouns = " IT THEM HIM HER ";
  // The plain search the lookups are held to. It starts at 1 so that list[at - 1] exists, and it
  // goes on after a failed hit because the first may lie in a longer word: IN is first found in
  // INTO, and only a later hit has a blank on both sides.
  auto listed = [](std::string_view list, const std::string& word) {
    if (word.empty()) return false;
    for (std::size_t at = list.find(word, 1); at != std::string_view::npos;
         at = list.find(word, at + 1))
      if (list[at - 1] == ' ' && at + word.size() < list.size() && list[at + word.size()] == ' ')
        return true;
    return false;
  };
  const char* pieces[] = {"MY", "ITS", "AN", "A",  "NOW", "THE", "IT", "THEM", "HIM",
                          "HER", "TO", "IN", "ON", "UP", "OFF", "X",  "PLEASE", "INSIDE"};
  // The seed is fixed and the numbers are used without a distribution, so the same words come up
  // on each run.
  std::mt19937 random(5);
  int found = 0;
  int foundLong = 0;  // longer than a sentence's word
  for (int k = 0; k < 20000; ++k) {
    // No list has two blanks in a row, so a word with a blank at its start or end is in none of
    // them; these are cases that must answer false.
    std::string word = random() % 8 == 0 ? " " : "";
    if (random() % 2 == 0) {
      // Some words of a list as they stand in it, from a word's start.
      const std::string_view lists[] = {noise, prepositions, pronouns};
      std::string_view list = lists[random() % 3];
      // Steps back from a random place to the blank before it. The modulus keeps that place off
      // the list's last blank, so a word always follows: in the noise list place 5 lies in ITS,
      // the blank is at 3 and from is 4.
      std::size_t from = list.rfind(' ', random() % (list.size() - 1)) + 1;
      // Ends at a blank, so whole words are taken. With from at 4, a random part of 0 gives ITS,
      // and one of 5 starts the search at 10 and gives ITS AN.
      std::size_t to = list.find(' ', from + 1 + random() % 40);
      // When no blank is left the piece runs up to the list's closing blank, without including it.
      if (to == std::string_view::npos) to = list.size() - 1;
      word += list.substr(from, to - from);
    } else {
      for (int n = 1 + static_cast<int>(random() % 4); n > 0; --n) {
        word += pieces[random() % std::size(pieces)];
        // A double blank inside a word is another text than the lists hold, so it must not match
        // even when both words are listed side by side.
        if (n > 1) word += random() % 8 == 0 ? "  " : " ";
      }
    }
    if (random() % 8 == 0) word += ' ';
    SCOPED_TRACE("'" + word + "'");
    EXPECT_EQ(isNoiseWord(word), listed(noise, word));
    EXPECT_EQ(isPreposition(word), listed(prepositions, word));
    EXPECT_EQ(isPronoun(word), listed(pronouns, word));
    // Counts only listed words that hold a blank. Without the two minimums below, the comparison
    // could pass on words that are in no list at all.
    if (word.find(' ') != std::string::npos &&
        (listed(noise, word) || listed(prepositions, word) || listed(pronouns, word)))
      ++(word.size() > 22 ? foundLong : found);
  }
  EXPECT_GT(found, 2000);
  EXPECT_GT(foundLong, 500);
}

TEST_F(WordClassesTest, NounWordsAreNumbersDefinedNounsAndSpecialWords) {
  struct Case {
    const char* word;
    bool noun;
    bool creature;
  };
  // ROPE has no synonym list and is compared by name, where " rope " shows that case and outer
  // blanks do not matter. BRASS is only the lamp's adjective and so no noun word, and 4X is not a
  // number because of its last character.
  const Case cases[] = {
      {"42", true, false},     {"ALL", true, false},    {"DOOR", true, false},
      {"IT", true, false},     {"LANTERN", true, false}, {"ROPE", true, false},
      {" rope ", true, false}, {"BOB", false, true},    {"FROB", false, false},
      {"", false, false},      {"4X", false, false},    {"BRASS", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isNounWord(game, c.word), c.noun) << c.word;
    EXPECT_EQ(isCreatureWord(game, c.word), c.creature) << c.word;
    EXPECT_EQ(isThingWord(game, c.word), c.noun || c.creature) << c.word;
  }
}

TEST_F(WordClassesTest, ANameWithoutSynonymsMatchesOnlyWhole) {
  defineNoun(306, "BRASS LANTERN", "", 2);
  game.maxNoun = 306;
  // The lamp's list still holds LANTERN, but with the flag off it must not be read; noun 306 has
  // LANTERN only as part of its name.
  game.noun(305).useSynonyms = false;
  EXPECT_FALSE(isThingWord(game, "LANTERN"));
  EXPECT_TRUE(matchesThing(game, 306, "BRASS LANTERN"));
  game.noun(306).useSynonyms = true;
  // The same text now counts word by word, since LANTERN has a blank on each side in the list.
  game.noun(306).synonyms = " BRASS LANTERN ";
  EXPECT_TRUE(isThingWord(game, "LANTERN"));
}

TEST_F(WordClassesTest, ASynonymMatchesOnlyAsAWholeWordBetweenBlanks) {
  struct Case {
    std::string_view synonyms;
    std::string_view word;
    bool matches;
  };
  // A word with a blank is compared as text: BRASS LAMP stands so in the list, while LAMP LANTERN
  // has one blank where the list has three.
  const Case cases[] = {
      {" LAMPS LAMP ", "LAMP", true},    // a longer word holding it comes first
      {" OLDLAMP LAMP ", "LAMP", true},  // so does a word ending in it
      {" LAMPS OLDLAMP ", "LAMP", false},
      {"LAMP LANTERN ", "LAMP", false},  // no blank before it
      {" LANTERN LAMP", "LAMP", false},  // no blank after it
      {" LAMP", "LAMP", false},
      {" A ", "A", true},
      {" BRASS LAMP   LANTERN  ", "BRASS LAMP", true},
      {" BRASS LAMP   LANTERN  ", "LAMP LANTERN", false},
  };
  for (const Case& c : cases) {
    game.noun(305).synonyms = c.synonyms;
    EXPECT_EQ(matchesThing(game, 305, c.word), c.matches) << c.synonyms << " / " << c.word;
  }
}

TEST_F(WordClassesTest, TheEmptyWordIsNeverAThing) {
  // The two blanks in a row enclose an empty word, which must not count as listed.
  game.noun(305).synonyms = " LAMP  LANTERN ";
  EXPECT_FALSE(matchesThing(game, 305, ""));
  // Noun 300 now has an empty name and an empty adjective, so a bare comparison would make it a
  // perfect match for the last lookup below.
  game.noun(300).name = "";
  EXPECT_FALSE(matchesThing(game, 300, ""));
  EXPECT_FALSE(isThingWord(game, ""));
  EXPECT_EQ(findThing(game, "", ""), 0);
}

TEST_F(WordClassesTest, UndefinedThingsAreNotSearched) {
  // Both records are filled but lie above the maximums, 305 and 501, where the scans stop.
  game.noun(400).name = "STATUE";
  game.creature(600).name = "TROLL";
  EXPECT_FALSE(isNounWord(game, "STATUE"));
  EXPECT_FALSE(isCreatureWord(game, "TROLL"));
  EXPECT_EQ(findThing(game, "TROLL", ""), 0);
}

// The words handed to foldVerb, the words it must leave, and its answer. Where the answer is
// false, the cases expect the words unchanged.
struct FoldCase {
  std::vector<std::string> before;
  std::vector<std::string> after;
  bool verb;
};

TEST_F(WordClassesTest, FoldVerbAppliesTheFirstRuleThatFits) {
  // Rules can build on each other: L becomes LOOK, and LOOK AT then becomes EXAMINE with AT
  // deleted. A phrase has to win over its first word, as TAKE OFF gives REMOVE while TAKE alone
  // gives GET. A second word that belongs to no phrase stays, as in TAKE UP, which becomes GET UP.
  const FoldCase cases[] = {
      {{"PICK", "UP", "LAMP"}, {"GET", "LAMP"}, true},
      {{"PICK", "LAMP"}, {"PICK", "LAMP"}, false},
      {{"TAKE", "OFF", "HAT"}, {"REMOVE", "HAT"}, true},
      {{"TAKE", "LAMP"}, {"GET", "LAMP"}, true},
      {{"TAKE", "UP"}, {"GET", "UP"}, true},
      {{"GET", "OFF"}, {"GET", "OFF"}, true},
      {{"CAST", "ROPE"}, {"THROW", "ROPE"}, true},
      {{"SCREAM"}, {"YELL"}, true},
      {{"INSPECT", "BOX"}, {"EXAMINE", "BOX"}, true},
      {{"KILL", "BOB"}, {"ATTACK", "BOB"}, true},
      {{"TOUCH", "BOX"}, {"PUSH", "BOX"}, true},
      {{"SHOOT", "BOB"}, {"FIRE", "BOB"}, true},
      {{"SHUT", "BOX"}, {"CLOSE", "BOX"}, true},
      {{"LOOK", "AT", "LAMP"}, {"EXAMINE", "LAMP"}, true},
      {{"LOOK", "IN", "BOX"}, {"EXAMINE", "BOX"}, true},
      {{"LOOK", "UNDER", "BED"}, {"LOOK", "UNDER", "BED"}, true},
      {{"L", "AT", "BOX"}, {"EXAMINE", "BOX"}, true},
      {{"L"}, {"LOOK"}, true},
      {{"GO", "INTO", "BOX"}, {"ENTER", "BOX"}, true},
      {{"GO", "IN"}, {"ENTER"}, true},
      {{"GO", "NORTH"}, {"GO", "NORTH"}, false},
      {{"GO"}, {"GO"}, false},
      {{"TALK", "TO", "BOB"}, {"TELL", "BOB"}, true},
      {{"TALK", "WITH", "BOB"}, {"TELL", "BOB"}, true},
      {{"PUT", "DOWN", "LAMP"}, {"DROP", "LAMP"}, true},
      {{"PUT", "ON", "HAT"}, {"WEAR", "HAT"}, true},
      {{"PUT", "OUT", "LAMP"}, {"EXTINGUISH", "LAMP"}, true},
      {{"PUT", "LAMP", "IN", "BOX"}, {"PUT", "LAMP", "IN", "BOX"}, true},
      {{"PLACE", "LAMP"}, {"PUT", "LAMP"}, true},
      {{"E"}, {"EAST"}, true},
      {{"S"}, {"SOUTH"}, true},
      {{"N"}, {"NORTH"}, true},
      {{"W"}, {"WEST"}, true},
      {{"U"}, {"UP"}, true},
      {{"D"}, {"DOWN"}, true},
      {{"I"}, {"INVENTORY"}, true},
      {{"H"}, {"HELP"}, true},
      {{"Q"}, {"QUIT"}, true},
      {{"X"}, {"X"}, false},
      {{"EX", "BOX"}, {"EXAMINE", "BOX"}, true},
      {{"NE"}, {"NORTHEAST"}, true},
      {{"SE"}, {"SOUTHEAST"}, true},
      {{"NW"}, {"NORTHWEST"}, true},
      {{"SW"}, {"SOUTHWEST"}, true},
      {{"EXT", "LAMP"}, {"EXTINGUISH", "LAMP"}, true},
      {{"LEAVE"}, {"EXIT"}, true},
      {{"CHANGE_LOCATION"}, {"CHANGE_LOCATIONS"}, true},
      {{"VERB"}, {"VERB"}, true},
      {{"DUMMY_VERB7"}, {"DUMMY_VERB7"}, true},
      {{"look"}, {"look"}, false},
      {{}, {}, false},
  };
  for (const FoldCase& c : cases) {
    WordList words = wordsOf(c.before);
    EXPECT_EQ(foldVerb(game, words), c.verb) << ::testing::PrintToString(c.before);
    EXPECT_EQ(wordsIn(words), c.after) << ::testing::PrintToString(c.before);
  }
}

// A word holding a blank can hold two words of a rule's list.
TEST_F(WordClassesTest, FoldVerbMatchesAWordWithABlankAgainstTheWholeList) {
  // Phrase rules take words 1 and 2 separately, so PICK UP held in one word is no phrase, and TO
  // BOB does not pass for TO.
  const FoldCase cases[] = {
      {{"GET TAKE", "LAMP"}, {"GET", "LAMP"}, true},
      {{"PICK UP", "LAMP"}, {"PICK UP", "LAMP"}, false},
      {{"TALK", "TO BOB"}, {"TALK", "TO BOB"}, false},
  };
  for (const FoldCase& c : cases) {
    WordList words = wordsOf(c.before);
    EXPECT_EQ(foldVerb(game, words), c.verb) << ::testing::PrintToString(c.before);
    EXPECT_EQ(wordsIn(words), c.after) << ::testing::PrintToString(c.before);
  }
}

TEST_F(WordClassesTest, FoldVerbUsesTheHighestAuthorSynonymList) {
  game.verbSynonyms[verbNumber("DUMMY_VERB1")] = "  XYZZY PLUGH  * ";
  game.verbSynonyms[verbNumber("GET")] = "  GRAB SNATCH  * ";
  game.verbSynonyms[verbNumber("DUMMY_VERB26")] = "  GRAB  * ";
  // GET is a verb-table name itself, yet an author's list that holds it takes it over.
  game.verbSynonyms[verbNumber("DUMMY_VERB2")] = "  GET  * ";
  const FoldCase cases[] = {
      {{"XYZZY"}, {"DUMMY_VERB1"}, true},
      {{"SNATCH", "LAMP"}, {"GET", "LAMP"}, true},
      // DUMMY_VERB26 stands at index 57, above DUMMY_VERB1 and GET.
      {{"GRAB"}, {"DUMMY_VERB26"}, true},
      // TAKE is folded to GET first, which a list then catches.
      {{"TAKE", "LAMP"}, {"DUMMY_VERB2", "LAMP"}, true},
      {{"XYZ"}, {"XYZ"}, false},
  };
  for (const FoldCase& c : cases) {
    WordList words = wordsOf(c.before);
    EXPECT_EQ(foldVerb(game, words), c.verb) << ::testing::PrintToString(c.before);
    EXPECT_EQ(wordsIn(words), c.after) << ::testing::PrintToString(c.before);
  }
}

TEST_F(WordClassesTest, ASynonymListOnAnyIsNeverUsed) {
  // Index 0 belongs to ANY, and 0 is also how the index's synonym lookup says that no verb was
  // found.
  game.verbSynonyms[0] = "  FROB  * ";
  WordList words = wordsOf({"FROB"});
  EXPECT_FALSE(foldVerb(game, words));
  EXPECT_EQ(words[1], "FROB");
}

TEST_F(WordClassesTest, FindThingPrefersTheAdjectiveThenPresenceAtTheStart) {
  struct Case {
    const char* word;
    const char* adjective;
    std::int16_t blueBallLocation;
    int thing;
  };
  // Both balls have an adjective, so asking with none finds no exact match and presence decides.
  // With the blue ball in room 2, 302 beats the first match 301; with it in room 3, 301 remains.
  // GREEN fits no ball and falls through in the same way. ALL is a noun word but names no thing.
  const Case cases[] = {
      {"BALL", "BLUE", 3, 302},
      {"BALL", "RED", 3, 301},
      {"BALL", "", 3, 301},      // neither starts present: the first match
      {"BALL", "", 2, 302},      // the later one starts in the starting room
      {"BALL", "", 1, 302},      // carried
      {"BALL", "", 1000, 302},   // worn
      {"BALL", "", 303, 302},    // inside the open box in the starting room
      {"BALL", "GREEN", 3, 301},
      {"LANTERN", "", 3, 305},
      {"LAMP", "", 3, 305},
      {" bob ", "", 3, 501},
      {"FROB", "", 3, 0},
      {"ALL", "", 3, 0},
  };
  for (const Case& c : cases) {
    // Set anew for each case, so no row depends on the one before it.
    game.noun(302).location = c.blueBallLocation;
    EXPECT_EQ(findThing(game, c.word, c.adjective), c.thing)
        << c.word << " / " << c.adjective << " / " << c.blueBallLocation;
  }
}

TEST_F(WordClassesTest, FindThingTakesTheFirstThingWithoutAnAdjectiveOutright) {
  defineNoun(306, "BALL", "", 3);
  game.maxNoun = 306;
  // Ball 302 is now present at the start and 306 is not, yet 306 wins: its empty adjective equals
  // the empty one asked for, and that is tried before presence.
  game.noun(302).location = 2;
  EXPECT_EQ(findThing(game, "BALL", ""), 306);
}

TEST_F(WordClassesTest, FindThingScansNounsBeforeCreatures) {
  game.creature(500).name = "ROPE";
  game.creature(500).location = 2;
  game.maxCreature = 501;
  // Creature 500 has an empty adjective too, but noun 300 comes earlier in the scan.
  EXPECT_EQ(findThing(game, "ROPE", ""), 300);
  // This takes the exact match away from the noun, so the creature becomes the first thing with an
  // empty adjective.
  game.noun(300).adjective = "LONG";
  EXPECT_EQ(findThing(game, "ROPE", ""), 500);
  // A maximum below the first creature defines none; ROPE falls back to its only match, in spite
  // of the adjective.
  game.maxCreature = 0;
  EXPECT_EQ(findThing(game, "ROPE", ""), 300);
  EXPECT_EQ(findThing(game, "BOB", ""), 0);
}

TEST_F(WordClassesTest, VisibleLocationFollowsOpenContainers) {
  EXPECT_EQ(visibleLocation(game, 0), 0);
  EXPECT_EQ(visibleLocation(game, 305), 2);
  EXPECT_TRUE(isPresentAtStart(game, 305));
  // A closed box ends the chain at the box, and 303 is not the starting room.
  game.noun(303).isOpen = false;
  EXPECT_EQ(visibleLocation(game, 305), 303);
  EXPECT_FALSE(isPresentAtStart(game, 305));
  EXPECT_EQ(visibleLocation(game, 501), 2);
  EXPECT_FALSE(isPresentAtStart(game, 301));
}

TEST_F(WordClassesTest, ContainersInsideThemselvesEndTheChain) {
  // Each step leads back to 300, so only the step limit ends the lookup.
  game.noun(300).location = 300;
  game.noun(300).isOpen = true;
  EXPECT_EQ(visibleLocation(game, 300), 300);
  // The box and the lamp now hold each other. From 303 the chain goes to 305 and back, so after
  // 200 steps it stands at 303 again; an odd MAX_CONTAINER_STEPS would give 305.
  game.noun(303).location = 305;
  game.noun(305).isOpen = true;
  EXPECT_EQ(visibleLocation(game, 305), 303);
  EXPECT_FALSE(isPresentAtStart(game, 305));
  // Neither rope has an empty adjective now, so findThing must test the presence of 301, whose
  // chain runs into the endless one of 300. It is not present, and the first match stays.
  game.noun(300).adjective = "LONG";
  game.noun(301).name = "ROPE";
  game.noun(301).location = 300;
  EXPECT_EQ(findThing(game, "ROPE", ""), 300);
}

TEST_F(WordClassesTest, LocationsOutsideTheDefinedNounsEndTheChain) {
  game.noun(300).location = 450;
  // Noun 450 is open and in the starting room, but it lies above maxNoun, so its record must not
  // be followed.
  game.noun(450).isOpen = true;
  game.noun(450).location = 2;
  EXPECT_EQ(visibleLocation(game, 300), 450);
  // A negative location is handed back as it stands and not taken for a container.
  game.noun(300).location = -7;
  EXPECT_EQ(visibleLocation(game, 300), -7);
}

}  // namespace
}  // namespace zorq
