/*
 * Checks the defaults of a new game database, access to things by number, the contents counts and
 * the resurrection rule. Most counting tests use a fixture with rooms up to 10, nouns up to 310
 * and creatures up to 505, so that 11, 311 and 506 are the first undefined numbers of each kind. A
 * test places nouns, runs countContents and reads the counts back from the records. Records exist
 * beyond those limits too, which lets the tests prove that undefined ones stay untouched.
 */
#include "compiler/game_database.h"

#include <gtest/gtest.h>

namespace zorq {
namespace {

TEST(GameDatabase, StartsWithTheDefaults) {
  auto game = std::make_unique<GameDatabase>();
  EXPECT_EQ(game->startingRoom, 2);
  EXPECT_EQ(game->treasureRoom, 3000);
  EXPECT_EQ(game->resurrectionRoom, 2);
  EXPECT_EQ(game->maxLives, 3);
  EXPECT_EQ(game->maximumScore, 0);
  EXPECT_EQ(game->maxRoom, 0);
  EXPECT_EQ(game->maxNoun, 0);
  EXPECT_EQ(game->maxCreature, 0);
  EXPECT_EQ(game->carriedCount, 0);
  EXPECT_EQ(game->wornCount, 0);
  EXPECT_EQ(game->introDescr, (DescrPtr{0, 0}));
  for (int q = 1; q <= 25; ++q) {
    EXPECT_EQ(game->questions[q], "NONE");
    EXPECT_EQ(game->answers[q], "NONE");
  }
  for (const auto& synonyms : game->verbSynonyms) EXPECT_EQ(synonyms, "none");
  EXPECT_EQ(game->firstCommand.size(), 700u);
  // Command numbers end at 900, so a first of 910 with a last of -1 is an empty range.
  for (int v = 0; v < 700; ++v) {
    EXPECT_EQ(game->firstCommand[v], 910);
    EXPECT_EQ(game->lastCommand[v], -1);
  }
}

TEST(GameDatabase, HoldsADefaultRecordForEveryNumberOfEveryRange) {
  auto game = std::make_unique<GameDatabase>();
  // An undefined description has the pair -1 and 0, unlike the introduction, which starts as 0 and
  // 0.
  DescrPtr none{-1, 0};
  for (int r = 2; r <= 299; ++r) {
    EXPECT_EQ(game->room(r), RoomRecord{});
    EXPECT_EQ(game->roomDescr(r).room, none);
    EXPECT_EQ(game->roomDescr(r).help, none);
    EXPECT_EQ(game->roomDescr(r).special, none);
  }
  for (int n = 300; n <= 499; ++n) {
    EXPECT_EQ(game->noun(n), NounRecord{});
    const NounDescriptions& d = game->nounDescr(n);
    for (DescrPtr p : {d.noun, d.push, d.pull, d.text, d.turn, d.play}) EXPECT_EQ(p, none);
  }
  for (int c = 500; c <= 699; ++c) {
    EXPECT_EQ(game->creature(c), CreatureRecord{});
    EXPECT_EQ(game->creatureDescr(c), none);
  }
  for (int m = 1; m <= 600; ++m) EXPECT_EQ(game->messageDescr(m), none);
  for (int k = 1; k <= 900; ++k) EXPECT_EQ(game->command(k), CommandRecord{});
}

// Uses both ends of each range: 499 must still reach a noun and 500 already a creature, so a
// boundary off by one would fail here.
TEST(ThingRecord, ReachesNounsAndCreaturesByNumber) {
  auto game = std::make_unique<GameDatabase>();
  game->noun(300).name = "LAMP";
  game->noun(499).adjective = "LAST";
  game->noun(499).location = 1000;
  game->creature(500).name = "TROLL";
  game->creature(500).useSynonyms = true;
  game->creature(699).synonyms = " BAT ";
  game->creature(699).location = 12;
  EXPECT_EQ(thingRecord(*game, 300).name, "LAMP");
  EXPECT_EQ(thingRecord(*game, 499).adjective, "LAST");
  EXPECT_EQ(thingRecord(*game, 499).location, 1000);
  EXPECT_EQ(thingRecord(*game, 500).name, "TROLL");
  EXPECT_TRUE(thingRecord(*game, 500).useSynonyms);
  EXPECT_FALSE(thingRecord(*game, 300).useSynonyms);
  EXPECT_EQ(thingRecord(*game, 699).synonyms, " BAT ");
  EXPECT_EQ(thingRecord(*game, 699).location, 12);
}

// The limits are set before each test because counting looks only at numbers up to them.
class ContentsTest : public ::testing::Test {
 protected:
  ContentsTest() {
    game->maxRoom = 10;
    game->maxNoun = 310;
    game->maxCreature = 505;
  }
  std::unique_ptr<GameDatabase> game = std::make_unique<GameDatabase>();
};

// Location 1 is carried, 1000 is worn, and 301 means inside noun 301. Noun 304 therefore counts
// for noun 301 but not for room 5, where noun 301 lies. Location 0 belongs to no count.
TEST_F(ContentsTest, CountsCarriedWornAndDirectContentsOnly) {
  game->noun(300).location = 1;
  game->noun(302).location = 1;
  game->noun(303).location = 1000;
  game->noun(301).location = 5;
  game->noun(304).location = 301;
  game->noun(305).location = 0;
  countContents(*game);
  EXPECT_EQ(game->carriedCount, 2);
  EXPECT_EQ(game->wornCount, 1);
  EXPECT_EQ(game->noun(301).contentsCount, 1);
  // The room holding noun 301 does not count the noun inside it.
  EXPECT_EQ(game->room(5).contentsCount, 1);
  for (int r = 2; r <= 10; ++r) {
    if (r != 5) {
      EXPECT_EQ(game->room(r).contentsCount, 0) << r;
    }
  }
}

TEST_F(ContentsTest, CountsNounsInsideACreature) {
  game->noun(300).location = 503;
  game->noun(301).location = 503;
  game->creature(503).location = 4;
  // A creature at location 1 must not raise the carried count, as only nouns are counted.
  game->creature(504).location = 1;
  countContents(*game);
  EXPECT_EQ(game->creature(503).contentsCount, 2);
  // A creature's own location adds nothing.
  EXPECT_EQ(game->room(4).contentsCount, 0);
  EXPECT_EQ(game->carriedCount, 0);
}

// Every location here lies just outside a range or belongs to no kind. 999 and 1001 surround the
// worn location 1000, which must match exactly.
TEST_F(ContentsTest, LocationsBeyondTheDefinedNumbersAreNotCounted) {
  game->noun(300).location = 11;   // room above maxRoom
  game->noun(301).location = 311;  // noun above maxNoun
  game->noun(302).location = 506;  // creature above maxCreature
  game->noun(303).location = 700;  // no kind
  game->noun(304).location = -1;
  game->noun(305).location = 999;
  game->noun(306).location = 1001;
  game->noun(311).location = 1;  // itself above maxNoun: never looked at
  countContents(*game);
  EXPECT_EQ(game->carriedCount, 0);
  EXPECT_EQ(game->wornCount, 0);
  EXPECT_EQ(game->room(11).contentsCount, 0);
  EXPECT_EQ(game->noun(311).contentsCount, 0);
  EXPECT_EQ(game->creature(506).contentsCount, 0);
}

// The old counts of 9 must vanish rather than be added to: room 3 ends at 1, not 10.
TEST_F(ContentsTest, RecountStartsFromZero) {
  game->room(3).contentsCount = 9;
  game->noun(300).contentsCount = 9;
  game->creature(500).contentsCount = 9;
  game->carriedCount = 9;
  game->wornCount = 9;
  game->noun(301).location = 3;
  countContents(*game);
  EXPECT_EQ(game->room(3).contentsCount, 1);
  EXPECT_EQ(game->noun(300).contentsCount, 0);
  EXPECT_EQ(game->creature(500).contentsCount, 0);
  EXPECT_EQ(game->carriedCount, 0);
  EXPECT_EQ(game->wornCount, 0);
}

// maxNoun is still 0, below the first noun number 300, so the loop over nouns never runs and noun
// 300 is not seen as carried.
TEST(Contents, AGameWithoutNounsCountsNothing) {
  auto game = std::make_unique<GameDatabase>();
  game->maxRoom = 5;
  game->noun(300).location = 1;
  countContents(*game);
  EXPECT_EQ(game->carriedCount, 0);
  for (int r = 2; r <= 5; ++r) EXPECT_EQ(game->room(r).contentsCount, 0);
}

// Calls the function directly, on the first and last defined room and on the last noun and
// creature. The amount may be negative, and the count is not held at zero: room 10 goes from 0 to
// -1.
TEST_F(ContentsTest, AddToContentsAddsTheAmountToTheLocationsCount) {
  addToContents(*game, 1000, 2);
  addToContents(*game, 1, 3);
  addToContents(*game, 2, 1);
  addToContents(*game, 10, -1);
  addToContents(*game, 310, 4);
  addToContents(*game, 505, 5);
  // Neither 0 nor 11 is a defined location, so these amounts of 7 must show up nowhere.
  addToContents(*game, 0, 7);
  addToContents(*game, 11, 7);
  EXPECT_EQ(game->wornCount, 2);
  EXPECT_EQ(game->carriedCount, 3);
  EXPECT_EQ(game->room(2).contentsCount, 1);
  EXPECT_EQ(game->room(10).contentsCount, -1);
  EXPECT_EQ(game->noun(310).contentsCount, 4);
  EXPECT_EQ(game->creature(505).contentsCount, 5);
  EXPECT_EQ(game->room(11).contentsCount, 0);
}

struct ResurrectionCase {
  std::int16_t startingRoom;
  std::int16_t resurrectionRoom;
  std::int16_t expected;
};

// GoogleTest finds this function by the argument's type and uses it to show the case in a failure
// message, so it has to stay in the namespace of ResurrectionCase.
void PrintTo(const ResurrectionCase& c, std::ostream* out) {
  *out << "start " << c.startingRoom << " resurrection " << c.resurrectionRoom;
}

class ResurrectionRuleTest : public ::testing::TestWithParam<ResurrectionCase> {};

TEST_P(ResurrectionRuleTest, ARoomLeftAtTwoFollowsTheStartingRoom) {
  auto game = std::make_unique<GameDatabase>();
  game->startingRoom = GetParam().startingRoom;
  game->resurrectionRoom = GetParam().resurrectionRoom;
  applyResurrectionRule(*game);
  EXPECT_EQ(game->resurrectionRoom, GetParam().expected);
  // The rule may change only the resurrection room, never the starting room it copies from.
  EXPECT_EQ(game->startingRoom, GetParam().startingRoom);
}

INSTANTIATE_TEST_SUITE_P(Cases, ResurrectionRuleTest,
                         // Starting room 7 with the default, or with an explicit 2 (which cannot be
                         // told from the default), gives 7; any other resurrection room stays.
                         ::testing::Values(ResurrectionCase{7, 2, 7}, ResurrectionCase{2, 5, 5},
                                           ResurrectionCase{2, 2, 2}, ResurrectionCase{7, 5, 5},
                                           ResurrectionCase{299, 2, 299}, ResurrectionCase{0, 2, 0},
                                           ResurrectionCase{7, 7, 7}));

}  // namespace
}  // namespace zorq
