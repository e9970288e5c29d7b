#include "compiler/room_reader.h"

#include <array>
#include <cstdint>

#include "common/directions.h"
#include "common/line_reader.h"
#include "common/text_utilities.h"
#include "common/verb_table.h"
#include "compiler/data_reader.h"
#include "compiler/source_reports.h"
#include "compiler/text_warnings.h"

namespace zorq {

namespace {

constexpr std::size_t ROOM_NAME_CAPACITY = 30;

struct NumberKeyword {
  std::string_view keyword;
  std::int16_t RoomRecord::*field;
  LineUse use;  // whether the number names a room or noun or is a quantity
};

constexpr std::array<NumberKeyword, 5> NUMBER_KEYWORDS = {{
    {"SPECIAL", &RoomRecord::specialExit, LineUse::UsedNumber},
    {"KEY", &RoomRecord::key, LineUse::UsedNumber},
    {"LIGHT", &RoomRecord::light, LineUse::UsedNumber},
    {"SCORE", &RoomRecord::points, LineUse::UsedQuantity},
    {"POINTS", &RoomRecord::points, LineUse::UsedQuantity},
}};

// A flag keyword is matched as the first word, or else only as the whole line.
struct FlagKeyword {
  std::string_view word;
  bool wholeLine;
  bool RoomRecord::*field;
};

constexpr std::array<FlagKeyword, 9> FLAG_KEYWORDS = {{
    {"LOCKED_DOOR", false, &RoomRecord::lockedDoor},
    {"PLAYER_DEAD", false, &RoomRecord::playerDead},
    {"KILLPLAYER", true, &RoomRecord::playerDead},
    {"GAME_END", false, &RoomRecord::gameEnd},
    {"GAME-END", true, &RoomRecord::gameEnd},
    {"GAME_WON", false, &RoomRecord::gameWon},
    {"GAME_WIN", false, &RoomRecord::gameWon},
    {"GAME-WON", true, &RoomRecord::gameWon},
    {"GAME-WIN", true, &RoomRecord::gameWon},
}};

std::string withoutLeadingBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return std::string(text);
}

// ROOM_SYNONYMS verb word word ...: the words stand for the verb in this room.
void setRoomSynonyms(Compilation& c, RoomRecord& room, std::string_view line) {
  std::string rest = restOfLine(line);
  std::string verb = firstWord(rest);
  std::string words = rest.substr(rest.find(verb) + verb.size());
  if (verb == "CHANGE_LOCATION") verb = "CHANGE_LOCATIONS";
  if (!isVerb(verb)) reportInvalidVerb(c, verb);
  room.roomVerb = verb;
  std::string list = " " + words + " ";
  checkListLength(c, "room synonym list", list);
  room.roomSynonyms = list;
}

// The checked value a number keyword writes, or -1.
int checkedValueOf(std::int16_t RoomRecord::*field) {
  if (field == &RoomRecord::specialExit) return ROOM_SPECIAL_EXIT;
  if (field == &RoomRecord::key) return ROOM_KEY;
  if (field == &RoomRecord::light) return ROOM_LIGHT;
  return -1;
}

// Every keyword of a room block, for telling slips from comments.
constexpr std::array<std::string_view, 2 * EXIT_COUNT + NUMBER_KEYWORDS.size() +
                                           FLAG_KEYWORDS.size() + 1>
    ROOM_KEYWORDS = [] {
      std::array<std::string_view, 2 * EXIT_COUNT + NUMBER_KEYWORDS.size() +
                                       FLAG_KEYWORDS.size() + 1>
          all{};
      std::size_t at = 0;
      for (const Direction& d : DIRECTIONS) {
        all[at++] = d.name;
        all[at++] = d.shortName;
      }
      for (const auto& number : NUMBER_KEYWORDS) all[at++] = number.keyword;
      for (const auto& flag : FLAG_KEYWORDS) all[at++] = flag.word;
      all[at] = "ROOM_SYNONYMS";
      return all;
    }();

LineUse applyRoomKeyword(Compilation& c, std::int16_t n, const KeywordLine& k) {
  RoomRecord& room = c.game.room(n);
  auto& lines = c.valueLines.room(n);
  for (std::size_t e = 0; e < DIRECTIONS.size(); ++e)
    if (k.keyword == DIRECTIONS[e].name || k.keyword == DIRECTIONS[e].shortName) {
      room.exits[e] = k.number;
      lines[e] = currentLine(c);
      return LineUse::UsedNumber;
    }
  for (const auto& [keyword, field, use] : NUMBER_KEYWORDS)
    if (k.keyword == keyword) {
      room.*field = k.number;
      if (int v = checkedValueOf(field); v >= 0) lines[v] = currentLine(c);
      return use;
    }
  for (const auto& [word, wholeLine, field] : FLAG_KEYWORDS)
    if ((wholeLine ? k.line : k.keyword) == word) {
      room.*field = true;
      return LineUse::Used;
    }
  if (k.keyword != "ROOM_SYNONYMS") return LineUse::Ignored;
  setRoomSynonyms(c, room, k.line);
  return LineUse::Used;
}

}  // namespace

std::string readRoomBlock(Compilation& c, LineReader& source, std::string_view headerLine,
                          std::string_view rawHeader) {
  GameDatabase& g = c.game;
  int openedAt = source.lineNumber();
  std::int16_t n = openBlock(c, headerLine, rawHeader, CheckKind::Room, FIRST_ROOM,
                             g.edition.maxRoom, g.maxRoom);
  std::string_view name = source.readLineView(ROOM_NAME_CAPACITY);
  checkGameText(c, "room name", ROOM_NAME_CAPACITY, name, source.lostText());
  g.room(n).name = withoutLeadingBlanks(name);
  KeywordBlock block{{rawHeader, openedAt, "END_ROOM"}, ROOM_KEYWORDS};
  return readKeywordLines(c, source, block,
                          [&](const KeywordLine& k) { return applyRoomKeyword(c, n, k); });
}

}  // namespace zorq
