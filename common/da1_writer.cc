#include "common/da1_writer.h"

namespace zorq {

namespace {

void addPointer(std::vector<std::string>& lines, DescrPtr p) {
  lines.push_back(std::to_string(p.first));
  lines.push_back(std::to_string(p.count));
}

}  // namespace

std::vector<std::string> da1Lines(const GameData& game) {
  const Edition& e = game.edition;
  std::vector<std::string> lines;
  for (int value : {game.startingRoom, game.treasureRoom, game.resurrectionRoom, game.maxLives,
                    game.maximumScore, game.maxRoom, game.maxNoun, game.maxCreature,
                    game.commandCount, game.carriedCount, game.wornCount})
    lines.push_back(std::to_string(value));
  addPointer(lines, game.introDescr);
  for (int q = 1; q <= MAX_QUESTION; ++q) {
    lines.push_back(game.questions[q].str());
    lines.push_back(game.answers[q].str());
  }
  lines.push_back(game.commandsPresent ? "TRUE" : "FALSE");
  if (game.commandsPresent)
    for (int v = 0; v < e.verbCodes; ++v) {
      lines.push_back(std::to_string(game.firstCommand[v]));
      lines.push_back(std::to_string(game.lastCommand[v]));
    }
  for (const auto& synonyms : game.verbSynonyms) lines.push_back(synonyms.str());
  for (int m = 1; m <= e.maxMessage; ++m) addPointer(lines, game.messageDescr(m));
  for (int r = FIRST_ROOM; r <= game.maxRoom; ++r) {
    const RoomDescriptions& d = game.roomDescr(r);
    addPointer(lines, d.room);
    addPointer(lines, d.help);
    addPointer(lines, d.special);
  }
  for (int n = e.firstNoun; n <= game.maxNoun; ++n) {
    const NounDescriptions& d = game.nounDescr(n);
    for (DescrPtr p : {d.noun, d.push, d.pull, d.text, d.turn, d.play}) addPointer(lines, p);
  }
  if (game.maxCreature > 0)
    for (int c = e.firstCreature; c <= game.maxCreature; ++c)
      addPointer(lines, game.creatureDescr(c));
  return lines;
}

void writeDa1(const GameData& game, OutputWriter& out) {
  for (const auto& line : da1Lines(game)) out.writeLine(line);
}

}  // namespace zorq
