// The kinds of description a game holds: the keyword that opens each block
// in the sources, the end keyword the converter writes, what owns it and
// which field of the owner's entry points at it.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "common/game_data.h"

namespace zorq {

enum class DescriptionKind {
  RoomDescr, Help, Special,                                      // rooms
  NounDescr, PushDescr, PullDescr, Text, TurnDescr, PlayDescr,   // nouns
  CreatureDescr,                                                 // creatures
  Message,                                                       // messages
  Intro,                                                         // the game
};

enum class DescriptionOwner { Room, Noun, Creature, Message, Game };

struct DescriptionKindRow {
  DescriptionKind kind;
  std::string_view keyword;
  std::string_view endKeyword;
  DescriptionOwner owner;
  DescrPtr RoomDescriptions::*roomField = nullptr;  // for a room's kinds
  DescrPtr NounDescriptions::*nounField = nullptr;  // for a noun's kinds
};

// Every kind, in the order of the enumeration; an owner's kinds stand in the
// order of its pointers in the .DA1 file.
std::span<const DescriptionKindRow> descriptionKinds();

const DescriptionKindRow& descriptionKind(DescriptionKind kind);

// The kind whose keyword equals the word exactly.
std::optional<DescriptionKind> descriptionKindOf(std::string_view keyword);

// The entry of a description for number n (ignored for the introduction), or
// nullptr when n lies outside its owner's table in the game's edition.
template <typename Game>
auto* descriptionEntry(Game& game, DescriptionKind kind, int n) {
  const DescriptionKindRow& row = descriptionKind(kind);
  using Entry = decltype(&game.introDescr);
  switch (row.owner) {
    case DescriptionOwner::Room:
      return game.isRoomNumber(n) ? &(game.roomDescr(n).*row.roomField) : Entry{};
    case DescriptionOwner::Noun:
      return game.isNounNumber(n) ? &(game.nounDescr(n).*row.nounField) : Entry{};
    case DescriptionOwner::Creature:
      return game.isCreatureNumber(n) ? &game.creatureDescr(n) : Entry{};
    case DescriptionOwner::Message:
      return game.isMessageNumber(n) ? &game.messageDescr(n) : Entry{};
    case DescriptionOwner::Game:
      break;
  }
  return &game.introDescr;
}

}  // namespace zorq
