#include "compiler/reference_checks.h"

#include <array>
#include <string>

#include "common/text_utilities.h"

namespace zorq {

namespace {

constexpr std::string_view FATAL_MESSAGE = "This is a FATAL error!!!  Fix it, then QUORLEX again.";

// The direction names of the twelve exits, in the order of the exits array.
constexpr std::array<std::string_view, EXIT_COUNT> EXIT_NAMES = {
    "NORTH",     "SOUTH",     "EAST", "WEST", "NORTHEAST", "NORTHWEST",
    "SOUTHEAST", "SOUTHWEST", "UP",   "DOWN", "ENTER",     "EXIT"};

bool within(std::int16_t value, int low, int high) { return value >= low && value <= high; }

std::string number(std::int16_t value) { return std::to_string(value); }

void writeExplanation(Screen& screen, const CheckLimits& limits, CheckKind kind) {
  switch (kind) {
    case CheckKind::Room:
      screen.write("ROOMS have only been defined for 2 to " + number(limits.roomLimit));
      break;
    case CheckKind::Noun:
      screen.write("NOUNS have only been defined for 300 to " + number(limits.nounLimit));
      break;
    case CheckKind::Creature:
      screen.write("CREATURES have only been defined for 500 to " + number(limits.creatureLimit));
      break;
    case CheckKind::Location:
      screen.writeLine("Locations must be 0, 1, 1000 or in a ROOM (2 to " +
                       number(limits.roomLimit) + ")");
      screen.write("Locations may also be inside a NOUN (300 to " + number(limits.nounLimit) + ")");
      break;
    case CheckKind::RoomOrNone:
      screen.write("Valid locations have only been defined for 0 and 2 to " +
                   number(limits.roomLimit));
      break;
    case CheckKind::NounOrNone:
      break;
    case CheckKind::Message:
      screen.write("MESSAGES have only been defined for 1 to " + number(limits.messageLimit));
      break;
    case CheckKind::Question:
      screen.write("QUESTIONS have only been defined for 1 to " + number(MAX_QUESTION));
      break;
  }
}

// A quoted global: the keyword, one blank and the value.
std::string quoted(std::string_view keyword, std::int16_t value) {
  return std::string(keyword) + " " + number(value);
}

void checkGlobals(Compilation& c) {
  const GameDatabase& g = c.game;
  checkRef(c, g.startingRoom, "", quoted("STARTING_ROOM", g.startingRoom), CheckKind::Room);
  checkRef(c, g.resurrectionRoom, "", quoted("RESURRECTION_ROOM", g.resurrectionRoom),
           CheckKind::RoomOrNone);
  if (g.treasureRoom != NO_TREASURE_ROOM)
    checkRef(c, g.treasureRoom, "", quoted("TREASURE_ROOM", g.treasureRoom), CheckKind::Location);
}

void checkRoom(Compilation& c, int r) {
  const RoomRecord& room = c.game.room(r);
  std::string header = "ROOM " + std::to_string(r);
  for (int e = 0; e < EXIT_COUNT; ++e)
    checkRef(c, room.exits[e], header, quoted(EXIT_NAMES[e], room.exits[e]), CheckKind::RoomOrNone);
  if (room.specialExit != 0)
    checkRef(c, room.specialExit, header, quoted("SPECIAL", room.specialExit), CheckKind::Room);
  if (room.key != 0) checkRef(c, room.key, header, quoted("KEY", room.key), CheckKind::Noun);
  if (room.light > 1) checkRef(c, room.light, header, quoted("LIGHT", room.light), CheckKind::Noun);
}

void checkNoun(Compilation& c, int n) {
  const NounRecord& noun = c.game.noun(n);
  std::string header = "NOUN " + std::to_string(n);
  checkRef(c, noun.location, header, quoted("LOCATION", noun.location), CheckKind::Location);
  if (noun.key != 0) checkRef(c, noun.key, header, quoted("KEY", noun.key), CheckKind::Noun);
}

void checkCreature(Compilation& c, int n) {
  const CreatureRecord& creature = c.game.creature(n);
  checkRef(c, creature.location, "CREATURE " + std::to_string(n),
           quoted("LOCATION", creature.location), CheckKind::RoomOrNone);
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
  c.checks.failureCount = static_cast<std::int16_t>(c.checks.failureCount + 1);
  Screen& screen = c.screen;
  screen.endLine();
  if (!header.empty()) screen.writeLine(cut(header, LINE_CAPACITY));
  screen.write("  ");
  screen.write(cut(line, LINE_CAPACITY));
  screen.write(" <-- ");
  writeExplanation(screen, c.checks, kind);
  screen.endLine();
  screen.noteDiagnostic();
}

void fatalRangeCheck(Compilation& c, std::int16_t value, std::int16_t low, std::int16_t high) {
  if (value >= low && value <= high) return;
  c.screen.writeLine(FATAL_MESSAGE);
  throw FatalStop{EXIT_STOPPED};
}

void narrowLimits(Compilation& c) {
  c.checks.roomLimit = c.game.maxRoom;
  c.checks.nounLimit = c.game.maxNoun;
  c.checks.creatureLimit = c.game.maxCreature;
}

void checkReferences(Compilation& c) {
  narrowLimits(c);
  checkGlobals(c);
  for (int r = FIRST_ROOM; r <= c.game.maxRoom; ++r) checkRoom(c, r);
  for (int n = BIG_EDITION.firstNoun; n <= c.game.maxNoun; ++n) checkNoun(c, n);
  if (c.game.maxCreature >= BIG_EDITION.firstCreature)
    for (int n = BIG_EDITION.firstCreature; n <= c.game.maxCreature; ++n) checkCreature(c, n);
}

}  // namespace zorq
