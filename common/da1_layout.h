// The lines of a .DA1 file, in order, described once as a walk over a game's
// fields. The same walk writes the file (with a visitor over a const game),
// reads it back in the converter and the tests, and counts its lines.
//
// A visitor has these members, each taking the field (by reference when it
// reads, by value when it writes):
//   number(n)        a number on a line of its own
//   count(n, what)   one of the four counts of lines 6 to 9, which the rest
//                    of the walk depends on
//   text(s)          a Str80 on a line of its own
//   truth(b)         "TRUE" or "FALSE"
#pragma once

#include <cstdint>
#include <string_view>

#include "common/game_data.h"

namespace zorq {

enum class Da1Count { HighestRoom, HighestNoun, HighestCreature, CommandCount };

// The values a count may take in an edition besides 0, and its name in reports.
struct Da1CountRange {
  std::int16_t first;
  std::int16_t last;
  std::string_view what;
  bool holds(std::int16_t value) const { return value == 0 || (value >= first && value <= last); }
};

constexpr Da1CountRange countRange(const Edition& e, Da1Count count) {
  switch (count) {
    case Da1Count::HighestRoom:
      return {FIRST_ROOM, e.maxRoom, "highest room"};
    case Da1Count::HighestNoun:
      return {e.firstNoun, e.maxNoun, "highest noun"};
    case Da1Count::HighestCreature:
      return {e.firstCreature, e.maxCreature, "highest creature"};
    case Da1Count::CommandCount:
      break;
  }
  return {1, e.maxCommands, "meta-command count"};
}

template <typename Visitor, typename Pointer>
void walkDa1Pointer(Visitor& v, Pointer& p) {
  v.number(p.first);
  v.number(p.count);
}

// Lines 1 to 64: settings, counts, the introduction, questions and answers,
// and whether meta-commands follow.
template <typename Visitor, typename Game>
void walkDa1Header(Visitor& v, Game& game) {
  v.number(game.startingRoom);
  v.number(game.treasureRoom);
  v.number(game.resurrectionRoom);
  v.number(game.maxLives);
  v.number(game.maximumScore);
  v.count(game.maxRoom, Da1Count::HighestRoom);
  v.count(game.maxNoun, Da1Count::HighestNoun);
  v.count(game.maxCreature, Da1Count::HighestCreature);
  v.count(game.commandCount, Da1Count::CommandCount);
  v.number(game.carriedCount);
  v.number(game.wornCount);
  walkDa1Pointer(v, game.introDescr);
  for (int q = 1; q <= MAX_QUESTION; ++q) {
    v.text(game.questions[q]);
    v.text(game.answers[q]);
  }
  v.truth(game.commandsPresent);
}

// The sections after line 64: the verb index (only after "TRUE"), the verb
// synonym lists, then the description pointers of messages, rooms, nouns and
// creatures (none when there is no creature), as far as the counts reach.
template <typename Visitor, typename Game>
void walkDa1Tables(Visitor& v, Game& game) {
  const Edition& e = game.edition;
  if (game.commandsPresent)
    for (int k = 0; k < e.verbCodes; ++k) {
      v.number(game.firstCommand[k]);
      v.number(game.lastCommand[k]);
    }
  for (auto& synonyms : game.verbSynonyms) v.text(synonyms);
  for (int m = 1; m <= e.maxMessage; ++m) walkDa1Pointer(v, game.messageDescr(m));
  for (int r = FIRST_ROOM; r <= game.maxRoom; ++r) {
    auto& d = game.roomDescr(r);
    walkDa1Pointer(v, d.room);
    walkDa1Pointer(v, d.help);
    walkDa1Pointer(v, d.special);
  }
  for (int n = e.firstNoun; n <= game.maxNoun; ++n) {
    auto& d = game.nounDescr(n);
    walkDa1Pointer(v, d.noun);
    walkDa1Pointer(v, d.push);
    walkDa1Pointer(v, d.pull);
    walkDa1Pointer(v, d.text);
    walkDa1Pointer(v, d.turn);
    walkDa1Pointer(v, d.play);
  }
  if (game.maxCreature > 0)
    for (int c = e.firstCreature; c <= game.maxCreature; ++c)
      walkDa1Pointer(v, game.creatureDescr(c));
}

template <typename Visitor, typename Game>
void walkDa1(Visitor& v, Game& game) {
  walkDa1Header(v, game);
  walkDa1Tables(v, game);
}

// The number of lines of the game's .DA1 file.
int da1LineCount(const GameData& game);

}  // namespace zorq
