#include "converter/labels.h"

#include <cstring>
#include <initializer_list>

#include "common/text_utilities.h"

namespace zorq {

std::int16_t mapNormalNumber(std::int16_t x) {
  if (x < 200 || x == LOC_WORN) return x;
  if (x <= 299) return static_cast<std::int16_t>(x + 100);
  return static_cast<std::int16_t>(x + 200);
}

std::int16_t bigNumber(const NormalGame& game, std::int16_t x) {
  // Asked for nearly every number written: the editions, eight numbers with
  // nothing between them, are compared as one block of bytes.
  static_assert(sizeof(Edition) == 8 * sizeof(std::int16_t));
  bool normal = std::memcmp(&game.edition, &NORMAL_EDITION, sizeof(Edition)) == 0;
  return normal ? mapNormalNumber(x) : x;
}

namespace {

// The label's pieces before the test for "none".
LabelPieces labelPieces(const NormalGame& game, std::int16_t x, std::string_view nowhere,
                        std::string_view carried, std::string_view worn) {
  if (x == LOC_NOWHERE) return {nowhere, "", ""};
  if (x == LOC_CARRIED) return {carried, "", ""};
  if (x == LOC_WORN) return {worn, "", ""};
  if (x >= game.edition.firstNoun && x <= game.maxNoun)
    return {game.noun(x).adjective.view(), " ", game.noun(x).name.view()};
  if (x >= game.edition.firstCreature && x <= game.maxCreature)
    return {game.creature(x).adjective.view(), " ", game.creature(x).name.view()};
  if (x >= FIRST_ROOM && x <= game.maxRoom) return {game.room(x).name.view(), "", ""};
  return {"Location Error ***", "", ""};
}

constexpr std::string_view NONE = "none";

// The pieces, or "none" alone when their text holds it. "none" holds no
// blank: when the whole text holds it, one piece does.
LabelPieces noneOr(const LabelPieces& pieces) {
  if (contains(pieces.first, NONE) || contains(pieces.second, NONE)) return {NONE, "", ""};
  return pieces;
}

}  // namespace

std::string LabelPieces::text() const {
  std::string text(first.size() + blank.size() + second.size(), ' ');
  char* at = text.data();
  for (std::string_view piece : {first, blank, second}) {
    if (!piece.empty()) std::memcpy(at, piece.data(), piece.size());
    at += piece.size();
  }
  return text;
}

LabelPieces locationLabelPieces(const NormalGame& game, std::int16_t x) {
  return noneOr(labelPieces(game, x, "Nowhere", "Carrying it", "Wearing it"));
}

std::string locationLabel(const NormalGame& game, std::int16_t x) {
  return locationLabelPieces(game, x).text();
}

std::string ownerLabel(const NormalGame& game, std::int16_t x) {
  return noneOr(labelPieces(game, x, "Nowhere", "Player", "Worn by Player")).text();
}

}  // namespace zorq
