// The keywords of the data source (.DAT) outside its descriptions: the
// statements of the top level and the property keywords of room, noun and
// creature blocks, with what each one sets. The compiler's readers and its
// slip warnings, the converter's data source writer, the bench generator and
// the editor tests all take them from here. Exits are the directions
// (common/directions.h); description blocks are the description kinds
// (common/description_kinds.h).
//
// The order of the rows is the order in which the slip warnings try the
// keywords, so a slip as near to two keywords is taken for the earlier one.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "common/game_data.h"
#include "common/records.h"
#include "common/text_utilities.h"

namespace zorq {

// How a property line sets its record.
enum class Setting : std::uint8_t {
  Flag,    // the flag to the row's value
  Number,    // the number to the line's first number, which names something
  Quantity,  // the number to the line's first number, a quantity
  Code,    // the code to the row's code (a creature's gender)
  Text,    // read by the block's reader from the rest of the line
};

// Of the keywords that set a field to the same value, the converter writes
// the one spelled Written; the others are read as well.
enum class Spelling : std::uint8_t { Written, Alias };

// How a keyword is found on its line.
enum class Match : std::uint8_t {
  FirstWord,  // as the line's first word
  WholeLine,  // only as the whole line
  Rule,       // by a wider rule of its block only (see THRESHOLD_MARK)
};

template <typename Record>
struct PropertyKeyword {
  std::string_view keyword;
  Setting setting;
  Spelling spelling = Spelling::Written;
  Match match = Match::FirstWord;
  bool Record::*flag = nullptr;
  std::int16_t Record::*number = nullptr;
  std::uint8_t Record::*code = nullptr;
  bool value = true;  // of a flag
  std::uint8_t codeValue = 0;
};

template <typename Record>
constexpr PropertyKeyword<Record> flagKeyword(std::string_view keyword, bool Record::*field,
                                              bool value = true,
                                              Spelling spelling = Spelling::Written,
                                              Match match = Match::FirstWord) {
  return {keyword, Setting::Flag, spelling, match, field, nullptr, nullptr, value, 0};
}

template <typename Record>
constexpr PropertyKeyword<Record> numberKeyword(std::string_view keyword,
                                                std::int16_t Record::*field,
                                                Spelling spelling = Spelling::Written,
                                                Match match = Match::FirstWord) {
  return {keyword, Setting::Number, spelling, match, nullptr, field, nullptr, true, 0};
}

// A number that may be negative: points, a weight, a threshold.
template <typename Record, typename... Options>
constexpr PropertyKeyword<Record> quantityKeyword(std::string_view keyword,
                                                  std::int16_t Record::*field,
                                                  Options... options) {
  PropertyKeyword<Record> row = numberKeyword(keyword, field, options...);
  row.setting = Setting::Quantity;
  return row;
}

template <typename Record>
constexpr PropertyKeyword<Record> codeKeyword(std::string_view keyword,
                                              std::uint8_t Record::*field, std::uint8_t value,
                                              Spelling spelling = Spelling::Written) {
  return {keyword, Setting::Code, spelling, Match::FirstWord, nullptr, nullptr, field, true, value};
}

template <typename Record>
constexpr PropertyKeyword<Record> textKeyword(std::string_view keyword) {
  return {keyword, Setting::Text, Spelling::Written, Match::FirstWord, nullptr, nullptr, nullptr,
          true, 0};
}

// The keywords of the text lines, which their readers handle themselves.
inline constexpr std::string_view ROOM_SYNONYMS_KEYWORD = "ROOM_SYNONYMS";
inline constexpr std::string_view NOUN_SYNONYMS_KEYWORD = "NOUN_SYNONYMS";
inline constexpr std::string_view POSITION_KEYWORD = "POSITION";
inline constexpr std::string_view CREATURE_SYNONYMS_KEYWORD = "CREATURE_SYNONYMS";

// A creature line whose first word holds THRESHOLD_MARK sets a threshold:
// the time threshold when it holds TIME_MARK too.
inline constexpr std::string_view THRESHOLD_MARK = "THRESH";
inline constexpr std::string_view TIME_MARK = "TIME";

// A creature's gender codes.
inline constexpr std::uint8_t FEMALE = 1;
inline constexpr std::uint8_t MALE = 2;

// A room's keywords besides its exits.
inline constexpr std::array<PropertyKeyword<RoomRecord>, 15> ROOM_KEYWORDS = {{
    numberKeyword("SPECIAL", &RoomRecord::specialExit),
    numberKeyword("KEY", &RoomRecord::key),
    numberKeyword("LIGHT", &RoomRecord::light),
    quantityKeyword("SCORE", &RoomRecord::points, Spelling::Alias),
    quantityKeyword("POINTS", &RoomRecord::points),
    flagKeyword("LOCKED_DOOR", &RoomRecord::lockedDoor),
    flagKeyword("PLAYER_DEAD", &RoomRecord::playerDead),
    flagKeyword("KILLPLAYER", &RoomRecord::playerDead, true, Spelling::Alias, Match::WholeLine),
    flagKeyword("GAME_END", &RoomRecord::gameEnd),
    flagKeyword("GAME-END", &RoomRecord::gameEnd, true, Spelling::Alias, Match::WholeLine),
    flagKeyword("GAME_WON", &RoomRecord::gameWon, true, Spelling::Alias),
    flagKeyword("GAME_WIN", &RoomRecord::gameWon),
    flagKeyword("GAME-WON", &RoomRecord::gameWon, true, Spelling::Alias, Match::WholeLine),
    flagKeyword("GAME-WIN", &RoomRecord::gameWon, true, Spelling::Alias, Match::WholeLine),
    textKeyword<RoomRecord>(ROOM_SYNONYMS_KEYWORD),
}};

inline constexpr std::array<PropertyKeyword<NounRecord>, 48> NOUN_KEYWORDS = {{
    quantityKeyword("WEIGHT", &NounRecord::weight),
    quantityKeyword("SIZE", &NounRecord::size),
    quantityKeyword("SCORE", &NounRecord::points, Spelling::Alias),
    quantityKeyword("POINTS", &NounRecord::points),
    quantityKeyword("NUM_SHOTS", &NounRecord::numShots),
    quantityKeyword("BULLETS", &NounRecord::numShots, Spelling::Alias),
    flagKeyword("IS_GUN", &NounRecord::isGun, true, Spelling::Alias),
    flagKeyword("CAN_SHOOT", &NounRecord::isGun),
    flagKeyword("READABLE", &NounRecord::readable),
    flagKeyword("UNREADABLE", &NounRecord::readable, false),
    flagKeyword("TOUCHABLE", &NounRecord::pushable, true, Spelling::Alias),
    flagKeyword("PUSHABLE", &NounRecord::pushable),
    flagKeyword("TURNABLE", &NounRecord::turnable),
    flagKeyword("PLAYABLE", &NounRecord::playable),
    flagKeyword("PULLABLE", &NounRecord::pullable),
    flagKeyword("PLURAL", &NounRecord::plural),
    flagKeyword("ON", &NounRecord::isOn),
    flagKeyword("OFF", &NounRecord::isOn, false),
    flagKeyword("CLOSEABLE", &NounRecord::closable, true, Spelling::Alias),
    flagKeyword("CLOSABLE", &NounRecord::closable),
    flagKeyword("UNCLOSEABLE", &NounRecord::closable, false, Spelling::Alias),
    flagKeyword("UNCLOSABLE", &NounRecord::closable, false),
    flagKeyword("WEARABLE", &NounRecord::wearable),
    flagKeyword("UNWEARABLE", &NounRecord::wearable, false),
    flagKeyword("OPEN", &NounRecord::isOpen),
    flagKeyword("CLOSED", &NounRecord::isOpen, false),
    flagKeyword("LOCKABLE", &NounRecord::lockable),
    flagKeyword("UNLOCKABLE", &NounRecord::lockable, false),
    flagKeyword("LOCKED", &NounRecord::isLocked),
    flagKeyword("UNLOCKED", &NounRecord::isLocked, false),
    flagKeyword("EDIBLE", &NounRecord::edible),
    flagKeyword("INEDIBLE", &NounRecord::edible, false),
    flagKeyword("DRINKABLE", &NounRecord::drinkable),
    flagKeyword("UNDRINKABLE", &NounRecord::drinkable, false),
    flagKeyword("POISONOUS", &NounRecord::poisonous),
    flagKeyword("NONPOISONOUS", &NounRecord::poisonous, false),
    flagKeyword("NON-POISONOUS", &NounRecord::poisonous, false, Spelling::Alias),
    flagKeyword("MOVEABLE", &NounRecord::movable, true, Spelling::Alias),
    flagKeyword("MOVABLE", &NounRecord::movable),
    flagKeyword("UNMOVEABLE", &NounRecord::movable, false, Spelling::Alias),
    flagKeyword("UNMOVABLE", &NounRecord::movable, false),
    flagKeyword("IS_LIGHT", &NounRecord::isLight),
    flagKeyword("LIGHT", &NounRecord::isLight, true, Spelling::Alias),
    flagKeyword("GAME_WIN", &NounRecord::gameWin),
    numberKeyword("LOCATION", &NounRecord::location),
    numberKeyword("KEY", &NounRecord::key),
    textKeyword<NounRecord>(NOUN_SYNONYMS_KEYWORD),
    textKeyword<NounRecord>(POSITION_KEYWORD),
}};

inline constexpr std::array<PropertyKeyword<CreatureRecord>, 14> CREATURE_KEYWORDS = {{
    numberKeyword("LOCATION", &CreatureRecord::location),
    numberKeyword("WEAPON", &CreatureRecord::weapon),
    quantityKeyword("POINTS", &CreatureRecord::points),
    textKeyword<CreatureRecord>(CREATURE_SYNONYMS_KEYWORD),
    flagKeyword("GROUPMEMBER", &CreatureRecord::groupMember),
    flagKeyword("HOSTILE", &CreatureRecord::hostile),
    flagKeyword("FRIENDLY", &CreatureRecord::hostile, false),
    codeKeyword("FEMALE", &CreatureRecord::gender, FEMALE, Spelling::Alias),
    codeKeyword("WOMAN", &CreatureRecord::gender, FEMALE),
    codeKeyword("MALE", &CreatureRecord::gender, MALE, Spelling::Alias),
    codeKeyword("MAN", &CreatureRecord::gender, MALE),
    quantityKeyword("THRESHOLD", &CreatureRecord::threshold),
    quantityKeyword("TIME_THRESHOLD", &CreatureRecord::timeThreshold, Spelling::Alias),
    quantityKeyword("TIMETHRESH", &CreatureRecord::timeThreshold, Spelling::Written,
                    Match::Rule),
}};

// The row of a keyword matched as the line's first word, or as the whole
// line; nullptr when it is none of the block's rows.
template <typename Record, std::size_t N>
constexpr const PropertyKeyword<Record>* findKeyword(
    const std::array<PropertyKeyword<Record>, N>& rows, std::string_view firstWord,
    std::string_view wholeLine) {
  for (const PropertyKeyword<Record>& row : rows)
    if (sameWord(row.match == Match::WholeLine ? wholeLine : firstWord, row.keyword)) return &row;
  return nullptr;
}

// The first row that sets the number.
template <typename Record, std::size_t N>
constexpr const PropertyKeyword<Record>* numberRow(
    const std::array<PropertyKeyword<Record>, N>& rows, std::int16_t Record::*field) {
  for (const PropertyKeyword<Record>& row : rows)
    if (row.number == field) return &row;
  return nullptr;
}

// The keyword the converter writes for a flag of the value, a number or a
// code: the one row that sets it spelled Written.
template <typename Record, std::size_t N>
constexpr std::string_view writtenKeyword(const std::array<PropertyKeyword<Record>, N>& rows,
                                          bool Record::*field, bool value = true) {
  for (const PropertyKeyword<Record>& row : rows)
    if (row.spelling == Spelling::Written && row.flag == field && row.value == value)
      return row.keyword;
  return {};
}

template <typename Record, std::size_t N>
constexpr std::string_view writtenKeyword(const std::array<PropertyKeyword<Record>, N>& rows,
                                          std::int16_t Record::*field) {
  for (const PropertyKeyword<Record>& row : rows)
    if (row.spelling == Spelling::Written && row.number == field) return row.keyword;
  return {};
}

template <typename Record, std::size_t N>
constexpr std::string_view writtenKeyword(const std::array<PropertyKeyword<Record>, N>& rows,
                                          std::uint8_t Record::*field, std::uint8_t value) {
  for (const PropertyKeyword<Record>& row : rows)
    if (row.spelling == Spelling::Written && row.code == field && row.codeValue == value)
      return row.keyword;
  return {};
}

constexpr const auto& keywordsOf(const RoomRecord*) { return ROOM_KEYWORDS; }
constexpr const auto& keywordsOf(const NounRecord*) { return NOUN_KEYWORDS; }
constexpr const auto& keywordsOf(const CreatureRecord*) { return CREATURE_KEYWORDS; }

// The same, found when compiling: spelled(&NounRecord::movable, false) is
// "UNMOVABLE". A field that no row writes does not compile.
template <typename Record>
consteval std::string_view spelled(bool Record::*field, bool value = true) {
  std::string_view keyword = writtenKeyword(keywordsOf(static_cast<const Record*>(nullptr)),
                                            field, value);
  if (keyword.empty()) throw "no keyword is written for this flag";
  return keyword;
}

template <typename Record>
consteval std::string_view spelled(std::int16_t Record::*field) {
  std::string_view keyword =
      writtenKeyword(keywordsOf(static_cast<const Record*>(nullptr)), field);
  if (keyword.empty()) throw "no keyword is written for this number";
  return keyword;
}

template <typename Record>
consteval std::string_view spelled(std::uint8_t Record::*field, std::uint8_t value) {
  std::string_view keyword =
      writtenKeyword(keywordsOf(static_cast<const Record*>(nullptr)), field, value);
  if (keyword.empty()) throw "no keyword is written for this code";
  return keyword;
}

// The statements of the top level.
enum class Statement : std::uint8_t {
  Room,          // a room block
  Noun,          // a noun block
  Creature,      // a creature block
  Introduction,  // INTRO, the introduction's other keyword
  Question,
  Answer,
  Verbs,    // the verb synonym block
  Setting,  // a number of the game
};

struct StatementKeyword {
  std::string_view keyword;
  Statement statement;
  Spelling spelling = Spelling::Written;
  std::int16_t GameData::*number = nullptr;  // of a setting
  std::string_view endKeyword = {};          // of a block
  bool quantity = false;                     // a setting that is no room
};

inline constexpr std::array<StatementKeyword, 15> STATEMENT_KEYWORDS = {{
    {"ROOM", Statement::Room, Spelling::Written, nullptr, "END_ROOM"},
    {"NOUN", Statement::Noun, Spelling::Written, nullptr, "END_NOUN"},
    {"CREATURE", Statement::Creature, Spelling::Written, nullptr, "END_CREATURE"},
    {"INTRO", Statement::Introduction, Spelling::Alias},
    {"QUESTION", Statement::Question},
    {"ANSWER", Statement::Answer},
    {"VERB", Statement::Verbs, Spelling::Written, nullptr, "END_VERB"},
    {"VERBS", Statement::Verbs, Spelling::Alias, nullptr, "END_VERBS"},
    {"SYNONYM", Statement::Verbs, Spelling::Alias, nullptr, "END_SYNONYM"},
    {"SYNONYMS", Statement::Verbs, Spelling::Alias, nullptr, "END_SYNONYMS"},
    {"STARTING_ROOM", Statement::Setting, Spelling::Written, &GameData::startingRoom},
    {"RESURRECTION_ROOM", Statement::Setting, Spelling::Written, &GameData::resurrectionRoom},
    {"TREASURE_ROOM", Statement::Setting, Spelling::Written, &GameData::treasureRoom},
    {"MAX_LIVES", Statement::Setting, Spelling::Written, &GameData::maxLives, {}, true},
    {"MAXIMUM_SCORE", Statement::Setting, Spelling::Written, &GameData::maximumScore, {}, true},
}};

constexpr const StatementKeyword* findStatement(std::string_view keyword) {
  for (const StatementKeyword& row : STATEMENT_KEYWORDS)
    if (sameWord(row.keyword, keyword)) return &row;
  return nullptr;
}

// The row of the statement spelled Written.
constexpr const StatementKeyword& statementKeyword(Statement statement) {
  for (const StatementKeyword& row : STATEMENT_KEYWORDS)
    if (row.statement == statement && row.spelling == Spelling::Written) return row;
  return STATEMENT_KEYWORDS[0];
}

constexpr std::string_view settingKeyword(std::int16_t GameData::*field) {
  for (const StatementKeyword& row : STATEMENT_KEYWORDS)
    if (row.number == field) return row.keyword;
  return {};
}

// Every keyword where it stands, in the order the slip warnings try them:
// the top level's with the description keywords of the data source; a
// room's with its exits first; the rows found by a wider rule left out.
enum class DataBlock : std::uint8_t { TopLevel, Room, Noun, Creature };
std::span<const std::string_view> blockKeywords(DataBlock block);

}  // namespace zorq
