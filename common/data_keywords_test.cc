/*
 * Checks the keyword tables together with the lookups and lists that read them. The first test
 * walks whole tables and compares their rows with each other; the later ones name literal
 * keywords, so a renamed or moved row shows up there. Between them they cover the choice of the
 * written spelling, the whole-line match and the order of the slip lists.
 */
#include "common/data_keywords.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zorq {
namespace {

// Each field and value is written in one spelling, and each keyword stands
// once in its block.
template <typename Record, std::size_t N>
void expectOneWrittenSpelling(const std::array<PropertyKeyword<Record>, N>& rows) {
  std::set<std::string_view> keywords;
  for (const PropertyKeyword<Record>& row : rows) {
    EXPECT_TRUE(keywords.insert(row.keyword).second) << row.keyword;
    // Text rows hold no field pointer, so those of one block look alike: NOUN_SYNONYMS and
    // POSITION would each count 2.
    if (row.setting == Setting::Text) continue;
    int written = 0;
    // The loop meets the row itself too, so a Written row counts at least 1, and an Alias without
    // a Written partner counts 0. For UNMOVEABLE only UNMOVABLE counts, since MOVABLE differs in
    // its value.
    for (const PropertyKeyword<Record>& other : rows)
      if (other.spelling == Spelling::Written && other.setting == row.setting &&
          other.flag == row.flag && other.number == row.number && other.code == row.code &&
          other.value == row.value && other.codeValue == row.codeValue)
        ++written;
    EXPECT_EQ(written, 1) << row.keyword;
  }
}

TEST(DataKeywords, EveryFieldHasOneWrittenSpelling) {
  expectOneWrittenSpelling(ROOM_KEYWORDS);
  expectOneWrittenSpelling(NOUN_KEYWORDS);
  expectOneWrittenSpelling(CREATURE_KEYWORDS);
}

TEST(DataKeywords, TheWrittenSpellingsAreTheConvertersWords) {
  EXPECT_EQ(spelled(&NounRecord::movable, false), "UNMOVABLE");
  EXPECT_EQ(spelled(&NounRecord::closable), "CLOSABLE");
  EXPECT_EQ(spelled(&NounRecord::isGun), "CAN_SHOOT");
  EXPECT_EQ(spelled(&NounRecord::points), "POINTS");
  EXPECT_EQ(spelled(&RoomRecord::gameWon), "GAME_WIN");
  // The spelling alone decides here, not the match: TIMETHRESH is the Written row although
  // findings by rule keep it out of the slip list.
  EXPECT_EQ(spelled(&CreatureRecord::timeThreshold), "TIMETHRESH");
  EXPECT_EQ(spelled(&CreatureRecord::gender, MALE), "MAN");
  EXPECT_EQ(settingKeyword(&GameData::maxLives), "MAX_LIVES");
  EXPECT_EQ(statementKeyword(Statement::Verbs).keyword, "VERB");
  EXPECT_EQ(statementKeyword(Statement::Verbs).endKeyword, "END_VERB");
}

TEST(DataKeywords, WholeLineFlagsAreFoundOnlyAsTheWholeLine) {
  EXPECT_EQ(findKeyword(ROOM_KEYWORDS, "KILLPLAYER", "KILLPLAYER NOW"), nullptr);
  const PropertyKeyword<RoomRecord>* row = findKeyword(ROOM_KEYWORDS, "KILLPLAYER", "KILLPLAYER");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->flag, &RoomRecord::playerDead);
}

TEST(DataKeywords, TheSlipListsKeepTheReadersOrder) {
  std::span<const std::string_view> room = blockKeywords(DataBlock::Room);
  // Each exit gives its name and its short name, and no room row has Match::Rule, so the whole
  // property table follows.
  ASSERT_EQ(room.size(), 2 * EXIT_COUNT + ROOM_KEYWORDS.size());
  EXPECT_EQ(room[0], "NORTH");
  EXPECT_EQ(room[1], "N");
  EXPECT_EQ(room[2 * EXIT_COUNT], "SPECIAL");
  EXPECT_EQ(room.back(), ROOM_SYNONYMS_KEYWORD);
  std::span<const std::string_view> creature = blockKeywords(DataBlock::Creature);
  ASSERT_EQ(creature.size(), CREATURE_KEYWORDS.size() - 1);  // not TIMETHRESH
  EXPECT_EQ(creature.back(), "TIME_THRESHOLD");
  std::span<const std::string_view> top = blockKeywords(DataBlock::TopLevel);
  EXPECT_EQ(top[0], "ROOM");
  EXPECT_EQ(top[STATEMENT_KEYWORDS.size() - 1], "MAXIMUM_SCORE");
  EXPECT_EQ(top[STATEMENT_KEYWORDS.size()], "ROOM_DESCR");
}

}  // namespace
}  // namespace zorq
