/*
 * Builds a game of a requested size in memory and returns its final files by name, with content
 * computed from running numbers so that equal sizes give equal games. The add functions fill one
 * GameData and append their texts to one StringRecords, whose pointers they store in the game.
 * Rooms must be added before nouns, and nouns before creatures and commands, because later parts
 * refer to the earlier ones through maxRoom, maxNoun and maxCreature. conversionInput then joins
 * such files into the single input that convertGame cuts apart.
 */
#include "fuzz/sample_games.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "common/console.h"
#include "common/file_system.h"
#include "common/game_data.h"
#include "common/line_reader.h"
#include "common/record_files.h"
#include "common/screen.h"
#include "common/string_file.h"
#include "common/text_utilities.h"
#include "common/token_table.h"
#include "fuzz/fuzz_harness.h"
#include "testing/captured_console.h"
#include "testing/in_memory_file_system.h"

namespace zorq::fuzzing {

namespace {

// The records of a string file: header, scrambled lines, closing record.
class StringRecords {
 public:
  explicit StringRecords(int linesPerText) : linesPerText_(linesPerText) {}
  // The pointer holds the first record's number and the number of lines, and is taken before the
  // lines are appended. The header fills record 0, so numbering starts at 1: with two lines per
  // text the first call returns {1, 2} and the second {3, 2}. Record numbers must fit in 16 bits,
  // which limits all texts of a game together to 32767 lines.
  DescrPtr add(const std::string& what) {
    DescrPtr p{static_cast<std::int16_t>(records_.size() + 1),
               static_cast<std::int16_t>(linesPerText_)};
    for (int i = 1; i <= linesPerText_; ++i)
      records_.push_back(scrambleLine(padLine(what + ", line " + std::to_string(i) + ".")));
    return p;
  }
  // The lines were scrambled when they were added; the header and the closing record go in as
  // plain text, which is how compileGame's check reads them in a compiled game.
  std::string bytes() const {
    std::string out = record(STRING_FILE_HEADER);
    for (const auto& line : records_) out += record(line);
    return out + record(END_OF_FILE_MARK);
  }

 private:
  // Each record has the same fixed size whatever the length of its text, so a record number times
  // STRING_RECORD_SIZE is its offset in the file.
  static std::string record(std::string_view text) {
    std::array<std::uint8_t, STRING_RECORD_SIZE> image{};
    Str80(text).writeImage(image);
    return std::string(image.begin(), image.end());
  }
  int linesPerText_;
  std::vector<std::string> records_;
};

// Rooms form a chain in which exit 0 leads to the next room and exit 1 back to the previous one;
// the two ends lack one of them. maxRoom is a room number, so 3 rooms give 4, and maxRoom - 1 is
// the count that the other functions use to spread things over the rooms. Every room adds three
// texts.
void addRooms(GameData& game, StringRecords& strings, int rooms) {
  game.maxRoom = static_cast<std::int16_t>(rooms + 1);
  for (int r = FIRST_ROOM; r <= game.maxRoom; ++r) {
    RoomRecord& room = game.room(r);
    room.name = "Room " + std::to_string(r);
    if (r < game.maxRoom) room.exits[0] = static_cast<std::int16_t>(r + 1);
    if (r > FIRST_ROOM) room.exits[1] = static_cast<std::int16_t>(r - 1);
    room.exits[8] = static_cast<std::int16_t>(r % 7 == 0 ? 900 : 0);  // no such room
    room.light = static_cast<std::int16_t>(r % 5 == 0 ? 1 : 0);
    room.points = static_cast<std::int16_t>(r % 3);
    RoomDescriptions& d = game.roomDescr(r);
    d.room = strings.add("Room " + std::to_string(r));
    d.help = strings.add("Help for room " + std::to_string(r));
    d.special = strings.add("Special text of room " + std::to_string(r));
  }
}

// Properties follow from k, the noun's distance from the first one, with different divisors so
// that they mix. Noun k = 5 is THING5: no adjective, synonyms unused, carried, readable, closable
// and open, worth 5 points. With nouns 0 nothing is set, and later code tests maxNoun > 0 before
// it refers to a noun.
void addNouns(GameData& game, StringRecords& strings, int nouns) {
  if (nouns == 0) return;
  const Edition& e = game.edition;
  game.maxNoun = static_cast<std::int16_t>(e.firstNoun + nouns - 1);
  for (int n = e.firstNoun; n <= game.maxNoun; ++n) {
    NounRecord& noun = game.noun(n);
    int k = n - e.firstNoun;
    noun.name = "THING" + std::to_string(k);
    noun.shortDescription = "a thing numbered " + std::to_string(k);
    noun.adjective = k % 2 == 0 ? "RED" : "";
    noun.useSynonyms = k % 3 == 0;
    noun.synonyms = " OBJECT" + std::to_string(k) + " ITEM" + std::to_string(k) + " ";
    // The remainder modulo the number of rooms keeps the location within the existing rooms: with
    // 5 rooms, k = 7 lies in FIRST_ROOM + 2. That number is the divisor, so a game with nouns,
    // creatures or commands needs at least one room.
    noun.location = static_cast<std::int16_t>(k % 4 == 1   ? LOC_CARRIED
                                              : k % 4 == 2 ? LOC_WORN
                                                           : FIRST_ROOM + k % (game.maxRoom - 1));
    noun.readable = k % 2 == 1;
    noun.closable = noun.isOpen = k % 5 == 0;
    noun.isLight = k == 0;
    noun.points = static_cast<std::int16_t>(k % 10);
    // The totals are stored in the game apart from the locations, so they are counted here to
    // agree with them.
    if (noun.location == LOC_CARRIED) ++game.carriedCount;
    if (noun.location == LOC_WORN) ++game.wornCount;
    NounDescriptions& d = game.nounDescr(n);
    std::string what = "Thing " + std::to_string(k);
    d.noun = strings.add(what);
    d.push = strings.add(what + " pushed");
    d.pull = strings.add(what + " pulled");
    d.text = strings.add(what + " read");
    d.turn = strings.add(what + " turned");
    d.play = strings.add(what + " played");
  }
}

// Every creature names the first noun as its weapon, or 0 in a game without nouns, so this has to
// run after addNouns. Unlike rooms and nouns, a creature has a single text.
void addCreatures(GameData& game, StringRecords& strings, int creatures) {
  if (creatures == 0) return;
  const Edition& e = game.edition;
  game.maxCreature = static_cast<std::int16_t>(e.firstCreature + creatures - 1);
  for (int c = e.firstCreature; c <= game.maxCreature; ++c) {
    CreatureRecord& creature = game.creature(c);
    int k = c - e.firstCreature;
    creature.name = "BEAST" + std::to_string(k);
    creature.shortDescription = "a beast numbered " + std::to_string(k);
    creature.location = static_cast<std::int16_t>(FIRST_ROOM + k % (game.maxRoom - 1));
    creature.weapon = game.maxNoun > 0 ? e.firstNoun : 0;
    creature.hostile = k % 2 == 1;
    creature.gender = static_cast<std::uint8_t>(k % 3);
    game.creatureDescr(c) = strings.add("Beast " + std::to_string(k));
  }
}

// An argument that names something of the game, by the token's code.
std::int16_t argumentFor(const GameData& game, int code, int k) {
  // These two take a message number, and 1 + k % 4 stays within 1 to 4 however many messages the
  // game has. For other tokens k, the argument's position among the words, picks the kind of
  // value: with 5 rooms, k = 6 gives room FIRST_ROOM + 1, k = 7 the first noun and k = 8 plain 8.
  if (code == TOKEN_PRINTMESSAGE || code == 128) return static_cast<std::int16_t>(1 + k % 4);
  switch (k % 3) {
    case 0:
      return static_cast<std::int16_t>(FIRST_ROOM + k % (game.maxRoom - 1));
    case 1:
      return game.maxNoun > 0 ? game.edition.firstNoun : 1;
    default:
      return static_cast<std::int16_t>(k % 50);
  }
}

// Fills words from position p with tokens, starting at a code, until all 30
// are used; returns the next code.
int fillWords(const GameData& game, CommandRecord& command, std::size_t p, int code) {
  // Every pass fills at least one word, so the loop ends with p exactly at the end. The returned
  // code lets the next command go on where this one stopped, so a run of commands works through
  // the token table instead of repeating its start.
  while (p < command.words.size()) {
    // A redirect and the end mark end the list, an OR stands only between
    // two conditions, and RELOCATEALL has no line in the converter.
    while (code == TOKEN_REDIRECTTO || code == TOKEN_QUITTHISCMD || code == TOKEN_OR ||
           code == TOKEN_RELOCATEALL)
      code = (code + 1) % TOKEN_COUNT;
    std::size_t k = static_cast<std::size_t>(argCount(code));
    // A token is placed only if its last argument, at p + k, still fits. With 30 words and p = 28,
    // a token with two arguments would reach 30, so word 28 gets the filler and then word 29 as
    // well. The code does not advance, so the token that did not fit opens the next command.
    if (p + k >= command.words.size()) {
      command.words[p++] = 149;  // BLANKLINE, no argument
      continue;
    }
    command.words[p] = static_cast<std::int16_t>(code);
    for (std::size_t a = 1; a <= k; ++a)
      command.words[p + a] = argumentFor(game, code, static_cast<int>(p + a));
    p += k + 1;
    code = (code + 1) % TOKEN_COUNT;
  }
  return code;
}

void addCommands(GameData& game, int commands) {
  if (commands == 0) return;
  game.commandsPresent = true;
  game.commandCount = static_cast<std::int16_t>(commands);
  int code = 0;
  for (int i = 1; i <= commands; ++i) {
    CommandRecord& command = game.command(i);
    // Verbs are dealt out in turn and wrap to 0 after VERB_COUNT - 1. If the game has creatures,
    // every fifth command is addressed to the first creature instead, with the creature's number
    // in the place of the verb code.
    int verb = i % VERB_COUNT;
    bool toCreature = game.maxCreature > 0 && i % 5 == 0;
    command.verbCode = static_cast<std::int16_t>(toCreature ? game.edition.firstCreature : verb);
    command.verb = toCreature ? "ANY" : std::string(verbName(verb));
    command.noun = game.maxNoun > 0 && i % 2 == 0 ? "THING0" : "ANY";
    command.object = "ANY";
    code = fillWords(game, command, 0, code);
  }
  // The second to last command redirects to the last one.
  if (commands >= 2) {
    // Done after all words are filled, since fillWords writes every word and would overwrite the
    // redirect. It takes the last word, so nothing follows it in the list.
    game.command(commands - 1).words[COMMAND_WORDS - 1] = TOKEN_REDIRECTTO;
    game.command(commands).verbCode = static_cast<std::int16_t>(2000 + 20);
    game.command(commands).verb = "EXAMINE";
  }
  // A separate pass, because the redirect above changes the last command's verb code and the index
  // must see the final one. Codes from verbCodes upwards have no place in the index and are
  // skipped. A verb used by commands 3 and 40 gets 3 as its first and 40 as its last.
  for (int i = 1; i <= commands; ++i) {
    int v = game.command(i).verbCode;
    if (v >= game.edition.verbCodes) continue;
    game.firstCommand[v] =
        std::min<std::int16_t>(game.firstCommand[v], static_cast<std::int16_t>(i));
    game.lastCommand[v] = std::max<std::int16_t>(game.lastCommand[v], static_cast<std::int16_t>(i));
  }
}

std::string titleFile(int lines) {
  std::string text = "COLOR WHITE BLUE BLACK\r\n";
  for (int i = 1; i <= lines; ++i) text += "   Title line " + std::to_string(i) + "\r\n";
  return text + "END OF FILE\r\n";
}

}  // namespace

GameFiles normalGame(const std::string& gameName, const GameSize& size) {
  GameData game(NORMAL_EDITION);
  StringRecords strings(size.linesPerText);
  // The first text added, so the introduction starts at record 1.
  game.introDescr = strings.add("The introduction");
  game.questions[1] = " WHAT SHINES?  ";
  game.answers[1] = " LAMP  ";
  game.verbSynonyms[20] = " LOOKAT INSPECT * ";
  game.verbSynonyms[1] = " FORWARD * ";
  for (int m = 1; m <= size.messages; ++m)
    game.messageDescr(m) = strings.add("Message " + std::to_string(m));
  addRooms(game, strings, size.rooms);
  addNouns(game, strings, size.nouns);
  addCreatures(game, strings, size.creatures);
  addCommands(game, size.commands);

  InMemoryFileSystem files;
  CapturedConsole console;
  Screen screen(console);
  writeFinalGameFiles(game, files, screen, gameName);
  GameFiles result(files.files().begin(), files.files().end());
  // Has to come from the same StringRecords that handed out the pointers now stored in the other
  // files; otherwise their record numbers would lead to the wrong lines.
  result[gameName + ".D$$"] = strings.bytes();
  if (size.titleLines > 0) result[gameName + ".TTL"] = titleFile(size.titleLines);
  return result;
}

std::string conversionInput(const GameFiles& files, const std::string& gameName) {
  std::string input;
  // This order must match the names in convertGame. A separator is written even for a file that is
  // absent, so the later parts keep their places: without .DA4 two separators stand together, and
  // convertGame sees an empty GAME.DA4 while .DA5 still lands under its own name.
  for (std::string extension : {".DA1", ".DA2", ".DA3", ".DA4", ".DA5", ".D$$", ".TTL"}) {
    if (extension != ".DA1") input += FILE_SEPARATOR;
    auto it = files.find(gameName + extension);
    if (it != files.end()) input += it->second;
  }
  return input;
}

}  // namespace zorq::fuzzing
