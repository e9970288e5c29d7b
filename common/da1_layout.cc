/*
 * Counts the lines of a .DA1 file by running the shared walk with a visitor that only counts its
 * calls.
 */
#include "common/da1_layout.h"

namespace zorq {

namespace {

struct LineCounter {
  int lines = 0;
  void number(std::int16_t) { ++lines; }
  void count(std::int16_t, Da1Count) { ++lines; }
  void text(const Str80&) { ++lines; }
  void truth(bool) { ++lines; }
};

}  // namespace

int da1LineCount(const GameData& game) {
  LineCounter counter;
  walkDa1(counter, game);
  return counter.lines;
}

}  // namespace zorq
