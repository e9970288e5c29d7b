/*
 * Checks the renumbering from the normal edition to the BIG one, and the labels that name a number
 * in comments. Each label test fills a fresh game with a few rooms and things and asks for numbers
 * inside, at and past its limits.
 */
#include "converter/labels.h"

#include <gtest/gtest.h>

namespace zorq {
namespace {

TEST(MapNormalNumber, NounsMoveUpByOneHundredAndCreaturesByTwoHundred) {
  struct Case {
    std::int16_t normal, big;
  };
  // Both sides of each border are tried: 199 stays while 200 becomes 300, and 299 becomes 399
  // while 300 becomes 500. 1000 means worn and is kept, though 999 and 1001 both move by 200.
  for (Case c : {Case{-5, -5}, Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{199, 199},
                 Case{200, 300}, Case{250, 350}, Case{299, 399}, Case{300, 500}, Case{301, 501},
                 Case{399, 599}, Case{400, 600}, Case{999, 1199}, Case{1000, 1000},
                 Case{1001, 1201}})
    EXPECT_EQ(mapNormalNumber(c.normal), c.big) << c.normal;
}

TEST(Labels, NameWhatANumberStandsFor) {
  NormalGame game;
  game.maxRoom = 3;
  game.room(2).name = "Hall";
  // The word "nonexistent" holds "none", so the whole label becomes "none".
  game.room(3).name = "The nonexistent room";
  game.maxNoun = 201;
  game.noun(200).name = "LAMP";
  game.noun(200).adjective = "BRASS";
  // No adjective is set, and the blank before the name is kept all the same: the label is " KEY".
  game.noun(201).name = "KEY";
  game.maxCreature = 300;
  game.creature(300).name = "TROLL";
  game.creature(300).adjective = "GREEN";
  struct Case {
    std::int16_t number;
    const char* location;
    const char* owner;
  };
  // The two labels differ only for 0, 1 and 1000 if at all, and 0 is "Nowhere" in both. 4, 202 and
  // 301 lie one past the last room, noun and creature.
  for (Case c : {Case{0, "Nowhere", "Nowhere"}, Case{1, "Carrying it", "Player"},
                 Case{1000, "Wearing it", "Worn by Player"}, Case{2, "Hall", "Hall"},
                 Case{3, "none", "none"}, Case{200, "BRASS LAMP", "BRASS LAMP"},
                 Case{201, " KEY", " KEY"}, Case{300, "GREEN TROLL", "GREEN TROLL"},
                 Case{4, "Location Error ***", "Location Error ***"},
                 Case{202, "Location Error ***", "Location Error ***"},
                 Case{301, "Location Error ***", "Location Error ***"},
                 Case{-1, "Location Error ***", "Location Error ***"}}) {
    EXPECT_EQ(locationLabel(game, c.number), c.location) << c.number;
    EXPECT_EQ(ownerLabel(game, c.number), c.owner) << c.number;
  }
}

TEST(Labels, AnUndefinedThingInRangeIsNone) {
  NormalGame game;
  game.maxNoun = 201;
  // Noun 201 is within maxNoun but was never filled in, so this is not a location error.
  EXPECT_EQ(locationLabel(game, 201), "none");
  // The search minds upper and lower case: NONESUCH does not count as holding "none".
  game.noun(201).adjective = "NONESUCH";
  game.noun(201).name = "BIRD";
  EXPECT_EQ(locationLabel(game, 201), "NONESUCH BIRD");
}

// "none" is looked for in the adjective and the name apart: the blank
// between them is no part of it.
TEST(Labels, InPiecesHoldNoneOnlyWhenAPieceHoldsIt) {
  NormalGame game;
  game.maxRoom = 2;
  game.room(2).name = "nonexistent";
  game.maxNoun = 202;
  game.noun(200).adjective = "NO";
  game.noun(200).name = "NE";
  // Without the blank these would join to "none"; with it the label is "non e" and stays.
  game.noun(201).adjective = "non";
  game.noun(201).name = "e";
  game.noun(202).adjective = "OLD";
  game.noun(202).name = "nonesuch";
  struct Case {
    std::int16_t number;
    const char* label;
  };
  for (Case c : {Case{2, "none"}, Case{200, "NO NE"}, Case{201, "non e"}, Case{202, "none"},
                 Case{0, "Nowhere"}, Case{3, "Location Error ***"}}) {
    // The pieces are views into game, so they hold only while its records are left unchanged.
    LabelPieces pieces = locationLabelPieces(game, c.number);
    EXPECT_EQ(std::string(pieces.first) + std::string(pieces.blank) + std::string(pieces.second),
              c.label)
        << c.number;
    EXPECT_EQ(pieces.text(), c.label) << c.number;
  }
}

}  // namespace
}  // namespace zorq
