/*
 * Checks textsInStringOrder against a simpler way to the same result. Random games get few
 * distinct pointers, inLayoutOrder gathers their texts, and a stable sort by first record and then
 * count gives the expected list. The tested function packs both numbers and the place into one
 * integer key, so the comparison shows whether that key orders signs and ties alike.
 */
#include "converter/text_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace zorq {
namespace {

// The texts in layout order, as the definition lists them.
std::vector<StoredText> inLayoutOrder(const GameData& game) {
  std::vector<StoredText> texts;
  auto add = [&](DescriptionKind kind, int number, DescrPtr descr) {
    // A first record of 0 or less means no text here, as in the tested function; the random
    // pointers start at -2, so such cases turn up often.
    if (descr.first > 0) texts.push_back({kind, static_cast<std::int16_t>(number), descr});
  };
  add(DescriptionKind::Intro, 0, game.introDescr);
  for (int r = FIRST_ROOM; r <= game.maxRoom; ++r) {
    const RoomDescriptions& d = game.roomDescr(r);
    add(DescriptionKind::RoomDescr, r, d.room);
    add(DescriptionKind::Help, r, d.help);
    add(DescriptionKind::Special, r, d.special);
  }
  for (int n = game.edition.firstNoun; n <= game.maxNoun; ++n) {
    const NounDescriptions& d = game.nounDescr(n);
    for (auto [kind, descr] : {std::pair{DescriptionKind::NounDescr, d.noun},
                               {DescriptionKind::PushDescr, d.push},
                               {DescriptionKind::PullDescr, d.pull},
                               {DescriptionKind::Text, d.text},
                               {DescriptionKind::TurnDescr, d.turn},
                               {DescriptionKind::PlayDescr, d.play}})
      add(kind, n, descr);
  }
  for (int c = game.edition.firstCreature; c <= game.maxCreature; ++c)
    add(DescriptionKind::CreatureDescr, c, game.creatureDescr(c));
  return texts;
}

bool sameTexts(const std::vector<StoredText>& a, const std::vector<StoredText>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const StoredText& x, const StoredText& y) {
                      return x.kind == y.kind && x.number == y.number && x.descr == y.descr;
                    });
}

TEST(TextsInStringOrder, AgreeWithAStableSortByFirstRecordAndCount) {
  // The fixed seed gives the same games on every run, so the round number printed on failure is
  // enough to find the case.
  std::mt19937 random(1295);
  for (int round = 0; round < 200; ++round) {
    GameData game(NORMAL_EDITION);
    game.maxRoom = static_cast<std::int16_t>(random() % 20);
    game.maxNoun = round % 3 == 0 ? 0 : static_cast<std::int16_t>(200 + random() % 20);
    game.maxCreature = round % 4 == 0 ? 0 : static_cast<std::int16_t>(300 + random() % 20);
    // Few records and counts of either sign, so that many texts tie.
    auto pointer = [&] {
      // The remainder becomes an int before the subtraction so that it can go negative: first runs
      // from -2 to 9, count from -3 to 3.
      return DescrPtr{static_cast<std::int16_t>(static_cast<int>(random() % 12) - 2),
                      static_cast<std::int16_t>(static_cast<int>(random() % 7) - 3)};
    };
    game.introDescr = pointer();
    for (int r = FIRST_ROOM; r <= game.maxRoom; ++r) game.roomDescr(r) = {pointer(), pointer(), pointer()};
    for (int n = game.edition.firstNoun; n <= game.maxNoun; ++n)
      game.nounDescr(n) = {pointer(), pointer(), pointer(), pointer(), pointer(), pointer()};
    for (int c = game.edition.firstCreature; c <= game.maxCreature; ++c)
      game.creatureDescr(c) = pointer();
    // The largest first record with the smallest count reaches the ends of the key's two 16-bit
    // fields; it must sort last, as the other first records stop at 9.
    if (round == 0) game.introDescr = {32767, -32768};
    std::vector<StoredText> expected = inLayoutOrder(game);
    std::stable_sort(expected.begin(), expected.end(), [](const StoredText& a, const StoredText& b) {
      if (a.descr.first != b.descr.first) return a.descr.first < b.descr.first;
      return a.descr.count < b.descr.count;
    });
    EXPECT_TRUE(sameTexts(textsInStringOrder(game), expected)) << round;
  }
}

}  // namespace
}  // namespace zorq
