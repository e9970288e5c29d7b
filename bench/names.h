// The names of the rooms, nouns and creatures of a generated game, by number.
// Every noun and creature has a name of its own except the marbles, which
// share one name and differ by adjective; some have synonyms.
#pragma once

#include <string>

#include "common/edition.h"

namespace zorq {

class GameNames {
 public:
  explicit GameNames(const Edition& edition) : edition_(edition) {}

  std::string roomName(int r) const;

  bool isMarble(int n) const { return nounIndex(n) % 20 == 19; }
  bool nounHasSynonyms(int n) const { return !isMarble(n) && nounIndex(n) % 4 == 0; }
  std::string nounName(int n) const;
  std::string nounAdjective(int n) const;
  // The words of the noun's synonym line (empty without synonyms).
  std::string nounSynonyms(int n) const;
  // The words a sentence uses for the noun: a synonym when it has them, the
  // adjective and the name for a marble.
  std::string nounWord(int n) const;

  bool creatureHasSynonyms(int c) const { return creatureIndex(c) % 3 == 1; }
  std::string creatureName(int c) const;
  std::string creatureAdjective(int c) const;
  std::string creatureSynonyms(int c) const;
  std::string creatureWord(int c) const;

 private:
  int nounIndex(int n) const { return n - edition_.firstNoun; }
  int creatureIndex(int c) const { return c - edition_.firstCreature; }

  const Edition& edition_;
};

}  // namespace zorq
