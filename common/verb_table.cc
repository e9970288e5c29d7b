/*
 * Turns verb words into indices and back. One table, built on first use, holds an array from index
 * to name and a WordMap filled from that array. Lookups by word go through verbIndex, whose -1 for
 * a miss each caller treats in its own way.
 */
#include "common/verb_table.h"

#include <algorithm>

#include "common/word_map.h"

namespace zorq {

namespace {

constexpr std::array<std::string_view, 56> kFixedVerbs = {
    "ANY",        "NORTH",     "SOUTH",     "EAST",      "WEST",
    "SOUTHEAST",  "SOUTHWEST", "NORTHEAST", "NORTHWEST", "UP",
    "DOWN",       "ENTER",     "EXIT",      "SPECIAL",   "THROW",
    "OPEN",       "CLOSE",     "LOCK",      "UNLOCK",    "LOOK",
    "EXAMINE",    "CHANGE_LOCATIONS",       "READ",      "EAT",
    "DRINK",      "SCORE",     "ATTACK",    "WAIT",      "YELL",
    "PUT",        "QUIT",      "TELL",      "INVENTORY", "GET",
    "ASK",        "TURN",      "PUSH",      "PULL",      "PLAY",
    "LIST",       "SHOW",      "DROP",      "LIST_EXITS", "BRIEF",
    "VERBOSE",    "SAVE",      "RESTORE",   "LIGHT",     "EXTINGUISH",
    "FIRE",       "HELP",      "WEAR",      "REMOVE",    "SCRIPT",
    "UNSCRIPT",   "MAGIC_WORD",
};

// DUMMY_VERBn stands at 54 + 2n for n = 1..25 and at 5 + 2n for n = 26..50.
struct Table {
  std::array<std::string, VERB_COUNT> names;
  // The first index of every name: the words of every sentence are looked up.
  WordMap indexOf;
  Table() {
    for (std::size_t i = 0; i < kFixedVerbs.size(); ++i) names[i] = kFixedVerbs[i];
    // The first run takes the even indices 56 (n = 1) to 104 (n = 25), the second the odd ones 57
    // (n = 26) to 105 (n = 50), so no index is left empty.
    for (int n = 1; n <= 50; ++n)
      names[n <= 25 ? 54 + 2 * n : 5 + 2 * n] = "DUMMY_VERB" + std::to_string(n);
    for (int i = 0; i <= LAST_VERB; ++i) indexOf.insert(names[i], i);
  }
};

const Table& table() {
  static const Table instance;
  return instance;
}

}  // namespace

int verbIndex(std::string_view word) {
  const int* found = table().indexOf.find(word);
  return found == nullptr ? -1 : *found;
}

// The index is not checked and must be 0..105. The view points into the static table.
std::string_view verbName(int index) { return table().names[index]; }

// "VERB" has no entry, so it needs its own test.
bool isVerb(std::string_view word) { return word == "VERB" || verbIndex(word) >= 0; }

// A miss gives -1, which lies outside 1..13.
bool isDirection(std::string_view word) { return isDirectionIndex(verbIndex(word)); }

std::int16_t verbNumber(std::string_view word) {
  // Raising -1 to 0 gives an unknown word the number of "ANY".
  return static_cast<std::int16_t>(std::max(verbIndex(word), 0));
}

}  // namespace zorq
