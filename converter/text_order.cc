#include "converter/text_order.h"

#include <algorithm>

namespace zorq {

namespace {

void add(std::vector<StoredText>& texts, DescriptionKind kind, int number, DescrPtr descr) {
  if (descr.first > 0) texts.push_back({kind, static_cast<std::int16_t>(number), descr});
}

// The place of a text in string-file order: its first record, then its
// count, then its place in the layout, so that a sort of the keys as
// numbers is stable.
std::uint64_t orderKey(const StoredText& text, std::size_t place) {
  auto first = static_cast<std::uint64_t>(static_cast<std::uint16_t>(text.descr.first));
  // The count's sign bit flipped: negative counts come first, as numbers.
  auto count = static_cast<std::uint64_t>(static_cast<std::uint16_t>(text.descr.count) ^ 0x8000u);
  return first << 48 | count << 32 | place;
}

}  // namespace

std::vector<StoredText> textsInStringOrder(const GameData& game) {
  std::vector<StoredText> texts;
  std::size_t rooms = static_cast<std::size_t>(std::max(game.maxRoom - FIRST_ROOM + 1, 0));
  std::size_t nouns = static_cast<std::size_t>(std::max(game.maxNoun - game.edition.firstNoun + 1, 0));
  std::size_t creatures =
      static_cast<std::size_t>(std::max(game.maxCreature - game.edition.firstCreature + 1, 0));
  texts.reserve(1 + 3 * rooms + 6 * nouns + creatures);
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
  // Sorting a number for each text costs less than a stable sort of the texts.
  std::vector<std::uint64_t> keys(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) keys[i] = orderKey(texts[i], i);
  std::sort(keys.begin(), keys.end());
  std::vector<StoredText> sorted;
  sorted.reserve(texts.size());
  for (std::uint64_t key : keys) sorted.push_back(texts[key & 0xffffffffu]);
  return sorted;
}

}  // namespace zorq
