// Writes the source files (.DAT, .MSG, .CMD) of the largest game the BIG
// compiler accepts, or of a given percentage of it: every room, noun and
// creature number, every message, every kind of description, every verb with
// synonyms and a full table of meta-commands with redirects. The game
// compiles without a diagnostic.
//
//   make_big_game FOLDER GAME [PERCENT]
//
// Prints the highest room, noun and creature numbers and the number of
// meta-command records, which the compiled .DA1 file must show.

#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/game_size.h"
#include "bench/names.h"
#include "bench/prose.h"
#include "bench/token_arguments.h"
#include "common/data_keywords.h"
#include "common/description_kinds.h"
#include "common/directions.h"
#include "common/edition.h"
#include "common/records.h"
#include "common/token_table.h"
#include "common/verb_table.h"

namespace zorq {

namespace {

const Edition& E = BIG_EDITION;

// A text file with CR LF line ends, as an author's editor writes it.
class SourceFile {
 public:
  // Binary mode keeps the stream from translating line ends; where text mode writes "\n" as CR LF,
  // the "\r\n" of line() would come out as CR CR LF. A file that cannot be created throws, and
  // main turns that into status 2.
  explicit SourceFile(const std::string& path) : out_(path, std::ios::binary) {
    if (!out_) throw std::runtime_error("cannot create " + path);
  }
  void line(std::string_view text) { out_ << text << "\r\n"; }
  void lines(const std::vector<std::string>& texts) {
    for (const auto& t : texts) line(t);
  }

 private:
  std::ofstream out_;
};

std::string number(int n) { return std::to_string(n); }

// A keyword of the block that the bench writes in a spelling of its own
// choice: a word that is no keyword of the block does not compile.
template <typename Record, std::size_t N>
consteval std::string_view known(const std::array<PropertyKeyword<Record>, N>& rows,
                                 std::string_view word) {
  // The function is consteval, so reaching the throw is a build error, not a run-time one. The
  // view returned is the table's own keyword.
  for (const PropertyKeyword<Record>& row : rows)
    if (row.keyword == word) return row.keyword;
  throw "no keyword of the block";
}

std::string keyLine(std::string_view keyword, std::string_view rest) {
  return std::string(keyword) + " " + std::string(rest);
}

// Nouns go through twelve kinds in turn; the words given with a number
// stand with it.
constexpr std::array<std::array<std::string_view, 9>, 12> NOUN_KINDS = {{
    {"CLOSEABLE", "OPEN", "LOCKABLE", "UNLOCKED"},  // and a KEY
    {"EDIBLE", "POISONOUS", "NONPOISONOUS"},
    {"WEARABLE"},
    {"READABLE"},
    {"IS_LIGHT", "ON"},
    {"IS_GUN", "NUM_SHOTS 6"},
    {"PUSHABLE", "TOUCHABLE", "PULLABLE", "TURNABLE", "PLAYABLE"},
    {"DRINKABLE", "UNDRINKABLE", "INEDIBLE", "DRINKABLE"},
    {"UNMOVABLE", "MOVEABLE", "UNMOVEABLE", "PLURAL"},
    {"GAME_WIN", "LIGHT", "OFF", "MOVABLE", "CAN_SHOOT", "BULLETS 3"},
    {"CLOSABLE", "CLOSED", "UNCLOSABLE", "UNCLOSEABLE", "UNLOCKABLE", "LOCKED", "UNWEARABLE",
     "UNREADABLE", "NON-POISONOUS"},
    {"POSITION under the table"},
}};

// Every flag and number keyword of a noun stands in NOUN_KINDS, and every
// word there is a noun keyword; the other keywords have lines of their own.
// Checked when the generator starts: the sanitizer builds cannot evaluate the
// table's lookups at compile time.
bool nounKindsHoldEveryKeyword() {
  // Compares only up to the first space, so "NUM_SHOTS 6" counts as NUM_SHOTS. Empty texts are the
  // unused places of a nine-place row.
  auto inKinds = [](std::string_view keyword) {
    for (const auto& kind : NOUN_KINDS)
      for (const std::string_view& text : kind)
        if (!text.empty() && text.substr(0, text.find(' ')) == keyword) return true;
    return false;
  };
  // The first direction: every word in NOUN_KINDS must be found among the noun keywords. The loop
  // after it checks the other way round.
  for (const auto& kind : NOUN_KINDS)
    for (const std::string_view& text : kind)
      if (!text.empty() && !findKeyword(NOUN_KEYWORDS, text.substr(0, text.find(' ')), text))
        return false;
  for (const PropertyKeyword<NounRecord>& row : NOUN_KEYWORDS) {
    // These keywords are left out of NOUN_KINDS because their values depend on the noun's number:
    // writeNoun writes location, weight and size, writeNounProperties writes key and points. A new
    // number keyword that is in neither place makes the check fail.
    bool ownLine = row.setting == Setting::Text || row.number == &NounRecord::location ||
                   row.number == &NounRecord::key || row.number == &NounRecord::weight ||
                   row.number == &NounRecord::size || row.number == &NounRecord::points;
    if (!ownLine && !inKinds(row.keyword)) return false;
  }
  return true;
}
// Holds a reference to the edition behind E, so E has to be defined above it.
const GameNames names(E);

int nounIndex(int n) { return n - E.firstNoun; }
int creatureIndex(int c) { return c - E.firstCreature; }

// --- The data source -------------------------------------------------------

class DataWriter {
 public:
  DataWriter(const std::string& path, const GameSize& size) : out_(path), size_(size), prose_(7) {}

  // Writes the blocks that belong to the whole game first, then one block with its descriptions
  // for each room, noun and creature. The ranges come from the same GameSize as the messages and
  // commands, so the files agree on which numbers exist.
  void write() {
    out_.line("REM  Generated benchmark game: the largest the BIG compiler accepts.");
    out_.line("");
    writeGlobals();
    writeQuestions();
    writeVerbs();
    description(DescriptionKind::Intro, 0, 8);
    for (int r = FIRST_ROOM; r <= size_.lastRoom; ++r) writeRoom(r);
    for (int n = E.firstNoun; n <= size_.lastNoun; ++n) writeNoun(n);
    for (int c = E.firstCreature; c <= size_.lastCreature; ++c) writeCreature(c);
  }

 private:
  // Wraps any k from 0 up onto a room that exists, which keeps references valid in a scaled-down
  // game. With rooms 2 to 11 there are ten, so room(13) is 2 + 3 = 5. noun() does the same for
  // nouns; a negative k would fall below the range.
  int room(int k) const { return FIRST_ROOM + k % size_.rooms(); }
  int noun(int k) const { return E.firstNoun + k % (size_.lastNoun - E.firstNoun + 1); }

  // A description block: its keyword with the number (none for the
  // introduction), its lines and its end keyword.
  void description(DescriptionKind kind, int n, int lines) {
    const DescriptionKindRow& row = descriptionKind(kind);
    out_.line(kind == DescriptionKind::Intro ? std::string(row.keyword)
                                             : std::string(row.keyword) + " " + number(n));
    out_.lines(prose_.lines(lines));
    out_.line(row.endKeyword);
    out_.line("");
  }

  void writeGlobals() {
    // The offsets give three different rooms when the game has enough of them; in a game of one
    // room all three settings wrap to that room.
    out_.line(keyLine(settingKeyword(&GameData::startingRoom), number(room(3))));
    out_.line(keyLine(settingKeyword(&GameData::resurrectionRoom), number(room(4))));
    out_.line(keyLine(settingKeyword(&GameData::treasureRoom), number(room(5))));
    out_.line(keyLine(settingKeyword(&GameData::maxLives), "5"));
    out_.line(keyLine(settingKeyword(&GameData::maximumScore), "2500"));
    out_.line("");
  }

  void writeQuestions() {
    // A question and its answer are tied by number alone: the answer to question 3 is WORD3.
    for (int q = 1; q <= MAX_QUESTION; ++q) {
      out_.line(keyLine(statementKeyword(Statement::Question).keyword, number(q)) +
                "  What is the word of power number " + number(q) + "?");
      out_.line(keyLine(statementKeyword(Statement::Answer).keyword, number(q)) + "  WORD" +
                number(q));
    }
    out_.line("");
  }

  // Every verb but ANY gets three synonyms of its own.
  void writeVerbs() {
    // The lookup runs at compile time, so if the table had no VERBS statement the build would stop
    // here.
    constexpr const StatementKeyword& verbs = *findStatement("VERBS");
    out_.line(verbs.keyword);
    for (int v = 1; v <= LAST_VERB; ++v) {
      // Verb 56 gets SYN56A, SYN56B and SYN56C. header() builds the A form again from the number,
      // so a change of spelling here must be made there too.
      std::string s = "SYN" + number(v);
      out_.line(std::string(verbName(v)) + "  " + s + "A " + s + "B " + s + "C");
    }
    out_.line(verbs.endKeyword);
    out_.line("");
  }

  void writeExits(int r) {
    // The rooms lie on a grid ten wide and fifty to a floor.
    static constexpr std::array<int, EXIT_COUNT> offsets = {-10, 10, 1,  -1, -9, -11,
                                                            11,  9,  50, -50, 3, -3};
    // The offset at place k belongs to the direction at place k, so the two tables must keep the
    // same order. For each offset its negative is in the list as well, so an exit always has one
    // leading back: room 20 reaches room 10 by -10, and room 10 reaches room 20 by 10.
    for (std::size_t k = 0; k < DIRECTIONS.size(); ++k) {
      const Direction& e = DIRECTIONS[k];
      int target = r + offsets[k];
      // Drops exits to rooms that do not exist; room 2, for one, keeps only those with a positive
      // offset. Only the range is tested, not the edge of the grid, so offset 1 from the last room
      // of a row leads to the first room of the next.
      if (target < FIRST_ROOM || target > size_.lastRoom) continue;
      // Odd rooms use the short names and even rooms the long ones, so the game holds both
      // spellings.
      std::string_view word = r % 2 ? e.shortName : e.name;
      out_.line("   " + std::string(word) + " " + number(target) + "  ; " + names.roomName(target));
    }
  }

  void writeRoomProperties(int r) {
    int j = r - FIRST_ROOM;
    // Properties repeat every ten rooms, and the last three of each ten get none from this switch.
    switch (j % 10) {
      case 0:
        // The special exit leads to the next room, which the last room does not have.
        if (r < size_.lastRoom) put(keyLine(spelled(&RoomRecord::specialExit), number(r + 1)));
        put(keyLine(spelled(&RoomRecord::key), number(noun(j))));
        put(spelled(&RoomRecord::lockedDoor));
        break;
      case 1:
        put(keyLine(spelled(&RoomRecord::light), "1"));
        break;
      case 2:
        put(keyLine(spelled(&RoomRecord::light), number(lightNoun(j))));
        break;
      case 3:
        put(keyLine(spelled(&RoomRecord::points), "5"));
        break;
      case 4:
        put(keyLine(known(ROOM_KEYWORDS, "SCORE"), "5"));
        break;
      case 5:
        put(keyLine(ROOM_SYNONYMS_KEYWORD,
                    "CHANGE_LOCATION JUMP" + number(r) + " LEAP" + number(r)));
        break;
      case 6:
        put(keyLine(ROOM_SYNONYMS_KEYWORD, "GET GRAB" + number(r) + " SNATCH" + number(r)));
        break;
      default:
        break;
    }
    // Independent of the switch above: eight rooms in each fifty also get one ending keyword. Room
    // 45 has j = 43, so it takes ENDINGS[3] besides the points of case 3.
    if (j % 50 >= 40 && j % 50 < 48) put(ENDINGS[j % 50 - 40]);
  }

  // The keywords that end the game, every spelling in the table's order.
  static constexpr std::array<std::string_view, 8> ENDINGS = [] {
    // Built at compile time so that it follows ROOM_KEYWORDS. A ninth ending makes at() throw and
    // fewer than eight trip the test after the loop; either one stops the build, and then the size
    // and the range of j in writeRoomProperties must change together.
    std::array<std::string_view, 8> all{};
    std::size_t at = 0;
    for (const PropertyKeyword<RoomRecord>& row : ROOM_KEYWORDS)
      if (row.flag == &RoomRecord::playerDead || row.flag == &RoomRecord::gameEnd ||
          row.flag == &RoomRecord::gameWon)
        all.at(at++) = row.keyword;
    if (at != all.size()) throw "the endings are more or fewer";
    return all;
  }();

  void put(std::string_view text) { out_.line("   " + std::string(text)); }

  // A noun that gives light (see writeNounProperties), or 1 when the game is
  // too small to have one.
  int lightNoun(int k) const {
    int count = size_.lastNoun - E.firstNoun + 1;
    // Lights are the nouns whose index leaves 4 when divided by 12, the IS_LIGHT row of
    // NOUN_KINDS. Adding 7 before dividing counts a group of twelve once its fifth noun exists: 30
    // nouns give 37 / 12 = 3 lights, at indexes 4, 16 and 28. For k = 5 the result is index 12 * 2
    // + 4 = 28.
    int lights = (count + 7) / 12;
    return lights > 0 ? E.firstNoun + 12 * (k % lights) + 4 : 1;
  }

  void writeRoom(int r) {
    const StatementKeyword& block = statementKeyword(Statement::Room);
    out_.line(keyLine(block.keyword, number(r)) + "  ; " + names.roomName(r));
    out_.line(names.roomName(r));
    writeExits(r);
    writeRoomProperties(r);
    out_.line(block.endKeyword);
    out_.line("");
    // The length varies from 3 to 5 lines with the room number; room 7 gets 3 + 1 = 4.
    description(DescriptionKind::RoomDescr, r, 3 + r % 3);
    description(DescriptionKind::Special, r, 2);
    description(DescriptionKind::Help, r, 2);
  }

  // Every noun keyword appears (see NOUN_KINDS).
  void writeNounProperties(int n) {
    // The index within the nouns, not the noun's number, selects the kind, so the first noun is
    // always of kind 0. lightNoun and nounLocation count on the same order of rows.
    int i = nounIndex(n);
    for (std::string_view keyword : NOUN_KINDS[i % 12])
      if (!keyword.empty()) put(keyword);
    // Completes the lockable kind with its key, the noun three places on; near the end of the
    // range noun() wraps to the first nouns.
    if (i % 12 == 0) put(keyLine(spelled(&NounRecord::key), number(noun(i + 3))));
    // Two spellings for points, on different remainders of 7 so that no noun gets both.
    if (i % 7 == 0) put(keyLine(known(NOUN_KEYWORDS, "SCORE"), "10"));
    if (i % 7 == 1) put(keyLine(spelled(&NounRecord::points), "3"));
    // Kind 11 already has a POSITION line from NOUN_KINDS and gets no second one here.
    if (i % 3 == 0 && i % 12 != 11) put(keyLine(POSITION_KEYWORD, "on a shelf"));
    if (names.nounHasSynonyms(n)) put(keyLine(NOUN_SYNONYMS_KEYWORD, names.nounSynonyms(n)));
  }

  int nounLocation(int n) const {
    int i = nounIndex(n);
    // The cases follow the rows of NOUN_KINDS: a noun is placed as worn only if its row says
    // WEARABLE, and the noun before an index of kind 1 is of kind 0, which is written as OPEN.
    // Changing the order of the rows breaks these pairs. The other nouns are spread over the rooms
    // in steps of seven.
    switch (i % 12) {
      case 1:
        return n - 1;  // inside the open container before it
      case 2:
        return LOC_WORN;
      case 3:
        return LOC_CARRIED;
      case 11:
        return LOC_NOWHERE;
      default:
        return room(i * 7);
    }
  }

  void writeNoun(int n) {
    const StatementKeyword& block = statementKeyword(Statement::Noun);
    // The lines before the properties have a fixed order: the keyword with the number, then name,
    // adjective and the sentence that shows the noun in a room.
    out_.line(keyLine(block.keyword, number(n)) + "  ; " + names.nounName(n));
    out_.line(names.nounName(n));
    out_.line(names.nounAdjective(n));
    out_.line("There is a " + toLowerCase(names.nounAdjective(n) + " " + names.nounName(n)) +
              " here.");
    put(keyLine(spelled(&NounRecord::location), number(nounLocation(n))));
    put(keyLine(spelled(&NounRecord::weight), number(1 + nounIndex(n) % 5)));
    put(keyLine(spelled(&NounRecord::size), number(1 + nounIndex(n) % 4)));
    writeNounProperties(n);
    out_.line(block.endKeyword);
    out_.line("");
    description(DescriptionKind::NounDescr, n, 3);
    description(DescriptionKind::Text, n, 2);
    // Odd nouns get two lines for playing and pushing and one for pulling and turning; even nouns
    // get the reverse.
    description(DescriptionKind::PlayDescr, n, 1 + n % 2);
    description(DescriptionKind::PushDescr, n, 1 + n % 2);
    description(DescriptionKind::PullDescr, n, 2 - n % 2);
    description(DescriptionKind::TurnDescr, n, 2 - n % 2);
  }

  void writeCreature(int c) {
    int k = creatureIndex(c);
    const StatementKeyword& block = statementKeyword(Statement::Creature);
    out_.line(keyLine(block.keyword, number(c)) + "  ; " + names.creatureName(c));
    out_.line(names.creatureName(c));
    out_.line(names.creatureAdjective(c));
    out_.line("A " + toLowerCase(names.creatureName(c)) + " watches you.");
    // Every fifth creature starts nowhere; the others are spread over the rooms in steps of three.
    put(keyLine(spelled(&CreatureRecord::location),
                number(k % 5 == 4 ? LOC_NOWHERE : room(k * 3 + 1))));
    if (k % 3 == 0) put(keyLine(spelled(&CreatureRecord::weapon), number(noun(k))));
    put(keyLine(spelled(&CreatureRecord::points), number(5 + k % 20)));
    // Creatures alternate between the keyword for hostile and the one for its opposite, starting
    // with the opposite at k = 0.
    put(k % 2 ? spelled(&CreatureRecord::hostile) : spelled(&CreatureRecord::hostile, false));
    // The threshold rule takes any word that holds its mark.
    put(keyLine(k % 4 < 2 ? spelled(&CreatureRecord::threshold) : THRESHOLD_MARK,
                number(2 + k % 5)));
    put(keyLine(k % 4 < 2 ? spelled(&CreatureRecord::timeThreshold)
                          : known(CREATURE_KEYWORDS, "TIME_THRESHOLD"),
                number(10 + k % 30)));
    if (k % 4 == 0) put(spelled(&CreatureRecord::groupMember));
    // Male and female alternate, and k % 4 also switches between the words named here and those
    // that spelled() picks. known() checks its two words when the program is built.
    static constexpr std::array<std::string_view, 4> genders = {
        known(CREATURE_KEYWORDS, "MALE"), known(CREATURE_KEYWORDS, "FEMALE"),
        spelled(&CreatureRecord::gender, MALE), spelled(&CreatureRecord::gender, FEMALE)};
    put(genders[k % 4]);
    if (names.creatureHasSynonyms(c))
      put(keyLine(CREATURE_SYNONYMS_KEYWORD, names.creatureSynonyms(c)));
    out_.line(block.endKeyword);
    out_.line("");
    description(DescriptionKind::CreatureDescr, c, 3);
  }

  static std::string toLowerCase(std::string text) {
    // Changes only A to Z, so digits and spaces in a name such as "BRASS LAMP12" stay as they are.
    for (char& ch : text)
      if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return text;
  }

  SourceFile out_;
  GameSize size_;
  Prose prose_;
};

// --- Messages --------------------------------------------------------------

void writeMessages(const std::string& path, const GameSize& size) {
  SourceFile out(path);
  Prose prose(11);
  out.line("REM  Messages of the generated benchmark game.");
  out.line("");
  // Messages are numbered from 1 without gaps up to the size the game was scaled to. Their length
  // runs from 2 to 5 lines; message 7 gets 2 + 3 = 5.
  for (int m = 1; m <= size.messages; ++m) {
    const DescriptionKindRow& message = descriptionKind(DescriptionKind::Message);
    out.line(std::string(message.keyword) + " " + number(m) + "  ; message " + number(m));
    out.lines(prose.lines(2 + m % 4));
    out.line(message.endKeyword);
    out.line("");
  }
}

// --- Meta-commands ---------------------------------------------------------

class CommandWriter {
 public:
  CommandWriter(const std::string& path, const GameSize& size)
      : out_(path), size_(size), tokens_(E, size, true) {}

  void write() {
    out_.line("REM  Meta-commands of the generated benchmark game.");
    out_.line("");
    int records = 0;
    // c counts commands while records counts what they take up, and a redirect takes two. It is
    // allowed only while two records are left, so the loop ends exactly at commandRecords: with 5
    // to fill, command 4 finds one left and stays plain; with 6 it redirects and fills both.
    for (int c = 0; records < size_.commandRecords; ++c) {
      bool redirect = c % 9 == 4 && size_.commandRecords - records >= 2;
      writeCommand(c, redirect);
      records += redirect ? 2 : 1;
    }
  }

 private:
  int noun(int k) const { return E.firstNoun + k % (size_.lastNoun - E.firstNoun + 1); }
  int creature(int k) const {
    return E.firstCreature + k % (size_.lastCreature - E.firstCreature + 1);
  }
  // A noun with a one-word name and no synonyms, so an adjective can go before it.
  int plainNoun(int k) const {
    // Steps forward from k, wrapping through noun(). The first noun has synonyms and the second is
    // plain, so the search needs a game of at least two nouns to end.
    for (int step = 0;; ++step) {
      int n = noun(k + step);
      if (!names.isMarble(n) && !names.nounHasSynonyms(n)) return n;
    }
  }
  int marble(int k) const {
    // Walks forward without wrapping, at most to the last noun. Marbles are twenty apart, so a
    // start at index 20 finds the one at 39; if none is left before the end, a plain noun takes
    // its place.
    int n = noun(k);
    while (!names.isMarble(n) && n < size_.lastNoun) ++n;
    return names.isMarble(n) ? n : plainNoun(k);
  }

  // A quarter of the commands go through every verb of the table in turn;
  // the others go through the other forms of sentence.
  std::string header(int c) {
    static constexpr std::array<std::string_view, 15> moves = {
        "N",  "S",  "E",     "W",     "U",    "D",       "NE",   "NW",
        "SE", "SW", "NORTH", "ENTER", "EXIT", "SPECIAL", "LEAVE"};
    static constexpr std::array<std::string_view, 4> everyone = {
        "ANYONE, LOOK", "EVERYBODY, WAIT", "ANYBODY, INVENTORY", "EVERYONE, SCORE"};
    if (c % 4 == 0) return verbHeader(c / 4);
    // Numbers the commands left over by the verb quarter without gaps: c = 1, 2, 3, 5 give f = 0,
    // 1, 2, 3. f % 15 picks the form and k counts how often that form has come round. For c = 25,
    // f is 18 and k is 1, so the sentence tells creature(1) to get noun(11).
    int f = c - c / 4 - 1;
    int k = f / 15;
    switch (f % 15) {
      case 0: {
        int n = plainNoun(k * 5);
        return "COMMAND GET " + names.nounAdjective(n) + " " + names.nounName(n);
      }
      case 1:
        return "COMMAND PUT " + names.nounWord(noun(k * 3)) + " IN " +
               names.nounWord(noun(k * 3 + 1));
      case 2:
        return "COMMAND " + std::string(moves[k % moves.size()]);
      case 3:
        return "COMMAND " + names.creatureWord(creature(k)) + ", GET " +
               names.nounWord(noun(k * 11));
      case 4:
        return "COMMAND " + std::string(everyone[k % everyone.size()]);
      case 5:
        // Uses the first synonym that writeVerbs gave to verbs 56 to 105, so LAST_VERB must be at
        // least 105.
        return "COMMAND SYN" + number(56 + k % 50) + "A " + names.nounWord(noun(k * 13));
      case 6:
        return "COMMAND LOOK AT " + names.nounWord(noun(k * 17));
      case 7:
        return "COMMAND LOOK UNDER " + names.nounWord(noun(k * 19));
      case 8:
        return "COMMAND PICK UP " + names.nounWord(noun(k * 23));
      case 9:
        return "COMMAND";
      case 10:
        return "COMMAND DROP IT";
      case 11:
        return "C_ TAKE THE " + names.nounWord(noun(k * 29));
      case 12:
        return "COMMAND ATTACK " + names.creatureWord(creature(k * 7)) + " WITH " +
               names.nounWord(noun(k * 31));
      case 13:
        return "COMMAND EXAMINE " + names.nounWord(marble(k * 20));
      default:
        return "COMMAND TALK TO " + names.creatureWord(creature(k * 5 + 2));
    }
  }

  // Goes through every verb of the table in turn.
  std::string verbHeader(int k) {
    // Verb numbers start at 1, and after LAST_VERB calls the round begins again. As header() comes
    // here for every fourth command, a full round takes four times LAST_VERB commands.
    int v = 1 + k % LAST_VERB;
    std::string verb(verbName(v));
    // A direction is a whole sentence by itself; the other verbs get a noun.
    if (isDirection(verb)) return "COMMAND " + verb;
    return "COMMAND " + verb + " " + names.nounWord(noun(k * 37));
  }

  std::string redirectSentence(int c) {
    switch (c % 3) {
      case 0:
        return "GET " + names.nounWord(noun(c));
      case 1:
        return names.creatureWord(creature(c)) + ", NORTH";
      default:
        return "EXAMINE " + names.nounWord(noun(c + 1));
    }
  }

  void writeToken(const Token& t, bool negated) {
    std::string text(negated ? "NOT " : "");
    text += tokenName(t.code);
    for (auto a : t.arguments) text += " " + number(a);
    out_.line("   " + text);
  }

  void writeCommand(int c, bool redirect) {
    out_.line(header(c));
    std::vector<Token> tokens = tokens_.nextCommand(COMMAND_WORDS - 2);
    bool negated = false;
    for (const Token& t : tokens) {
      // The plan gives NOT as a token of its own, but in the source it stands on the line of the
      // condition it negates. It is therefore held back and put before the next token, and the
      // mark is cleared after that one.
      if (t.code == TOKEN_NOT) {
        negated = true;
        continue;
      }
      if (t.code == TOKEN_OR)
        out_.line("   OR");
      else
        writeToken(t, negated);
      negated = false;
    }
    // A command closes with a redirect or with QUITTHISCMD, never with both, as a redirect is
    // tested first.
    if (redirect)
      out_.line("   REDIRECTTO " + redirectSentence(c));
    else if (c % 7 == 3)
      out_.line("   QUITTHISCMD");
    out_.line("END_COMMAND");
    out_.line("");
  }

  SourceFile out_;
  GameSize size_;
  TokenPlan tokens_;
};

int run(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::cerr << "usage: make_big_game FOLDER GAME [PERCENT]\n";
    return 2;
  }
  std::string base = std::string(argv[1]) + "/" + argv[2];
  // Text that is no number makes stoi throw, which main reports with status 2.
  int percent = argc == 4 ? std::stoi(argv[3]) : 100;
  if (percent < 1 || percent > 100) {
    std::cerr << "make_big_game: PERCENT must be 1 to 100\n";
    return 2;
  }
  // Checked before a file is created, so a mismatch between the tables leaves no half-written game
  // behind.
  if (!nounKindsHoldEveryKeyword()) {
    std::cerr << "make_big_game: the noun kinds and the noun keywords differ\n";
    return 1;
  }
  GameSize size = scaledSize(E, percent);
  writeMessages(base + ".MSG", size);
  // Each writer is a temporary, so its file is flushed and closed at the end of its statement,
  // before the next one is opened.
  DataWriter(base + ".DAT", size).write();
  CommandWriter(base + ".CMD", size).write();
  std::cout << size.lastRoom << " " << size.lastNoun << " " << size.lastCreature << " "
            << size.commandRecords << "\n";
  return 0;
}

}  // namespace

}  // namespace zorq

int main(int argc, char** argv) {
  try {
    return zorq::run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "make_big_game: " << e.what() << "\n";
    return 2;
  }
}
