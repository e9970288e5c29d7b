#include "common/da1_writer.h"

#include <charconv>

#include "common/da1_layout.h"

namespace zorq {

namespace {

// Hands every line of the .DA1 file, in order, to line(text); numbers are
// written as std::to_string writes them, without a string of their own.
template <typename Line>
struct Da1Encoder {
  Line& line;
  void number(std::int16_t value) {
    char digits[8];
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    line(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }
  void count(std::int16_t value, Da1Count) { number(value); }
  void text(const Str80& s) { line(s.view()); }
  void truth(bool b) { line(b ? "TRUE" : "FALSE"); }
};

template <typename Line>
void forEachDa1Line(const GameData& game, Line line) {
  Da1Encoder<Line> encoder{line};
  walkDa1(encoder, game);
}

}  // namespace

std::vector<std::string> da1Lines(const GameData& game) {
  std::vector<std::string> lines;
  forEachDa1Line(game, [&](std::string_view text) { lines.emplace_back(text); });
  return lines;
}

void writeDa1(const GameData& game, OutputWriter& out) {
  forEachDa1Line(game, [&](std::string_view text) { out.writeLine(text); });
}

}  // namespace zorq
