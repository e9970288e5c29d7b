/*
 * Checks the order and size of the .DA1 sections by writing out games whose entries carry
 * recognisable values. Each expected position is worked out from the sizes of the sections before
 * it, so a field added to the walk or dropped from it shifts the later checks. The second test
 * covers the limits of the counts in both editions.
 */
#include "common/da1_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/da1_writer.h"

namespace zorq {
namespace {

// A game whose every table entry names itself, so each line shows where the
// walk put it.
GameData markedGame(const Edition& e, std::int16_t maxRoom, std::int16_t maxNoun,
                    std::int16_t maxCreature, bool commands) {
  // The edition fixes the table sizes and first numbers, while the four counts set below decide
  // how far the walk goes.
  GameData g(e);
  g.maxRoom = maxRoom;
  g.maxNoun = maxNoun;
  g.maxCreature = maxCreature;
  g.commandsPresent = commands;
  g.commandCount = commands ? 1 : 0;
  for (int q = 1; q <= MAX_QUESTION; ++q) {
    g.questions[q] = "question " + std::to_string(q);
    g.answers[q] = "answer " + std::to_string(q);
  }
  // Starting at 5000 keeps these values apart from the message, room and noun numbers used as
  // marks.
  for (int k = 0; k < e.verbCodes; ++k) g.firstCommand[k] = static_cast<std::int16_t>(5000 + k);
  for (int v = 0; v < VERB_COUNT; ++v) g.verbSynonyms[v] = "synonyms " + std::to_string(v);
  for (int m = 1; m <= e.maxMessage; ++m) g.messageDescr(m).first = static_cast<std::int16_t>(m);
  for (int r = FIRST_ROOM; r <= maxRoom; ++r)
    g.roomDescr(r).special.count = static_cast<std::int16_t>(r);
  for (int n = e.firstNoun; n <= maxNoun; ++n)
    g.nounDescr(n).play.count = static_cast<std::int16_t>(n);
  for (int c = e.firstCreature; c <= maxCreature; ++c)
    g.creatureDescr(c).first = static_cast<std::int16_t>(c);
  return g;
}

struct LayoutCase {
  const char* what;
  const Edition& edition;
  std::int16_t maxRoom, maxNoun, maxCreature;
  bool commands;
  std::size_t synonymsLine;  // the first line of section B, from 1
  std::size_t lines;
};

TEST(Da1Layout, SectionsFollowEachOtherAsFarAsTheCountsReach) {
  // The sums follow the file: 64 header lines, two per verb code if commands are present, 106
  // synonym lists, two per message, six per room from room 2, twelve per noun and two per
  // creature. For the last case, rooms 2 to 4 give 18, nouns 200 and 201 give 24, and creature 300
  // gives 2.
  const LayoutCase cases[] = {
      {"BIG without commands", BIG_EDITION, 3, 300, 0, false, 65, 64 + 106 + 1200 + 12 + 12},
      {"BIG with commands", BIG_EDITION, 3, 300, 0, true, 1465, 64 + 1400 + 106 + 1200 + 12 + 12},
      {"BIG with creatures", BIG_EDITION, 2, 0, 501, false, 65, 64 + 106 + 1200 + 6 + 4},
      {"BIG, nothing defined", BIG_EDITION, 0, 0, 0, false, 65, 64 + 106 + 1200},
      {"normal with everything", NORMAL_EDITION, 4, 201, 300, true, 865,
       64 + 800 + 106 + 500 + 18 + 24 + 2},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    GameData g = markedGame(c.edition, c.maxRoom, c.maxNoun, c.maxCreature, c.commands);
    std::vector<std::string> lines = da1Lines(g);
    ASSERT_EQ(lines.size(), c.lines);
    EXPECT_EQ(da1LineCount(g), static_cast<int>(c.lines));
    EXPECT_EQ(lines[5], std::to_string(c.maxRoom));
    EXPECT_EQ(lines[6], std::to_string(c.maxNoun));
    EXPECT_EQ(lines[7], std::to_string(c.maxCreature));
    EXPECT_EQ(lines[13], "question 1");
    // The questions start at index 13 and take two lines each, so answer 25 is at 13 + 2 * 24 + 1
    // = 62.
    EXPECT_EQ(lines[62], "answer 25");
    EXPECT_EQ(lines[63], c.commands ? "TRUE" : "FALSE");
    if (c.commands) {
      EXPECT_EQ(lines[64], "5000");
      // The last verb's pair fills the two lines before the synonyms; its first line is index 1462
      // for a synonymsLine of 1465.
      EXPECT_EQ(lines[c.synonymsLine - 3], std::to_string(5000 + c.edition.verbCodes - 1));
    }
    std::size_t b = c.synonymsLine - 1, messages = b + VERB_COUNT;
    EXPECT_EQ(lines[b], "synonyms 0");
    EXPECT_EQ(lines[messages - 1], "synonyms 105");
    EXPECT_EQ(lines[messages], "1");
    // A message takes two lines, so the first line of the last one is two before the section's
    // end.
    EXPECT_EQ(lines[messages + 2 * c.edition.maxMessage - 2], std::to_string(c.edition.maxMessage));
    std::size_t rooms = messages + 2 * c.edition.maxMessage;
    // Rooms start at 2, so a highest room of 3 means two rooms; 0 has to give 0, not -1.
    int roomCount = c.maxRoom >= FIRST_ROOM ? c.maxRoom - 1 : 0;
    if (roomCount > 0) {
      EXPECT_EQ(lines[rooms + 5], "2");  // room 2's special count
    }
    std::size_t nouns = rooms + 6 * roomCount;
    int nounCount = c.maxNoun > 0 ? c.maxNoun - c.edition.firstNoun + 1 : 0;
    if (nounCount > 0) {
      // The play pointer is the sixth of the noun's six, so its count is the twelfth line.
      EXPECT_EQ(lines[nouns + 11], std::to_string(c.edition.firstNoun));  // its play count
    }
    std::size_t creatures = nouns + 12 * nounCount;
    if (c.maxCreature > 0) {
      EXPECT_EQ(lines[creatures], std::to_string(c.edition.firstCreature));
    }
  }
}

TEST(Da1Layout, CountRangesAreTheEditionsOwn) {
  // 0 stands for none and is allowed although it lies below the first noun.
  EXPECT_TRUE(countRange(BIG_EDITION, Da1Count::HighestNoun).holds(0));
  EXPECT_TRUE(countRange(BIG_EDITION, Da1Count::HighestNoun).holds(499));
  // 299 is below the first noun of BIG_EDITION, 300, yet valid in NORMAL_EDITION.
  EXPECT_FALSE(countRange(BIG_EDITION, Da1Count::HighestNoun).holds(299));
  EXPECT_TRUE(countRange(NORMAL_EDITION, Da1Count::HighestNoun).holds(299));
  EXPECT_FALSE(countRange(NORMAL_EDITION, Da1Count::HighestCreature).holds(400));
  // Room 1 is refused because a count other than 0 has to reach at least room 2.
  EXPECT_FALSE(countRange(NORMAL_EDITION, Da1Count::HighestRoom).holds(1));
  EXPECT_TRUE(countRange(BIG_EDITION, Da1Count::CommandCount).holds(900));
  EXPECT_FALSE(countRange(NORMAL_EDITION, Da1Count::CommandCount).holds(401));
  EXPECT_EQ(countRange(NORMAL_EDITION, Da1Count::HighestNoun).what, "highest noun");
}

}  // namespace
}  // namespace zorq
