/*
 * Tests the numbers by which game data refers to rooms, nouns, creatures and the like, and words
 * the reports for those out of range. isValidReference decides for two paths: checkRef, for one
 * value with text supplied by the caller, and checkReferences, for the filled database. The second
 * path first narrows the limits in Compilation::checks, then sends globals, rooms, nouns and
 * creatures through checkField, which also warns about numbers in range that no block defines.
 * Both paths add to checks.failureCount, while fatalRangeCheck stands apart and ends the run by
 * throwing.
 */
#include "compiler/reference_checks.h"

#include <array>
#include <string>

#include "common/directions.h"
#include "common/text_utilities.h"
#include "compiler/source_reports.h"

namespace zorq {

namespace {

constexpr std::string_view FATAL_MESSAGE = "This is a FATAL error!!!  Fix it, then QUORLEX again.";

// Both ends are included. A high below low accepts nothing, which is how a limit of 0 rejects all
// numbers of a kind.
bool within(std::int16_t value, int low, int high) { return value >= low && value <= high; }

std::string number(std::int16_t value) { return std::to_string(value); }

// The explanation of a failed check; the one of a location has two lines.
std::string explanation(const CheckLimits& limits, CheckKind kind) {
  // The lower bounds are literal text here but constants in isValidReference, so the two must
  // change together. The upper bounds follow the current limits: after narrowing to 120, a room
  // report says "2 to 120".
  switch (kind) {
    case CheckKind::Room:
      return "ROOMS have only been defined for 2 to " + number(limits.roomLimit);
    case CheckKind::Noun:
      return "NOUNS have only been defined for 300 to " + number(limits.nounLimit);
    case CheckKind::Creature:
      return "CREATURES have only been defined for 500 to " + number(limits.creatureLimit);
    case CheckKind::Location:
      return "Locations must be 0, 1, 1000 or in a ROOM (2 to " + number(limits.roomLimit) +
             ")\nLocations may also be inside a NOUN (300 to " + number(limits.nounLimit) + ")";
    case CheckKind::RoomOrNone:
      return "Valid locations have only been defined for 0 and 2 to " + number(limits.roomLimit);
    // This kind has no explanation, so its report ends right after the arrow, as in "  KEY 250 <--
    // ".
    case CheckKind::NounOrNone:
      return {};
    case CheckKind::Message:
      return "MESSAGES have only been defined for 1 to " + number(limits.messageLimit);
    case CheckKind::Question:
      return "QUESTIONS have only been defined for 1 to " + number(MAX_QUESTION);
  }
  return {};
}

// A quoted global: the keyword, one blank and the value.
std::string quoted(std::string_view keyword, std::int16_t value) {
  return std::string(keyword) + " " + number(value);
}

// The screen text of a failed check: an empty line, the header (when not
// empty), then two blanks, the line, " <-- " and the explanation.
std::string failureText(const CheckLimits& limits, std::string_view header, std::string_view line,
                        CheckKind kind) {
  std::string text = "\n";
  if (!header.empty()) {
    // Header and quoted line are each cut to LINE_CAPACITY; the explanation is added whole.
    text += cut(header, LINE_CAPACITY);
    text += "\n";
  }
  text += "  ";
  text += cut(line, LINE_CAPACITY);
  text += " <-- " + explanation(limits, kind) + "\n";
  return text;
}

void countFailure(CheckLimits& limits) {
  limits.failureCount = static_cast<std::int16_t>(limits.failureCount + 1);
}

// Checks one field of a record, reporting at the data file's line that wrote
// it. The header and the quoted line are made only for a report: every field
// of every record comes here.
// A valid value that names a room or noun number no block defines.
template <typename Header>
void checkDefined(Compilation& c, std::int16_t value, int sourceLine, Header header,
                  std::string_view keyword) {
  // Values such as 0, 1 or 1000 name no record and leave quietly. With rooms 2 and 10 defined,
  // NORTH 5 passes the range test but room 5 has no block, so it gets a warning, which does not
  // raise failureCount.
  bool isRoom = value >= FIRST_ROOM && value <= c.game.maxRoom;
  bool isNoun = value >= BIG_EDITION.firstNoun && value <= c.game.maxNoun;
  if ((!isRoom && !isNoun) || c.valueLines.defines(value)) return;
  std::string where = header();
  if (!where.empty()) where = " in " + where;
  warnIn(c, c.names.dataSource, sourceLine,
         quoted(keyword, value) + where + " names " + (isRoom ? "room " : "noun ") +
             number(value) + ", which no block defines");
}

// A value takes one of two ways: out of range it is counted and reported as an error, in range it
// may still get the warning of checkDefined. The header is a callable, so its string is not built
// for a value that passes quietly.
template <typename Header>
void checkField(Compilation& c, std::int16_t value, int sourceLine, Header header,
                std::string_view keyword, CheckKind kind) {
  if (isValidReference(c.checks, value, kind)) {
    // Zero names no record, and a source line of 0 marks a value the data file did not set, so a
    // default draws no warning.
    if (value != 0 && sourceLine > 0) checkDefined(c, value, sourceLine, header, keyword);
    return;
  }
  countFailure(c.checks);
  reportErrorIn(c, c.names.dataSource, sourceLine,
                failureText(c.checks, header(), quoted(keyword, value), kind));
}

// Has the same call form as the header lambdas below; its empty result makes the reports of
// globals leave the header out.
std::string noHeader() { return {}; }

void checkGlobals(Compilation& c) {
  const GameDatabase& g = c.game;
  const ValueLines& lines = c.valueLines;
  checkField(c, g.startingRoom, lines.startingRoom, noHeader, "STARTING_ROOM", CheckKind::Room);
  // The resurrection room follows the starting room unless it was set.
  int resurrectionLine = lines.resurrectionRoom != 0 ? lines.resurrectionRoom : lines.startingRoom;
  checkField(c, g.resurrectionRoom, resurrectionLine, noHeader, "RESURRECTION_ROOM",
             CheckKind::RoomOrNone);
  // The unset marker is skipped. A set value may be any location, so 1 or a noun number passes as
  // well as a room.
  if (g.treasureRoom != NO_TREASURE_ROOM)
    checkField(c, g.treasureRoom, lines.treasureRoom, noHeader, "TREASURE_ROOM",
               CheckKind::Location);
}

void checkRoom(Compilation& c, int r) {
  const RoomRecord& room = c.game.room(r);
  const auto& lines = c.valueLines.room(r);
  auto header = [r] { return "ROOM " + std::to_string(r); };
  // One index ties together the exit, its source line and its name, so DIRECTIONS must keep the
  // order of room.exits.
  for (int e = 0; e < EXIT_COUNT; ++e)
    checkField(c, room.exits[e], lines[e], header, DIRECTIONS[e].name, CheckKind::RoomOrNone);
  // Zero means no special exit here and is skipped first, because CheckKind::Room would reject it.
  if (room.specialExit != 0)
    checkField(c, room.specialExit, lines[ROOM_SPECIAL_EXIT], header, "SPECIAL", CheckKind::Room);
  if (room.key != 0) checkField(c, room.key, lines[ROOM_KEY], header, "KEY", CheckKind::Noun);
  // Lights 0 and 1 are not noun numbers; from 2 up the value must be a noun, so LIGHT 2 is an
  // error.
  if (room.light > 1)
    checkField(c, room.light, lines[ROOM_LIGHT], header, "LIGHT", CheckKind::Noun);
}

void checkNoun(Compilation& c, int n) {
  const NounRecord& noun = c.game.noun(n);
  const auto& lines = c.valueLines.noun(n);
  auto header = [n] { return "NOUN " + std::to_string(n); };
  checkField(c, noun.location, lines[NOUN_LOCATION], header, "LOCATION", CheckKind::Location);
  // Skipping 0 and then checking as Noun accepts the same values as NounOrNone, but gives a
  // failure its explanation.
  if (noun.key != 0)
    checkField(c, noun.key, lines[NOUN_KEY], header, "KEY", CheckKind::Noun);
}

void checkCreature(Compilation& c, int n) {
  auto header = [n] { return "CREATURE " + std::to_string(n); };
  checkField(c, c.game.creature(n).location, c.valueLines.creature(n), header, "LOCATION",
             CheckKind::RoomOrNone);
}

}  // namespace

bool isValidReference(const CheckLimits& limits, std::int16_t value, CheckKind kind) {
  switch (kind) {
    case CheckKind::Room:
      return within(value, FIRST_ROOM, limits.roomLimit);
    case CheckKind::Noun:
      return within(value, BIG_EDITION.firstNoun, limits.nounLimit);
    case CheckKind::Creature:
      return within(value, BIG_EDITION.firstCreature, limits.creatureLimit);
    case CheckKind::Location:
      return value == LOC_NOWHERE || value == LOC_CARRIED || value == LOC_WORN ||
             within(value, FIRST_ROOM, limits.roomLimit) ||
             within(value, BIG_EDITION.firstNoun, limits.nounLimit);
    case CheckKind::RoomOrNone:
      return value == LOC_NOWHERE || within(value, FIRST_ROOM, limits.roomLimit);
    case CheckKind::NounOrNone:
      return value == 0 || within(value, BIG_EDITION.firstNoun, limits.nounLimit);
    case CheckKind::Message:
      return within(value, 1, limits.messageLimit);
    case CheckKind::Question:
      return within(value, 1, MAX_QUESTION);
  }
  return false;
}

void checkRef(Compilation& c, std::int16_t value, std::string_view header, std::string_view line,
              CheckKind kind) {
  if (isValidReference(c.checks, value, kind)) return;
  countFailure(c.checks);
  reportError(c, failureText(c.checks, header, line, kind));
}

// Both bounds are allowed. The message is reported before the throw, since nothing after it runs;
// failureCount is left alone.
void fatalRangeCheck(Compilation& c, std::int16_t value, std::int16_t low, std::int16_t high) {
  if (value >= low && value <= high) return;
  reportError(c, std::string(FATAL_MESSAGE) + "\n");
  throw FatalStop{EXIT_STOPPED};
}

void narrowLimits(Compilation& c) {
  // The message limit stays as it was. Later checkRef calls on this compilation use the narrowed
  // limits too.
  c.checks.roomLimit = c.game.maxRoom;
  c.checks.nounLimit = c.game.maxNoun;
  c.checks.creatureLimit = c.game.maxCreature;
}

void checkReferences(Compilation& c) {
  // Must come first: the checks below read these limits, and with the old ones a reference to room
  // 150 would pass in a game that ends at room 120.
  narrowLimits(c);
  checkGlobals(c);
  // Walks all numbers up to the highest, including those without a block, whose records are
  // checked with whatever values they hold.
  for (int r = FIRST_ROOM; r <= c.game.maxRoom; ++r) checkRoom(c, r);
  for (int n = BIG_EDITION.firstNoun; n <= c.game.maxNoun; ++n) checkNoun(c, n);
  if (c.game.maxCreature >= BIG_EDITION.firstCreature)
    for (int n = BIG_EDITION.firstCreature; n <= c.game.maxCreature; ++n) checkCreature(c, n);
}

}  // namespace zorq
