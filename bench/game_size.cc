/*
 * Turns a percentage into the last number of each range by scaling the count of numbers, not the
 * limit.
 */
#include "bench/game_size.h"

namespace zorq {

namespace {

// The first `percent` of `count` numbers, at least one.
int share(int count, int percent) {
  // Adding 99 rounds up: 30 percent of 5 is (150 + 99) / 100 = 2.
  int n = (count * percent + 99) / 100;
  return n < 1 ? 1 : n;
}

}  // namespace

GameSize scaledSize(const Edition& e, int percent) {
  GameSize size;
  size.lastRoom = FIRST_ROOM - 1 + share(e.maxRoom - FIRST_ROOM + 1, percent);
  size.lastNoun = e.firstNoun - 1 + share(e.maxNoun - e.firstNoun + 1, percent);
  size.lastCreature = e.firstCreature - 1 + share(e.maxCreature - e.firstCreature + 1, percent);
  size.messages = share(e.maxMessage, percent);
  size.commandRecords = share(e.maxCommands, percent);
  return size;
}

}  // namespace zorq
