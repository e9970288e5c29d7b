/*
 * Checks the verb table in both directions, from word to number and from index to name. A list of
 * cases states the expected numbers as literals, so a name moved within the table fails there even
 * if the table stays consistent with itself. Loops over the whole index range then check the
 * interleaved reserved names, the uniqueness and spelling of names, and the verb and direction
 * tests.
 */
#include "common/verb_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zorq {
namespace {

struct VerbCase {
  std::string word;
  std::int16_t number;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// VerbCase. The quotes make the empty word and the leading blank of ' NORTH' visible in a failure.
void PrintTo(const VerbCase& c, std::ostream* out) { *out << '\'' << c.word << '\''; }

class VerbNumberTest : public ::testing::TestWithParam<VerbCase> {};

TEST_P(VerbNumberTest, IsTheIndexOfTheEqualEntry) {
  EXPECT_EQ(verbNumber(GetParam().word), GetParam().number) << GetParam().word;
}

// The reserved verbs are sampled at both ends of the two runs and in the middle: DUMMY_VERB12 is
// at 54 + 24 = 78 and DUMMY_VERB37 at 5 + 74 = 79.
INSTANTIATE_TEST_SUITE_P(
    Cases, VerbNumberTest,
    ::testing::Values(
        VerbCase{"ANY", 0}, VerbCase{"NORTH", 1}, VerbCase{"SOUTH", 2}, VerbCase{"EAST", 3},
        VerbCase{"WEST", 4}, VerbCase{"SOUTHEAST", 5}, VerbCase{"SOUTHWEST", 6},
        VerbCase{"NORTHEAST", 7}, VerbCase{"NORTHWEST", 8}, VerbCase{"UP", 9}, VerbCase{"DOWN", 10},
        VerbCase{"ENTER", 11}, VerbCase{"EXIT", 12}, VerbCase{"SPECIAL", 13}, VerbCase{"THROW", 14},
        VerbCase{"OPEN", 15}, VerbCase{"CLOSE", 16}, VerbCase{"LOCK", 17}, VerbCase{"UNLOCK", 18},
        VerbCase{"LOOK", 19}, VerbCase{"EXAMINE", 20}, VerbCase{"CHANGE_LOCATIONS", 21},
        VerbCase{"READ", 22}, VerbCase{"EAT", 23}, VerbCase{"DRINK", 24}, VerbCase{"SCORE", 25},
        VerbCase{"ATTACK", 26}, VerbCase{"WAIT", 27}, VerbCase{"YELL", 28}, VerbCase{"PUT", 29},
        VerbCase{"QUIT", 30}, VerbCase{"TELL", 31}, VerbCase{"INVENTORY", 32}, VerbCase{"GET", 33},
        VerbCase{"ASK", 34}, VerbCase{"TURN", 35}, VerbCase{"PUSH", 36}, VerbCase{"PULL", 37},
        VerbCase{"PLAY", 38}, VerbCase{"LIST", 39}, VerbCase{"SHOW", 40}, VerbCase{"DROP", 41},
        VerbCase{"LIST_EXITS", 42}, VerbCase{"BRIEF", 43}, VerbCase{"VERBOSE", 44},
        VerbCase{"SAVE", 45}, VerbCase{"RESTORE", 46}, VerbCase{"LIGHT", 47},
        VerbCase{"EXTINGUISH", 48}, VerbCase{"FIRE", 49}, VerbCase{"HELP", 50},
        VerbCase{"WEAR", 51}, VerbCase{"REMOVE", 52}, VerbCase{"SCRIPT", 53},
        VerbCase{"UNSCRIPT", 54}, VerbCase{"MAGIC_WORD", 55}, VerbCase{"DUMMY_VERB1", 56},
        VerbCase{"DUMMY_VERB26", 57}, VerbCase{"DUMMY_VERB2", 58}, VerbCase{"DUMMY_VERB27", 59},
        VerbCase{"DUMMY_VERB12", 78}, VerbCase{"DUMMY_VERB37", 79}, VerbCase{"DUMMY_VERB24", 102},
        VerbCase{"DUMMY_VERB49", 103}, VerbCase{"DUMMY_VERB25", 104}, VerbCase{"DUMMY_VERB50", 105},
        // No entry is equal: 0, like "ANY".
        VerbCase{"CHANGE_LOCATION", 0}, VerbCase{"VERB", 0}, VerbCase{"north", 0},
        VerbCase{"DUMMY_VERB0", 0}, VerbCase{"DUMMY_VERB51", 0}, VerbCase{"DUMMY_VERB", 0},
        VerbCase{"", 0}, VerbCase{"none", 0}, VerbCase{" NORTH", 0}));

TEST(VerbTable, ReservedVerbsInterleaveTwoRuns) {
  for (int n = 1; n <= 50; ++n) {
    int index = n <= 25 ? 54 + 2 * n : 5 + 2 * n;
    EXPECT_EQ(verbName(index), "DUMMY_VERB" + std::to_string(n));
    EXPECT_EQ(verbNumber("DUMMY_VERB" + std::to_string(n)), index);
  }
}

// A name used twice fails twice: the set comes out smaller than 106, and verbNumber answers the
// first index for the later one.
TEST(VerbTable, Holds106DistinctUpperCaseNames) {
  std::set<std::string> names;
  for (int i = 0; i <= LAST_VERB; ++i) {
    std::string name(verbName(i));
    EXPECT_FALSE(name.empty()) << i;
    for (char c : name)
      EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') << name;
    names.insert(name);
    EXPECT_EQ(verbNumber(name), i) << name;
  }
  EXPECT_EQ(names.size(), 106u);
  EXPECT_EQ(VERB_COUNT, 106);
  EXPECT_EQ(LAST_VERB, 105);
}

TEST(IsVerb, AcceptsEveryEntryAndTheWordVerb) {
  for (int i = 0; i <= LAST_VERB; ++i) EXPECT_TRUE(isVerb(verbName(i))) << verbName(i);
  EXPECT_TRUE(isVerb("VERB"));
  EXPECT_TRUE(isVerb("ANY"));
}

// "GET " shows that blanks are not trimmed before the lookup, and "CHANGE_LOCATION" that a mere
// beginning of an entry does not match.
TEST(IsVerb, IsExactAndCaseSensitive) {
  for (std::string word :
       {"verb", "Verb", "get", "CHANGE_LOCATION", "none", "", "GET ", "DUMMY_VERB51", "NOUN"})
    EXPECT_FALSE(isVerb(word)) << word;
}

TEST(IsDirection, AcceptsIndicesOneToThirteenOnly) {
  // Index 0, "ANY", and index 14, "THROW", are the neighbours just outside the range.
  for (int i = 0; i <= LAST_VERB; ++i)
    EXPECT_EQ(isDirection(verbName(i)), i >= 1 && i <= 13) << verbName(i);
  // isVerb accepts this word, but it has no index, so it cannot be a direction.
  EXPECT_FALSE(isDirection("VERB"));
  EXPECT_FALSE(isDirection("north"));
  EXPECT_FALSE(isDirection(""));
}

}  // namespace
}  // namespace zorq
