#include "converter/header_planner.h"

#include <gtest/gtest.h>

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
    for (Str80& synonyms : game.verbSynonyms) synonyms = "none";
    game.verbSynonyms[60] = "  LEAP  * ";
  }

  template <typename Thing>
  static void name(Thing& thing, const char* name, const char* adjective, const char* synonyms) {
    thing.name = name;
    thing.adjective = adjective;
    thing.synonyms = synonyms;
    thing.useSynonyms = std::string(synonyms) != " " + std::string(name) + " ";
  }

  void command(std::int16_t code, const char* verb, const char* noun, const char* object) {
    CommandRecord& c = game.command(++game.commandCount);
    c.verbCode = code;
    c.verb = verb;
    c.noun = noun;
    c.object = object;
  }

  std::vector<PlannedSentence> plan() { return planSentences(conversion); }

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
  command(301, "GET", "LAMP", "ANY");
  std::vector<PlannedSentence> sentences = plan();
  EXPECT_EQ(sentences[1].text, "GET LAMP IN RED TROLL");
  EXPECT_TRUE(sentences[1].exact);
  EXPECT_EQ(sentences[2].text, "TROLL GET LAMP");
  EXPECT_TRUE(sentences[2].exact);
}

}  // namespace
}  // namespace zorq
