// Writes the final data files (.DA1 to .DA5 and .D$$) of the largest game the
// normal edition holds, or of a given percentage of it, as its compiler
// would have written them: every room, noun and creature number, every
// message, every kind of description, every verb with synonyms and a full
// table of meta-commands with redirects. The converter converts it without
// a diagnostic.
//
//   make_normal_game FOLDER GAME [PERCENT]
//
// Prints the highest room, noun and creature numbers and the number of
// meta-command records, in the normal edition's numbering.

#include <array>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/game_size.h"
#include "bench/names.h"
#include "bench/prose.h"
#include "bench/token_arguments.h"
#include "common/console.h"
#include "common/file_system.h"
#include "common/game_data.h"
#include "common/record_files.h"
#include "common/screen.h"
#include "common/string_file.h"
#include "common/text_utilities.h"
#include "common/token_table.h"
#include "common/verb_table.h"
#include "testing/captured_console.h"

namespace zorq {

namespace {

const Edition& E = NORMAL_EDITION;
const GameNames names(E);

std::string number(int n) { return std::to_string(n); }

// The string file's description lines, scrambled, from record 1 on.
class StringLines {
 public:
  explicit StringLines(std::uint32_t seed) : prose_(seed) {}

  // The pointer is taken before the lines are appended, so it names the first of them, counted
  // from 1. The 8 introduction lines get {1, 8}, and message 1 with 3 lines then gets {9, 3}. Both
  // numbers are stored in 16 bits.
  DescrPtr add(int lines) {
    DescrPtr p{static_cast<std::int16_t>(records_.size() + 1), static_cast<std::int16_t>(lines)};
    // Lines are padded first and scrambled second, so the padding is scrambled along with the
    // words.
    for (const auto& line : prose_.lines(lines)) records_.push_back(scrambleLine(padLine(line)));
    return p;
  }

  // The header takes position 0, which puts records_[i] at record i + 1, the number that add()
  // handed out.
  void write(OutputWriter& out) const {
    writeRecord(out, STRING_FILE_HEADER);
    for (const auto& r : records_) writeRecord(out, r);
    writeRecord(out, END_OF_FILE_MARK);
  }

 private:
  static void writeRecord(OutputWriter& out, std::string_view text) {
    std::array<std::uint8_t, STRING_RECORD_SIZE> image;
    Str80(text).writeImage(image);
    out.writeBytes(image);
  }

  Prose prose_;
  std::vector<std::string> records_;
};

// A word list as the compiler stores it: the words between single blanks,
// with a blank before and after.
std::string wordList(std::string_view words) { return " " + std::string(words) + " "; }

// Fills the game from fixed arithmetic on room, noun, creature and command numbers, so the same
// size gives the same game. The game is borrowed from the caller and must outlive the builder.
class GameBuilder {
 public:
  // The seed 5 fixes the prose. The false keeps RELOCATEALL out of the commands, since the
  // converter has no source line for it.
  GameBuilder(GameData& game, const GameSize& size)
      : game_(game), size_(size), strings_(5), tokens_(E, size, false) {}

  // The order of the steps shows in the output: strings_ numbers its records in the order of the
  // add() calls, so moving a step renumbers the descriptions. countContents() must follow
  // buildGlobals() and the nouns, because it reads the maxima and the nouns' locations.
  void build() {
    buildGlobals();
    for (int m = 1; m <= size_.messages; ++m) game_.messageDescr(m) = strings_.add(2 + m % 4);
    for (int r = FIRST_ROOM; r <= size_.lastRoom; ++r) buildRoom(r);
    for (int n = E.firstNoun; n <= size_.lastNoun; ++n) buildNoun(n);
    for (int c = E.firstCreature; c <= size_.lastCreature; ++c) buildCreature(c);
    buildCommands();
    countContents();
  }

  const StringLines& strings() const { return strings_; }

 private:
  // Turns a count k from 0 up into a room number that exists, starting again at the first room
  // after the last. A negative k would fall below the first room, because % keeps the sign.
  int room(int k) const { return FIRST_ROOM + k % size_.rooms(); }
  int nounCount() const { return size_.lastNoun - E.firstNoun + 1; }
  int noun(int k) const { return E.firstNoun + k % nounCount(); }
  int creature(int k) const {
    return E.firstCreature + k % (size_.lastCreature - E.firstCreature + 1);
  }

  // Runs before the other steps, so the introduction gets string record 1. The maxima set here are
  // read by countContents() and printed by run().
  void buildGlobals() {
    game_.startingRoom = static_cast<std::int16_t>(room(3));
    game_.resurrectionRoom = static_cast<std::int16_t>(room(4));
    game_.treasureRoom = static_cast<std::int16_t>(room(5));
    game_.maxLives = 5;
    game_.maximumScore = 1200;
    game_.maxRoom = static_cast<std::int16_t>(size_.lastRoom);
    game_.maxNoun = static_cast<std::int16_t>(size_.lastNoun);
    game_.maxCreature = static_cast<std::int16_t>(size_.lastCreature);
    game_.introDescr = strings_.add(8);
    for (int q = 1; q <= MAX_QUESTION; ++q) {
      game_.questions[q] = " WHAT IS THE WORD OF POWER NUMBER " + number(q) + "?  ";
      game_.answers[q] = " WORD" + number(q) + "  ";
    }
    for (int v = 1; v <= LAST_VERB; ++v) {
      // The number makes the synonyms differ from verb to verb: verb 7 gets SYN7A, SYN7B and
      // SYN7C.
      std::string s = "SYN" + number(v);
      // The compiler stores a blank, the line after the verb and " * ".
      game_.verbSynonyms[v] = "   " + s + "A " + s + "B " + s + "C  * ";
    }
  }

  void buildRoom(int r) {
    // This local name hides the method room(k) for the rest of the function.
    RoomRecord& room = game_.room(r);
    int j = r - FIRST_ROOM;
    room.name = names.roomName(r);
    // North, south, east, west, northeast, northwest, southeast, southwest,
    // up, down, enter, exit on a grid ten rooms wide.
    static constexpr std::array<int, EXIT_COUNT> offsets = {-10, 10, 1,  -1,  -9, -11,
                                                            11,  9,  50, -50, 3,  -3};
    // Offsets come in pairs that cancel out, such as -9 northeast and 9 southwest, so each exit
    // has a way back. Targets outside the game are left unset. Row edges don't count: east of the
    // tenth room is the eleventh, at the start of the next row.
    for (int e = 0; e < EXIT_COUNT; ++e) {
      int target = r + offsets[e];
      if (target >= FIRST_ROOM && target <= size_.lastRoom)
        room.exits[e] = static_cast<std::int16_t>(target);
    }
    // The last digit of j picks the room's feature, so even a small game of ten rooms shows each
    // kind once.
    switch (j % 10) {
      case 0:
        // The last room has no following room for the special exit to lead to.
        if (r < size_.lastRoom) room.specialExit = static_cast<std::int16_t>(r + 1);
        room.key = static_cast<std::int16_t>(noun(j));
        room.lockedDoor = true;
        break;
      case 1:
        room.light = 1;
        break;
      case 2:
        // Names a noun that buildNounProperties() makes a burning light, not just a noun that
        // exists.
        room.light = static_cast<std::int16_t>(lightNoun(j));
        break;
      case 3:
      case 4:
        room.points = 5;
        break;
      case 5:
        room.roomVerb = "CHANGE_LOCATIONS";
        // The text brings its own outer blanks and wordList() adds one more at each end, so r = 12
        // gives two blanks, JUMP12, one blank, LEAP12 and two blanks.
        room.roomSynonyms = wordList(" JUMP" + number(r) + " LEAP" + number(r) + " ");
        break;
      case 6:
        room.roomVerb = "GET";
        room.roomSynonyms = wordList(" GRAB" + number(r) + " SNATCH" + number(r) + " ");
        break;
      default:
        break;
    }
    // Eight rooms in fifty kill the player, end the game or win it.
    int ending = j % 50 - 40;
    room.playerDead = ending == 0 || ending == 1;
    room.gameEnd = ending == 2 || ending == 3;
    room.gameWon = ending >= 4 && ending < 8;
    RoomDescriptions& d = game_.roomDescr(r);
    d.room = strings_.add(3 + r % 3);
    d.special = strings_.add(2);
    d.help = strings_.add(2);
  }

  // Picks one of the nouns at offsets 4, 16, 28 and so on, which buildNounProperties() makes
  // lights that are on. With 29 nouns, lights is 36 / 12 = 3, and the last one, offset 28, is just
  // inside the range. With fewer than five nouns there is none, and the result is 1, the value
  // that rooms with j % 10 == 1 get.
  int lightNoun(int k) const {
    int lights = (nounCount() + 7) / 12;
    return lights > 0 ? E.firstNoun + 12 * (k % lights) + 4 : 1;
  }

  // Uses the same cycle of twelve as buildNounProperties(), and the two must change together:
  // offset 1 lies inside the open container before it, the worn noun is the wearable one, and the
  // carried noun is the readable one.
  int nounLocation(int n) const {
    int i = n - E.firstNoun;
    switch (i % 12) {
      case 1:
        return n - 1;
      case 2:
        return LOC_WORN;
      case 3:
        return LOC_CARRIED;
      case 11:
        return LOC_NOWHERE;
      default:
        // Steps of seven rooms scatter the nouns over the map instead of filling it from the first
        // room on.
        return room(i * 7);
    }
  }

  void buildNounProperties(NounRecord& t, int i) {
    switch (i % 12) {
      case 0:
        t.closable = t.isOpen = t.lockable = true;
        // Three further on is the noun that nounLocation() has the player carry, so the key is at
        // hand. Near the end of the range noun() wraps round to a low noun instead.
        t.key = static_cast<std::int16_t>(noun(i + 3));
        break;
      case 1:
        t.edible = true;
        break;
      case 2:
        t.wearable = true;
        break;
      case 3:
        t.readable = true;
        break;
      case 4:
        t.isLight = t.isOn = true;
        break;
      case 5:
        t.isGun = true;
        t.numShots = 6;
        break;
      case 6:
        t.pushable = t.pullable = t.turnable = t.playable = true;
        break;
      case 7:
        t.drinkable = true;
        break;
      case 8:
        t.movable = false;
        t.plural = true;
        break;
      case 9:
        t.gameWin = t.isLight = true;
        break;
      case 10:
        t.isLocked = true;
        break;
      default:
        t.position = " under the table ";
        break;
    }
    if (i % 7 == 0) t.points = 10;
    if (i % 7 == 1) t.points = 3;
    // Applies to offsets 0, 3, 6 and 9 of each twelve. Offset 11 keeps the position set in the
    // switch.
    if (i % 3 == 0 && i % 12 != 11) t.position = " on a shelf ";
  }

  void buildNoun(int n) {
    NounRecord& t = game_.noun(n);
    int i = n - E.firstNoun;
    std::string name = names.nounName(n);
    t.name = name;
    t.adjective = names.nounAdjective(n);
    t.shortDescription = "There is a " + toLower(names.nounAdjective(n) + " " + name) + " here.";
    t.synonyms = wordList(name);
    if (names.nounHasSynonyms(n)) {
      t.useSynonyms = true;
      // The noun's own name stays first in the list. Its trailing blank and the two leading blanks
      // of the added part leave three blanks between them.
      t.synonyms = std::string(t.synonyms.view()) + wordList(" " + names.nounSynonyms(n) + " ");
    }
    t.location = static_cast<std::int16_t>(nounLocation(n));
    t.weight = static_cast<std::int16_t>(1 + i % 5);
    t.size = static_cast<std::int16_t>(1 + i % 4);
    buildNounProperties(t, i);
    NounDescriptions& d = game_.nounDescr(n);
    d.noun = strings_.add(3);
    d.text = strings_.add(2);
    // Even nouns get 1, 1, 2 and 2 lines for play, push, pull and turn, odd nouns 2, 2, 1 and 1.
    // That is six either way, so each noun takes 3 + 2 + 6 = 11 string records.
    d.play = strings_.add(1 + n % 2);
    d.push = strings_.add(1 + n % 2);
    d.pull = strings_.add(2 - n % 2);
    d.turn = strings_.add(2 - n % 2);
  }

  // Each property follows its own cycle of k. For k = 9 the creature is nowhere, holds noun(9), is
  // worth 14 points, is hostile, and has threshold 6 and time threshold 19. Group members have an
  // even k, so they are never hostile.
  void buildCreature(int c) {
    CreatureRecord& t = game_.creature(c);
    int k = c - E.firstCreature;
    std::string name = names.creatureName(c);
    t.name = name;
    t.adjective = names.creatureAdjective(c);
    t.shortDescription = "A " + toLower(name) + " watches you.";
    t.synonyms = wordList(name);
    if (names.creatureHasSynonyms(c)) {
      t.useSynonyms = true;
      t.synonyms = std::string(t.synonyms.view()) + wordList(" " + names.creatureSynonyms(c) + " ");
    }
    t.location = static_cast<std::int16_t>(k % 5 == 4 ? LOC_NOWHERE : room(k * 3 + 1));
    if (k % 3 == 0) t.weapon = static_cast<std::int16_t>(noun(k));
    t.points = static_cast<std::int16_t>(5 + k % 20);
    t.hostile = k % 2 == 1;
    t.threshold = static_cast<std::int16_t>(2 + k % 5);
    t.timeThreshold = static_cast<std::int16_t>(10 + k % 30);
    t.groupMember = k % 4 == 0;
    t.gender = static_cast<std::uint8_t>(k % 2 ? 1 : 2);
    game_.creatureDescr(c) = strings_.add(3);
  }

  // The canonical header of a command, as the compiler stores it.
  struct Header {
    std::int16_t verbCode;
    std::string verb, noun, object;
  };

  // Every fourth command walks through the verbs, so 4 * LAST_VERB commands reach them all. The
  // others take turns among eight fixed shapes. The odd multipliers spread the nouns over the
  // range.
  Header header(int c) const {
    if (c % 4 == 0) {
      int v = 1 + (c / 4) % LAST_VERB;
      std::string verb(verbName(v));
      return {static_cast<std::int16_t>(v), verb,
              isDirection(verb) ? "ANY" : names.nounName(noun(c * 37)), "ANY"};
    }
    // Numbers the commands that are not multiples of 4 without gaps: c = 1, 2, 3, 5, 6, 7 give f =
    // 0 to 5. k then counts full rounds of the eight shapes.
    int f = c - c / 4 - 1;
    int k = f / 8;
    switch (f % 8) {
      case 0:
        return {33, "GET", names.nounName(noun(k * 5)), "ANY"};
      case 1:
        return {29, "PUT", names.nounName(noun(k * 3)), names.nounName(noun(k * 3 + 1))};
      case 2:
        // The code is the creature's number here, not the 33 that GET has in the first shape.
        return {static_cast<std::int16_t>(creature(k)), "GET", names.nounName(noun(k * 11)), "ANY"};
      case 3:
        return {106, "LOOK", "ANY", "ANY"};
      case 4: {
        // Covers codes 56 to 105 and stops just below the 106 that the LOOK shape uses.
        int v = 56 + k % 50;
        return {static_cast<std::int16_t>(v), std::string(verbName(v)),
                names.nounName(noun(k * 13)), "ANY"};
      }
      case 5:
        return {0, "ANY", "ANY", "ANY"};
      case 6:
        return {26, "ATTACK", names.creatureName(creature(k * 7)), names.nounName(noun(k * 31))};
      default:
        return {20, "EXAMINE", names.nounName(noun(k * 17)), "ANY"};
    }
  }

  // The base changes the code alone and leaves the words as they are: GET is 33 as a command and
  // 2033 as a redirect.
  static void setHeader(CommandRecord& record, const Header& h, int redirectBase) {
    record.verbCode = static_cast<std::int16_t>(h.verbCode + redirectBase);
    record.verb = h.verb;
    record.noun = h.noun;
    record.object = h.object;
  }

  // Stores each code followed by its arguments and leaves the words after them untouched. There is
  // no bounds check here: the limit that buildCommands() passes to nextCommand() keeps the list
  // short enough.
  static void pack(CommandRecord& record, const std::vector<Token>& tokens) {
    std::size_t p = 0;
    for (const Token& t : tokens) {
      record.words[p++] = static_cast<std::int16_t>(t.code);
      for (auto a : t.arguments) record.words[p++] = a;
    }
  }

  void buildCommands() {
    game_.commandsPresent = true;
    int records = 0;
    // Counts records, not commands, because a redirect takes two. Commands 0 to 3 fill records 1
    // to 4, command 4 fills 5 and 6, and command 5 goes to 7.
    for (int c = 0; records < size_.commandRecords; ++c) {
      // A redirect needs a second record. When just one is left, the command is written without
      // it, so the total comes out at exactly commandRecords.
      bool redirect = c % 9 == 4 && size_.commandRecords - records >= 2;
      CommandRecord& record = game_.command(++records);
      setHeader(record, header(c), 0);
      // Two words are held back: one for the closing token added below, and one that stays unused.
      std::vector<Token> tokens = tokens_.nextCommand(COMMAND_WORDS - 2);
      // Command 31 meets both conditions (31 % 9 is 4 and 31 % 7 is 3). The redirect is tested
      // first, so a command gets one closing token at most.
      if (redirect)
        tokens.push_back(Token{TOKEN_REDIRECTTO, {}});
      else if (c % 7 == 3)
        tokens.push_back(Token{TOKEN_QUITTHISCMD, {}});
      pack(record, tokens);
      // The record after the command carries the header it redirects to. For c = 4 that is
      // header(5), LOOK with 106, stored as 2106.
      if (redirect) setHeader(game_.command(++records), header(c + 1), 2000);
    }
    game_.commandCount = static_cast<std::int16_t>(records);
    // Records the first and last record of each code. This relies on firstCommand starting above
    // any record number and lastCommand below. Redirect records are skipped, since their codes
    // from 2000 up are not codes to look up.
    for (int i = 1; i <= records; ++i) {
      int v = game_.command(i).verbCode;
      if (v >= 2000) continue;
      if (i < game_.firstCommand[v]) game_.firstCommand[v] = static_cast<std::int16_t>(i);
      if (i > game_.lastCommand[v]) game_.lastCommand[v] = static_cast<std::int16_t>(i);
    }
  }

  // Adds to the counters, so it must run once on a fresh game. A noun inside a container counts
  // for the container, not for the room.
  void countContents() {
    for (int n = E.firstNoun; n <= size_.lastNoun; ++n) {
      int at = game_.noun(n).location;
      if (at == LOC_WORN) ++game_.wornCount;
      if (at == LOC_CARRIED) ++game_.carriedCount;
      if (game_.isRoomNumber(at) && at <= game_.maxRoom) ++game_.room(at).contentsCount;
      if (game_.isNounNumber(at) && at <= game_.maxNoun) ++game_.noun(at).contentsCount;
    }
  }

  GameData& game_;
  GameSize size_;
  StringLines strings_;
  TokenPlan tokens_;
};

// commit() comes last, so it is not reached when write throws.
template <typename Write>
void writeFile(FileSystem& files, Screen& screen, const std::string& name, Write write) {
  OutputWriter out(files, screen, name);
  write(out);
  out.commit();
}

int run(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::cerr << "usage: make_normal_game FOLDER GAME [PERCENT]\n";
    return 2;
  }
  // Text that is no number makes stoi throw, which main() reports with status 2.
  int percent = argc == 4 ? std::stoi(argv[3]) : 100;
  if (percent < 1 || percent > 100) {
    std::cerr << "make_normal_game: PERCENT must be 1 to 100\n";
    return 2;
  }
  // Holds back what the writers print, so standard output carries just the line of numbers. After
  // a fatal stop the held text goes to standard error.
  CapturedConsole console;
  Screen screen(console);
  RealFileSystem files;
  // The files are named by the game name alone, so the folder has to be entered before they are
  // written.
  if (!files.changeDirectory(argv[1])) {
    std::cerr << "make_normal_game: cannot enter " << argv[1] << "\n";
    return 2;
  }
  auto game = std::make_unique<GameData>(E);
  GameBuilder builder(*game, scaledSize(E, percent));
  builder.build();
  std::string base = argv[2];
  try {
    writeFinalGameFiles(*game, files, screen, base);
    writeFile(files, screen, base + ".D$$", [&](OutputWriter& o) { builder.strings().write(o); });
  } catch (const FatalStop&) {
    std::cerr << "make_normal_game: " << console.text();
    return 2;
  }
  std::cout << game->maxRoom << " " << game->maxNoun << " " << game->maxCreature << " "
            << game->commandCount << "\n";
  return 0;
}

}  // namespace

}  // namespace zorq

int main(int argc, char** argv) {
  // Also catches the logic_error that the token plan throws for a command that is too long.
  try {
    return zorq::run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "make_normal_game: " << e.what() << "\n";
    return 2;
  }
}
