// How much of an edition's ranges a generated game fills: a percentage of
// its rooms, nouns, creatures, messages and meta-command records.
#pragma once

#include "common/edition.h"

namespace zorq {

struct GameSize {
  int lastRoom;        // rooms 2 .. lastRoom
  int lastNoun;        // nouns firstNoun .. lastNoun
  int lastCreature;    // creatures firstCreature .. lastCreature
  int messages;        // messages 1 .. messages
  int commandRecords;  // meta-command records, redirect targets included

  int rooms() const { return lastRoom - FIRST_ROOM + 1; }
};

// percent 100 fills every range of the edition; smaller games keep at least
// one of each.
GameSize scaledSize(const Edition& edition, int percent);

}  // namespace zorq
