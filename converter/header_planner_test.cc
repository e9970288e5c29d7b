/*
 * Checks the sentence planner on small games built in memory. The fixture holds a conversion whose
 * game the tests fill through name and command; plan then runs the planner over all records at
 * once, so things and records must be in place before it. Fixed cases pin the exact sentences,
 * while RandomGame refills the same game from a seed and two ways of planning it are compared with
 * each other.
 */
#include "converter/header_planner.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/verb_table.h"
#include "testing/captured_console.h"
#include "testing/in_memory_file_system.h"

namespace zorq {
namespace {

// A lamp and a brass key in the hall, a troll, and the reserved verb
// DUMMY_VERB3 with the synonym LEAP.
class HeaderPlannerTest : public ::testing::Test {
 protected:
  HeaderPlannerTest() {
    game.maxRoom = 2;
    game.room(2).name = "Hall";
    game.maxNoun = 201;
    name(game.noun(200), "LAMP", "OLD", " LAMP  LANTERN  ");
    game.noun(200).location = 2;
    name(game.noun(201), "BRASS KEY", "", " BRASS KEY ");
    game.maxCreature = 300;
    name(game.creature(300), "TROLL", "GREEN", " TROLL ");
    // Verb 60 alone gets a synonym, so that LEAP stands beside the name DUMMY_VERB3 when its
    // record is planned.
    for (Str80& synonyms : game.verbSynonyms) synonyms = "none";
    game.verbSynonyms[60] = "  LEAP  * ";
  }

  template <typename Thing>
  static void name(Thing& thing, const char* name, const char* adjective, const char* synonyms) {
    thing.name = name;
    thing.adjective = adjective;
    thing.synonyms = synonyms;
    // Synonyms count only when the list says more than the name between two blanks: true for LAMP
    // with LANTERN, false for " TROLL " and " BRASS KEY ".
    thing.useSynonyms = std::string(synonyms) != " " + std::string(name) + " ";
  }

  void command(std::int16_t code, const char* verb, const char* noun, const char* object) {
    // The count is raised before it is used, so the first record is number 1 and index 0 stays
    // free, as in the planner's result.
    CommandRecord& c = game.command(++game.commandCount);
    c.verbCode = code;
    c.verb = verb;
    c.noun = noun;
    c.object = object;
  }

  std::vector<PlannedSentence> plan() { return planSentences(conversion); }

  // Members are built in this order: the screen needs the console, the conversion needs screen and
  // files, and game is bound into the conversion. The constructor body fills game after all of
  // them.
  CapturedConsole console;
  Screen screen{console};
  InMemoryFileSystem files;
  Conversion conversion{screen, files};
  NormalGame& game = conversion.game;
};

TEST_F(HeaderPlannerTest, EachSentenceGivesItsRecordBack) {
  struct Case {
    std::int16_t code;
    const char* verb;
    const char* noun;
    const char* object;
    const char* sentence;
  };
  // The code settles what stands before the verb: nothing for 33, the name for creature 300,
  // ANYBODY for 106, EVERYBODY for 107. ANY as noun or object leaves no word, code 0 with ANY
  // throughout gives an empty sentence that is still exact, and 2033 reads as 33 does.
  const std::vector<Case> cases = {
      {33, "GET", "LAMP", "ANY", "GET LAMP"},
      {300, "GET", "LAMP", "ANY", "TROLL GET LAMP"},
      {106, "GET", "ANY", "ANY", "ANYBODY GET"},
      {107, "GET", "ANY", "ANY", "EVERYBODY GET"},
      {60, "DUMMY_VERB3", "ANY", "ANY", "DUMMY_VERB3"},
      {0, "ANY", "ANY", "ANY", ""},
      {2033, "GET", "LAMP", "ANY", "GET LAMP"},
  };
  for (const Case& c : cases) command(c.code, c.verb, c.noun, c.object);
  std::vector<PlannedSentence> sentences = plan();
  // Stops the test on a wrong size, since the loop below reads up to index cases.size().
  ASSERT_EQ(sentences.size(), cases.size() + 1);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(sentences[i + 1].text, cases[i].sentence) << i;
    EXPECT_TRUE(sentences[i + 1].exact) << i;
  }
  EXPECT_EQ(console.text(), "");
}

// A thing whose name is two words and that has no synonyms cannot be named
// in a sentence: the verb alone comes nearest and keeps the record.
TEST_F(HeaderPlannerTest, ARecordNoSentenceGivesBackGetsTheNearestOne) {
  command(33, "GET", "BRASS KEY", "ANY");
  command(33, "GET", "LAMP", "ANY");
  std::vector<PlannedSentence> sentences = plan();
  // Only the start is pinned, because the nearest sentence may hold more than the verb. The record
  // after it must still come out exact.
  EXPECT_TRUE(sentences[1].text.starts_with("GET")) << sentences[1].text;
  EXPECT_FALSE(sentences[1].exact);
  EXPECT_EQ(sentences[2].text, "GET LAMP");
  EXPECT_TRUE(sentences[2].exact);
}

// An addressee is looked up with the adjective the sentence before left: to
// reach the second of two trolls, the sentence before names its object with
// that troll's adjective, though its own record needs none.
TEST_F(HeaderPlannerTest, AChoiceLeavesTheLookupAdjectiveTheNextSentenceNeeds) {
  game.maxCreature = 301;
  name(game.creature(301), "TROLL", "RED", " TROLL ");
  command(33, "GET", "LAMP", "TROLL");
  // Creature 300 would be addressed by this very text too, so the text alone cannot tell the
  // trolls apart: that the sentence is exact shows that 301 was reached.
  command(301, "GET", "LAMP", "ANY");
  std::vector<PlannedSentence> sentences = plan();
  EXPECT_EQ(sentences[1].text, "GET LAMP IN RED TROLL");
  EXPECT_TRUE(sentences[1].exact);
  EXPECT_EQ(sentences[2].text, "TROLL GET LAMP");
  EXPECT_TRUE(sentences[2].exact);
}

// Random games of a few words, so that names are listed twice, things share
// words and adjectives, words are pronouns, prepositions or verbs, and
// records repeat: a candidate made again from the same words must plan as if
// it were analysed again.
class RandomGame {
 public:
  explicit RandomGame(std::uint32_t seed) : random_(seed) {}

  // Things are named before the commands are made, because command draws its nouns and objects
  // from the names gathered so far.
  void fill(NormalGame& game) {
    game.maxRoom = 3;
    game.startingRoom = 2;
    // Between one and eight nouns, 200 to 207, and below between one and four creatures, 300 to
    // 303: neither range is ever empty.
    game.maxNoun = static_cast<std::int16_t>(200 + below(8));
    for (int n = 200; n <= game.maxNoun; ++n) name(game.noun(n));
    game.maxCreature = static_cast<std::int16_t>(300 + below(4));
    for (int c = 300; c <= game.maxCreature; ++c) name(game.creature(c));
    for (Str80& synonyms : game.verbSynonyms) synonyms = "none";
    for (int k = 0; k < 6; ++k)
      game.verbSynonyms[1 + below(LAST_VERB)] = " " + pick(kWords) + " " + pick(kWords) + "  * ";
    // Starts again at record 1, so that records of the seed before are overwritten or lie past the
    // new count.
    game.commandCount = 0;
    int count = 10 + below(30);
    for (int k = 0; k < count; ++k) command(game);
  }

 private:
  // Few words for many things make clashes likely. IT and HIM are pronouns, IN and UP can be read
  // as prepositions, GET is a verb, and ANY is also what a record holds for no particular thing.
  static inline const std::vector<std::string> kWords = {
      "LAMP", "KEY", "BOX", "TROLL", "RED", "OLD", "IT", "HIM", "IN", "UP", "GET", "NORTH", "ANY"};
  // The empty adjective is listed twice, so two things in five have none.
  static inline const std::vector<std::string> kAdjectives = {"", "", "RED", "OLD", "GREEN"};

  // Gives 0 to n - 1, so n must be above zero. Taking the remainder favours some values slightly,
  // which does not matter here.
  int below(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }
  std::string pick(const std::vector<std::string>& words) { return words[below(words.size())]; }

  template <typename Thing>
  void name(Thing& thing) {
    // One name in four is two words, such as "RED KEY", which a sentence may be unable to name.
    std::string name = below(4) == 0 ? pick(kWords) + " " + pick(kWords) : pick(kWords);
    thing.name = name;
    thing.adjective = pick(kAdjectives);
    thing.useSynonyms = below(2) == 0;
    // With synonyms in use the two words are drawn apart from the name, so the thing's own name
    // may be missing from them; otherwise the list is just the name between blanks.
    thing.synonyms = thing.useSynonyms ? " " + pick(kWords) + " " + pick(kWords) + " "
                                       : " " + name + " ";
    // Nowhere, carried, the two rooms, or noun 200, which can thus even be placed in itself.
    static constexpr std::int16_t kPlaces[] = {0, 1, 2, 3, 200};
    thing.location = kPlaces[below(5)];
    // Names are kept with their repeats: one that several things share is drawn more often.
    names_.push_back(name);
  }

  std::string nounOrAny() { return below(3) == 0 ? "ANY" : pick(names_); }

  void command(NormalGame& game) {
    CommandRecord& c = game.command(++game.commandCount);
    int v = 1 + below(LAST_VERB);
    c.verb = below(8) == 0 ? std::string("ANY") : std::string(verbName(v));
    c.noun = nounOrAny();
    c.object = nounOrAny();
    switch (below(5)) {
      case 0:
        // With maxCreature 303 this is 300 + below(4), so the addressee is always a creature of
        // this game.
        c.verbCode = static_cast<std::int16_t>(300 + below(game.maxCreature - 299));
        break;
      case 1:
        c.verbCode = below(2) == 0 ? 106 : 107;
        break;
      default:
        // Three records in five have no addressee: the code is then the number of the verb named,
        // or 0 for ANY.
        c.verbCode = c.verb == "ANY" ? 0 : static_cast<std::int16_t>(v);
    }
    // Any kind of code may be raised by 2000, so 33 can become 2033 and 0 become 2000.
    if (below(6) == 0) c.verbCode = static_cast<std::int16_t>(c.verbCode + 2000);
  }

  std::mt19937 random_;
  std::vector<std::string> names_;
};

TEST_F(HeaderPlannerTest, ReusedAnalysesPlanAsAnalysingEveryCandidate) {
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    // The fixture's game is filled again for each seed. Things of an earlier seed may stay in it,
    // but past the new maxNoun or maxCreature.
    RandomGame(seed).fill(game);
    std::vector<PlannedSentence> reused = planSentencesWith(conversion, Repeats::Reused);
    std::vector<PlannedSentence> analysed = planSentencesWith(conversion, Repeats::Analysed);
    ASSERT_EQ(reused.size(), analysed.size());
    // No sentence is known beforehand here: the two plans only have to agree, in the text and in
    // whether it is exact.
    for (std::size_t r = 1; r < reused.size(); ++r) {
      EXPECT_EQ(reused[r].text, analysed[r].text) << "seed " << seed << " record " << r;
      EXPECT_EQ(reused[r].exact, analysed[r].exact) << "seed " << seed << " record " << r;
    }
  }
}

}  // namespace
}  // namespace zorq
