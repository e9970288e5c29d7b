/*
 * Holds the fixed table of description kinds and looks rows up in two ways: by kind, using the
 * enumerator's value as the index, and by keyword, through a search that ends in sameWord. The
 * first way relies on each row standing at the position of its kind, which is checked when
 * compiling. A word that matches no row gives an empty optional.
 */
#include "common/description_kinds.h"

#include <array>

#include "common/keyword_search.h"
#include "common/text_utilities.h"

namespace zorq {

namespace {

using K = DescriptionKind;
using O = DescriptionOwner;
using R = RoomDescriptions;
using N = NounDescriptions;

// Noun rows pass nullptr for roomField to reach nounField. Creature, message and game rows leave
// both null, as descriptionEntry reads no field pointer for them.
constexpr std::array<DescriptionKindRow, 12> kKinds = {{
    {K::RoomDescr, "ROOM_DESCR", "END_ROOM_DESCR", O::Room, &R::room},
    {K::Help, "HELP", "END_HELP_DESCR ", O::Room, &R::help},
    {K::Special, "SPECIAL", "END_SPECIAL", O::Room, &R::special},
    {K::NounDescr, "NOUN_DESCR", "END_NOUN_DESCR", O::Noun, nullptr, &N::noun},
    {K::PushDescr, "PUSH_DESCR", "END_PUSH_DESCR", O::Noun, nullptr, &N::push},
    {K::PullDescr, "PULL_DESCR", "END_PULL_DESCR", O::Noun, nullptr, &N::pull},
    {K::Text, "TEXT", "END_TEXT", O::Noun, nullptr, &N::text},
    {K::TurnDescr, "TURN_DESCR", "END_TURN_DESCR", O::Noun, nullptr, &N::turn},
    {K::PlayDescr, "PLAY_DESCR", "END_PLAY_DESCR", O::Noun, nullptr, &N::play},
    {K::CreatureDescr, "CREATURE_DESCR", "END_CREATURE_DESCR", O::Creature},
    {K::Message, "MESSAGE", "END_MESSAGE", O::Message},
    {K::Intro, "INTRODUCTION", "END_INTRODUCTION", O::Game},
}};

// A swapped pair of rows fails this check, and so does a missing last row: the array would fill
// index 11 with a row of kind 0.
constexpr bool rowsStandAtTheirKinds() {
  for (std::size_t i = 0; i < kKinds.size(); ++i)
    if (static_cast<std::size_t>(kKinds[i].kind) != i) return false;
  return true;
}
static_assert(rowsStandAtTheirKinds());

// Every line of the data source that is no statement is looked up here.
constexpr auto kKindLetters =
    firstLetters(kKinds, [](const DescriptionKindRow& row) { return row.keyword; });

}  // namespace

std::span<const DescriptionKindRow> descriptionKinds() { return kKinds; }

// The kind must be an enumerator, as its value goes straight into the index: Message is 10.
const DescriptionKindRow& descriptionKind(DescriptionKind kind) {
  return kKinds[static_cast<std::size_t>(kind)];
}

std::optional<DescriptionKind> descriptionKindOf(std::string_view keyword) {
  const DescriptionKindRow* row =
      firstMatch(kKinds, kKindLetters.startingLike(keyword),
                 [&](const DescriptionKindRow& r) { return sameWord(r.keyword, keyword); });
  if (row) return row->kind;
  return std::nullopt;
}

}  // namespace zorq
