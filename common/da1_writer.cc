#include "common/da1_writer.h"

#include <charconv>

namespace zorq {

namespace {

// Hands every line of the .DA1 file, in order, to line(text); numbers are
// written as std::to_string writes them, without a string of their own.
template <typename Line>
void forEachDa1Line(const GameData& game, Line line) {
  auto number = [&](int value) {
    char digits[16];
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    line(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  };
  auto pointer = [&](DescrPtr p) {
    number(p.first);
    number(p.count);
  };
  const Edition& e = game.edition;
  for (int value : {game.startingRoom, game.treasureRoom, game.resurrectionRoom, game.maxLives,
                    game.maximumScore, game.maxRoom, game.maxNoun, game.maxCreature,
                    game.commandCount, game.carriedCount, game.wornCount})
    number(value);
  pointer(game.introDescr);
  for (int q = 1; q <= MAX_QUESTION; ++q) {
    line(game.questions[q].view());
    line(game.answers[q].view());
  }
  line(game.commandsPresent ? "TRUE" : "FALSE");
  if (game.commandsPresent)
    for (int v = 0; v < e.verbCodes; ++v) {
      number(game.firstCommand[v]);
      number(game.lastCommand[v]);
    }
  for (const auto& synonyms : game.verbSynonyms) line(synonyms.view());
  for (int m = 1; m <= e.maxMessage; ++m) pointer(game.messageDescr(m));
  for (int r = FIRST_ROOM; r <= game.maxRoom; ++r) {
    const RoomDescriptions& d = game.roomDescr(r);
    pointer(d.room);
    pointer(d.help);
    pointer(d.special);
  }
  for (int n = e.firstNoun; n <= game.maxNoun; ++n) {
    const NounDescriptions& d = game.nounDescr(n);
    for (DescrPtr p : {d.noun, d.push, d.pull, d.text, d.turn, d.play}) pointer(p);
  }
  if (game.maxCreature > 0)
    for (int c = e.firstCreature; c <= game.maxCreature; ++c) pointer(game.creatureDescr(c));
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
