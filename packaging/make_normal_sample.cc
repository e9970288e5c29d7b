// Writes a normal-edition copy of a game that quorlexb compiled: the final
// files (.DA1 to .DA5, .D$$) the normal edition's compiler would have written
// for the same game, with nouns and creatures renumbered into its ranges
// (nouns 300.. become 200.., creatures 500.. become 300..). The package ships
// one made from the example game, for trying kaldrov on.
//
//   make_normal_sample BIG_FOLDER GAME OUT_FOLDER
//
// Fails when the game does not fit the normal edition's ranges.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/file_system.h"
#include "common/game_data.h"
#include "common/output_writer.h"
#include "common/record_files.h"
#include "common/records.h"
#include "common/screen.h"
#include "common/token_table.h"
#include "compiler/meta_command_reader.h"
#include "testing/da1_lines.h"

namespace zorq {

namespace {

namespace fs = std::filesystem;

const Edition& B = BIG_EDITION;
const Edition& N = NORMAL_EDITION;

std::string readWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void require(bool fits, const std::string& what) {
  if (!fits) throw std::runtime_error("does not fit the normal edition: " + what);
}

// A room, noun, creature or location number in the normal numbering.
std::int16_t toNormal(std::int16_t x) {
  // A creature keeps its distance from the first creature: 512 is 12 past 500 and becomes 312. One
  // that would land above the normal maximum stops the run instead of wrapping or colliding.
  if (x >= B.firstCreature && x <= B.maxCreature) {
    require(x - B.firstCreature + N.firstCreature <= N.maxCreature, "creature " + std::to_string(x));
    return static_cast<std::int16_t>(x - B.firstCreature + N.firstCreature);
  }
  // Nouns shift the same way, so 305 becomes 205.
  if (x >= B.firstNoun && x <= B.maxNoun) {
    require(x - B.firstNoun + N.firstNoun <= N.maxNoun, "noun " + std::to_string(x));
    return static_cast<std::int16_t>(x - B.firstNoun + N.firstNoun);
  }
  // What is left passes unchanged, which is only right while it cannot be mistaken for a noun:
  // room 150 stays 150, but room 250 would read as a noun in the normal numbering and is refused.
  // LOC_WORN and numbers above the last creature are let through as they are.
  require(x < N.firstNoun || x == LOC_WORN || x >= B.firstCreature, "room " + std::to_string(x));
  return x;
}

// The count records of a record file, decoded.
template <std::size_t Size, typename Decode>
auto readRecords(const fs::path& path, int count, Decode decode) {
  // With a count of 0 the file is not opened at all, so it may be absent.
  std::string bytes = count > 0 ? readWhole(path) : std::string();
  // This must come before the spans below, which would otherwise reach past the end of the bytes.
  // Bytes after the last counted record are ignored.
  require(bytes.size() >= static_cast<std::size_t>(count) * Size, path.string() + " is short");
  // The element type is whatever decode returns; the call inside decltype is never carried out.
  std::vector<decltype(decode(std::span<const std::uint8_t, Size>(
      reinterpret_cast<const std::uint8_t*>(bytes.data()), Size)))>
      records;
  for (int i = 0; i < count; ++i)
    records.push_back(decode(std::span<const std::uint8_t, Size>(
        reinterpret_cast<const std::uint8_t*>(bytes.data()) + i * Size, Size)));
  return records;
}

void readBigGame(const fs::path& folder, const std::string& name, GameData& big) {
  std::vector<std::string> lines = testing::crlfLines(readWhole(folder / (name + ".DA1")));
  // The .DA1 comes first because it fills in the highest numbers and the command count, which
  // decide how many records are read from the other files.
  if (!testing::readDa1Lines(lines, big)) throw std::runtime_error(name + ".DA1 is malformed");
  auto rooms = readRecords<ROOM_RECORD_SIZE>(folder / (name + ".DA2"),
                                             big.maxRoom ? big.maxRoom - FIRST_ROOM + 1 : 0, decodeRoom);
  for (std::size_t i = 0; i < rooms.size(); ++i) big.room(FIRST_ROOM + static_cast<int>(i)) = rooms[i];
  // A highest number of 0 means no nouns and no records. Otherwise there is one record for each
  // number from the first: a highest noun of 499 gives 499 - 300 + 1 = 200 records.
  auto nouns = readRecords<NOUN_RECORD_SIZE>(folder / (name + ".DA3"),
                                             big.maxNoun ? big.maxNoun - B.firstNoun + 1 : 0, decodeNoun);
  for (std::size_t i = 0; i < nouns.size(); ++i) big.noun(B.firstNoun + static_cast<int>(i)) = nouns[i];
  auto creatures = readRecords<CREATURE_RECORD_SIZE>(
      folder / (name + ".DA4"), big.maxCreature ? big.maxCreature - B.firstCreature + 1 : 0,
      decodeCreature);
  for (std::size_t i = 0; i < creatures.size(); ++i)
    big.creature(B.firstCreature + static_cast<int>(i)) = creatures[i];
  auto commands = readRecords<COMMAND_RECORD_SIZE>(
      folder / (name + ".DA5"), big.commandsPresent ? big.commandCount : 0, decodeCommand);
  for (std::size_t i = 0; i < commands.size(); ++i) big.command(1 + static_cast<int>(i)) = commands[i];
}

// A command's verb code is a verb, a creature it is addressed to, or either
// above the base of redirect targets.
std::int16_t normalVerbCode(std::int16_t code) {
  // The base has to come off before the number is looked up and go back on afterwards:
  // REDIRECT_BASE + 512 becomes REDIRECT_BASE + 312.
  if (code >= REDIRECT_BASE) return static_cast<std::int16_t>(REDIRECT_BASE + toNormal(code - REDIRECT_BASE));
  return toNormal(code);
}

CommandRecord normalCommand(const CommandRecord& big) {
  CommandRecord c = big;
  c.verbCode = normalVerbCode(big.verbCode);
  // The words are a run of tokens, each followed by its arguments, so k must step from token to
  // token. A token at 0 with two arguments has them at 1 and 2, and the next token is at 3.
  // Stepping by one would take arguments for tokens.
  for (int k = 0; k < COMMAND_WORDS;) {
    // Only the low byte selects the token; the stored word keeps its high byte.
    int code = c.words[k] & 0xFF;
    // An empty word or a code outside the token table ends the walk, and the words from there on
    // stay as copied.
    if (code == EMPTY_WORD || code >= TOKEN_COUNT) break;
    // The second condition keeps the arguments of a token near the end inside the record.
    // Arguments not marked as renumbered keep their value even when it looks like a noun or
    // creature number.
    for (int a = 1; a <= argCount(code) && k + a < COMMAND_WORDS; ++a)
      if (tokenRow(code).arguments[a - 1].renumbered) c.words[k + a] = toNormal(c.words[k + a]);
    k += argCount(code) + 1;
  }
  return c;
}

void copySettings(const GameData& big, GameData& normal) {
  require(big.maxRoom <= N.maxRoom, "highest room " + std::to_string(big.maxRoom));
  require(big.commandCount <= N.maxCommands, "meta-command count");
  // A message above the normal limit is no obstacle as long as it has no text, which a first line
  // below 1 shows.
  for (int m = N.maxMessage + 1; m <= B.maxMessage; ++m)
    require(big.messageDescr(m).first < 1, "message " + std::to_string(m));
  normal.startingRoom = big.startingRoom;
  normal.treasureRoom = big.treasureRoom;
  normal.resurrectionRoom = big.resurrectionRoom;
  normal.maxLives = big.maxLives;
  normal.maximumScore = big.maximumScore;
  normal.maxRoom = big.maxRoom;
  // Converting the highest noun checks the whole range early: 399 becomes 299 and fits, while 400
  // would become 300 and is refused.
  normal.maxNoun = big.maxNoun ? toNormal(big.maxNoun) : 0;
  normal.maxCreature = big.maxCreature ? toNormal(big.maxCreature) : 0;
  normal.commandCount = big.commandCount;
  normal.carriedCount = big.carriedCount;
  normal.wornCount = big.wornCount;
  // Descriptions are taken over unchanged, here and in copyThings. That goes with writeNormalGame
  // carrying the string file over whole: if its lines were moved, these would have to change too.
  normal.introDescr = big.introDescr;
  normal.questions = big.questions;
  normal.answers = big.answers;
  normal.verbSynonyms = big.verbSynonyms;
  normal.commandsPresent = big.commandsPresent;
  for (int m = 1; m <= N.maxMessage; ++m) normal.messageDescr(m) = big.messageDescr(m);
}

void copyThings(const GameData& big, GameData& normal) {
  for (int r = FIRST_ROOM; r <= big.maxRoom; ++r) {
    RoomRecord room = big.room(r);
    // Each record is copied first, then the fields that hold game numbers are converted in the
    // copy; the other fields go over as they are.
    room.key = toNormal(room.key);
    room.light = toNormal(room.light);
    normal.room(r) = room;
    normal.roomDescr(r) = big.roomDescr(r);
  }
  for (int n = B.firstNoun; big.maxNoun && n <= big.maxNoun; ++n) {
    NounRecord noun = big.noun(n);
    noun.location = toNormal(noun.location);
    noun.key = toNormal(noun.key);
    // The noun's own number decides its slot, so it is converted as well: the record of noun 300
    // goes to slot 200, and its description with it.
    normal.noun(toNormal(static_cast<std::int16_t>(n))) = noun;
    normal.nounDescr(toNormal(static_cast<std::int16_t>(n))) = big.nounDescr(n);
  }
  for (int c = B.firstCreature; big.maxCreature && c <= big.maxCreature; ++c) {
    CreatureRecord creature = big.creature(c);
    creature.location = toNormal(creature.location);
    creature.weapon = toNormal(creature.weapon);
    normal.creature(toNormal(static_cast<std::int16_t>(c))) = creature;
    normal.creatureDescr(toNormal(static_cast<std::int16_t>(c))) = big.creatureDescr(c);
  }
}

// Stores the converted commands and rebuilds the first and last command of each verb code. The big
// game's tables cannot be copied, since they are indexed by codes that change: commands 3 and 7
// addressed to creature 512 give 3 and 7 under code 312.
void copyCommands(const GameData& big, GameData& normal) {
  for (int i = 1; i <= big.commandCount; ++i) {
    CommandRecord& command = normal.command(i) = normalCommand(big.command(i));
    int v = command.verbCode;
    // A code outside the tables has no slot in them; the command itself is already stored.
    if (v < 0 || v >= N.verbCodes) continue;
    auto number = static_cast<std::int16_t>(i);
    normal.firstCommand[v] = std::min(normal.firstCommand[v], number);
    normal.lastCommand[v] = std::max(normal.lastCommand[v], number);
  }
}

void writeNormalGame(const GameData& normal, const fs::path& bigFolder, const std::string& name,
                     const fs::path& out) {
  fs::create_directories(out);
  TerminalConsole console(true);
  Screen screen(console);
  RealFileSystem files;
  // The writers below get bare file names, so the output folder must exist and be entered before
  // they run.
  if (!files.changeDirectory(out.string())) throw std::runtime_error("cannot enter " + out.string());
  writeFinalGameFiles(normal, files, screen, name);
  std::string strings = readWhole(bigFolder / (name + ".D$$"));
  OutputWriter stringFile(files, screen, name + ".D$$");
  stringFile.writeText(strings);
  // The commit comes after the last write, as it is what puts the finished file in place.
  stringFile.commit();
}

}  // namespace

}  // namespace zorq

int main(int argc, char** argv) {
  using namespace zorq;
  if (argc != 4) {
    std::cerr << "usage: make_normal_sample BIG_FOLDER GAME OUT_FOLDER\n";
    return 2;
  }
  // Nothing is written until every copy step has passed its range checks, so a game that does not
  // fit leaves the output folder untouched.
  try {
    auto big = std::make_unique<GameData>(BIG_EDITION);
    readBigGame(argv[1], argv[2], *big);
    auto normal = std::make_unique<GameData>(NORMAL_EDITION);
    copySettings(*big, *normal);
    copyThings(*big, *normal);
    copyCommands(*big, *normal);
    writeNormalGame(*normal, argv[1], argv[2], std::filesystem::absolute(argv[3]));
  } catch (const std::exception& error) {
    std::cerr << "make_normal_sample: " << error.what() << "\n";
    return 2;
  } catch (const FatalStop& stop) {
    // A FatalStop brings its own exit status, and no message is added here.
    return stop.status;
  }
  return 0;
}
