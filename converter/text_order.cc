#include "converter/text_order.h"

#include <algorithm>

namespace zorq {

namespace {

void add(std::vector<StoredText>& texts, DescriptionKind kind, int number, DescrPtr descr) {
  if (descr.first > 0) texts.push_back({kind, static_cast<std::int16_t>(number), descr});
}

}  // namespace

std::vector<StoredText> textsInStringOrder(const GameData& game) {
  std::vector<StoredText> texts;
  add(texts, DescriptionKind::Intro, 0, game.introDescr);
  for (int r = FIRST_ROOM; r <= game.maxRoom; ++r) {
    const RoomDescriptions& d = game.roomDescr(r);
    add(texts, DescriptionKind::RoomDescr, r, d.room);
    add(texts, DescriptionKind::Help, r, d.help);
    add(texts, DescriptionKind::Special, r, d.special);
  }
  for (int n = game.edition.firstNoun; n <= game.maxNoun; ++n) {
    const NounDescriptions& d = game.nounDescr(n);
    add(texts, DescriptionKind::NounDescr, n, d.noun);
    add(texts, DescriptionKind::PushDescr, n, d.push);
    add(texts, DescriptionKind::PullDescr, n, d.pull);
    add(texts, DescriptionKind::Text, n, d.text);
    add(texts, DescriptionKind::TurnDescr, n, d.turn);
    add(texts, DescriptionKind::PlayDescr, n, d.play);
  }
  for (int c = game.edition.firstCreature; c <= game.maxCreature; ++c)
    add(texts, DescriptionKind::CreatureDescr, c, game.creatureDescr(c));
  std::stable_sort(texts.begin(), texts.end(), [](const StoredText& a, const StoredText& b) {
    if (a.descr.first != b.descr.first) return a.descr.first < b.descr.first;
    return a.descr.count < b.descr.count;
  });
  return texts;
}

}  // namespace zorq
