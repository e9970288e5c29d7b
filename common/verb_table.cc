#include "common/verb_table.h"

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
  Table() {
    for (std::size_t i = 0; i < kFixedVerbs.size(); ++i) names[i] = kFixedVerbs[i];
    for (int n = 1; n <= 50; ++n)
      names[n <= 25 ? 54 + 2 * n : 5 + 2 * n] = "DUMMY_VERB" + std::to_string(n);
  }
};

const Table& table() {
  static const Table instance;
  return instance;
}

}  // namespace

std::string_view verbName(int index) { return table().names[index]; }

bool isVerb(std::string_view word) {
  if (word == "VERB") return true;
  for (const auto& name : table().names)
    if (name == word) return true;
  return false;
}

bool isDirection(std::string_view word) {
  for (int i = 1; i <= 13; ++i)
    if (table().names[i] == word) return true;
  return false;
}

std::int16_t verbNumber(std::string_view word) {
  for (int i = 0; i <= LAST_VERB; ++i)
    if (table().names[i] == word) return static_cast<std::int16_t>(i);
  return 0;
}

}  // namespace zorq
