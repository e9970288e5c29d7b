/*
 * Checks the table of description kinds through its lookups: from keyword to kind and back, the
 * end keywords, and the entry that a kind and a number lead to in a game. The entry test compares
 * addresses, not contents, so no description has to be filled in and a mix-up of two fields of one
 * record still shows. Numbers at the edges of the owners' tables show where an entry gives way to
 * nullptr.
 */
#include "common/description_kinds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zorq {
namespace {

TEST(DescriptionKinds, KeywordsFindTheirKindsExactly) {
  const std::pair<const char*, DescriptionKind> cases[] = {
      {"ROOM_DESCR", DescriptionKind::RoomDescr},   {"HELP", DescriptionKind::Help},
      {"SPECIAL", DescriptionKind::Special},        {"NOUN_DESCR", DescriptionKind::NounDescr},
      {"TEXT", DescriptionKind::Text},              {"PLAY_DESCR", DescriptionKind::PlayDescr},
      {"PUSH_DESCR", DescriptionKind::PushDescr},   {"PULL_DESCR", DescriptionKind::PullDescr},
      {"TURN_DESCR", DescriptionKind::TurnDescr},   {"CREATURE_DESCR", DescriptionKind::CreatureDescr},
      {"MESSAGE", DescriptionKind::Message},        {"INTRODUCTION", DescriptionKind::Intro},
  };
  for (const auto& [keyword, kind] : cases) {
    EXPECT_EQ(descriptionKindOf(keyword), kind) << keyword;
    EXPECT_EQ(descriptionKind(kind).keyword, keyword);
  }
  // Near misses must not pass for a kind: lower case, a longer word, an empty word and an end
  // keyword. INTRO is a statement keyword, found by findStatement, and only INTRODUCTION names the
  // kind.
  for (const char* word : {"room_descr", "TEXTS", "", "INTRO", "END_TEXT"})
    EXPECT_EQ(descriptionKindOf(word), std::nullopt) << word;
}

TEST(DescriptionKinds, EndKeywordsAreTheConvertersClosingLines) {
  std::set<std::string> seen;
  for (const DescriptionKindRow& row : descriptionKinds()) {
    EXPECT_TRUE(row.endKeyword.starts_with("END_")) << row.keyword;
    // The insert reports false for a keyword already seen. Two kinds with one keyword would leave
    // descriptionKindOf able to return only one of them.
    EXPECT_TRUE(seen.insert(std::string(row.keyword)).second) << row.keyword;
  }
  // The blank at the end is part of the keyword, so trimming it in the table fails this line.
  EXPECT_EQ(descriptionKind(DescriptionKind::Help).endKeyword, "END_HELP_DESCR ");
  EXPECT_EQ(descriptionKind(DescriptionKind::Intro).endKeyword, "END_INTRODUCTION");
}

TEST(DescriptionKinds, EachKindPointsAtItsOwnEntryWithinItsOwnersTable) {
  GameData game(NORMAL_EDITION);
  // Through the const view the template is built for a const game, where the entry type becomes a
  // pointer to const.
  const GameData& view = game;
  EXPECT_EQ(descriptionEntry(game, DescriptionKind::RoomDescr, 5), &game.roomDescr(5).room);
  EXPECT_EQ(descriptionEntry(game, DescriptionKind::Help, 5), &game.roomDescr(5).help);
  EXPECT_EQ(descriptionEntry(game, DescriptionKind::Special, 199), &game.roomDescr(199).special);
  EXPECT_EQ(descriptionEntry(game, DescriptionKind::NounDescr, 200), &game.nounDescr(200).noun);
  EXPECT_EQ(descriptionEntry(game, DescriptionKind::PushDescr, 201), &game.nounDescr(201).push);
  EXPECT_EQ(descriptionEntry(game, DescriptionKind::PullDescr, 201), &game.nounDescr(201).pull);
  EXPECT_EQ(descriptionEntry(game, DescriptionKind::Text, 299), &game.nounDescr(299).text);
  EXPECT_EQ(descriptionEntry(game, DescriptionKind::TurnDescr, 201), &game.nounDescr(201).turn);
  EXPECT_EQ(descriptionEntry(game, DescriptionKind::PlayDescr, 201), &game.nounDescr(201).play);
  EXPECT_EQ(descriptionEntry(view, DescriptionKind::CreatureDescr, 300),
            &view.creatureDescr(300));
  EXPECT_EQ(descriptionEntry(game, DescriptionKind::Message, 250), &game.messageDescr(250));
  EXPECT_EQ(descriptionEntry(game, DescriptionKind::Intro, 0), &game.introDescr);
  // A number counts only within its own owner's table: 300 is a creature above but no noun here,
  // and 199 has a Special above but no Text here.
  const std::pair<DescriptionKind, int> outside[] = {
      {DescriptionKind::RoomDescr, 1},   {DescriptionKind::Help, 200},
      {DescriptionKind::NounDescr, 300}, {DescriptionKind::Text, 199},
      {DescriptionKind::CreatureDescr, 400}, {DescriptionKind::Message, 0},
      {DescriptionKind::Message, 251},
  };
  for (const auto& [kind, n] : outside)
    EXPECT_EQ(descriptionEntry(game, kind, n), nullptr) << descriptionKind(kind).keyword << n;
}

}  // namespace
}  // namespace zorq
