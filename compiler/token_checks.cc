/*
 * Checks a token's arguments one by one against the kinds that tokenArguments gives for its code.
 * An argument first has to lie in the range of its kind, and only then is it looked up in the
 * game's data. That order matters, because the lookup uses the number as an index. A failed step
 * ends the check of that argument, so it gets at most one warning.
 */
#include "compiler/token_checks.h"

#include <string>

#include "common/token_table.h"
#include "compiler/source_reports.h"

namespace zorq {

namespace {

struct Range {
  int low;
  int high;
  std::string_view text;  // what the range is, for the warning
};

constexpr int MAX_FLAG = 255;
constexpr int MAX_COUNTER = 50;
constexpr int MAX_VARIABLE = 50;

bool within(int value, int low, int high) { return value >= low && value <= high; }

// Creature numbers are refused: 550 lies above the last noun, 499, and is none of the three
// special values.
bool isLocation(int value) {
  return value == LOC_NOWHERE || value == LOC_CARRIED || value == LOC_WORN ||
         within(value, FIRST_ROOM, BIG_EDITION.maxRoom) ||
         within(value, BIG_EDITION.firstNoun, BIG_EDITION.maxNoun);
}

// The range of a kind that has one; high is below low for plain numbers.
Range rangeOf(ArgumentKind kind) {
  // The texts spell out the bounds that the constants hold, so a changed limit needs its text
  // changed as well.
  switch (kind) {
    case ArgumentKind::Room:
      return {FIRST_ROOM, BIG_EDITION.maxRoom, "a room is 2 to 299"};
    case ArgumentKind::Noun:
      return {BIG_EDITION.firstNoun, BIG_EDITION.maxNoun, "a noun is 300 to 499"};
    case ArgumentKind::Thing:
      return {BIG_EDITION.firstNoun, BIG_EDITION.maxCreature, "a thing is 300 to 699"};
    case ArgumentKind::Flag:
      return {1, MAX_FLAG, "a flag is 1 to 255"};
    case ArgumentKind::Counter:
      return {1, MAX_COUNTER, "a counter is 1 to 50"};
    case ArgumentKind::Variable:
      return {1, MAX_VARIABLE, "a variable is 1 to 50"};
    case ArgumentKind::Message:
      return {1, BIG_EDITION.maxMessage, "a message is 1 to 600"};
    case ArgumentKind::Question:
      return {1, MAX_QUESTION, "a question is 1 to 25"};
    case ArgumentKind::Direction:
      return {1, EXIT_COUNT, "a direction is 1 to 12"};
    default:
      return {1, 0, {}};
  }
}

std::string tokenText(int code, std::int16_t value) {
  return std::string(tokenName(code)) + " " + std::to_string(value);
}

// The words around the number of what a number in its range names that the
// game lacks; none when the game has it. The text is made only for a
// warning: every argument of every token line comes here.
struct Lack {
  // Both views point at string literals, so a Lack can be returned without owning any text.
  std::string_view before;
  std::string_view after;
  bool empty() const { return before.empty(); }
};

// Expects a value already found in range, since a question's number indexes the array directly.
Lack missing(const Compilation& c, ArgumentKind kind, std::int16_t value) {
  const GameDatabase& g = c.game;
  switch (kind) {
    case ArgumentKind::Room:
    case ArgumentKind::Noun:
    case ArgumentKind::Thing:
    case ArgumentKind::Location:
      // The special locations have no block of their own, so they must pass before the lookup. For
      // example, 1 is below the first room, 2, while 1000 is above the last creature, 699, and
      // defines would answer false for it.
      if (value < FIRST_ROOM || value == LOC_WORN || c.valueLines.defines(value)) return {};
      return {"no block defines ", ""};
    case ArgumentKind::Message:
      return g.messageDescr(value).count < 1 ? Lack{"message ", " has no text"} : Lack{};
    case ArgumentKind::Question:
      return g.questions[value].empty() ? Lack{"question ", " has no text"} : Lack{};
    default:
      return {};
  }
}

// For a room, 300 is outside 2 to 299 and gets the range warning alone; 250 is in range, and if no
// block has that number the warning ends in "no block defines 250".
void checkArgument(Compilation& c, int code, ArgumentKind kind, std::int16_t value) {
  if (kind == ArgumentKind::Location) {
    if (!isLocation(value)) {
      warnAt(c, currentLine(c),
             tokenText(code, value) + ": a location is 0, 1, 1000, a room or a noun");
      return;
    }
  } else {
    Range range = rangeOf(kind);
    // A plain number may have any value and names nothing, so neither check applies.
    if (range.high < range.low) return;
    if (!within(value, range.low, range.high)) {
      warnAt(c, currentLine(c), tokenText(code, value) + ": " + std::string(range.text));
      return;
    }
  }
  if (Lack lack = missing(c, kind, value); !lack.empty())
    warnAt(c, currentLine(c),
           tokenText(code, value) + ": " + std::string(lack.before) + std::to_string(value) +
               std::string(lack.after));
}

}  // namespace

void checkTokenArguments(Compilation& c, int code, std::span<const std::int16_t> arguments) {
  // The shorter of the two lists ends the loop: arguments beyond the known kinds are not checked,
  // and kinds without an argument bring no warning.
  std::span<const TokenArgument> kinds = tokenArguments(code);
  for (std::size_t i = 0; i < kinds.size() && i < arguments.size(); ++i)
    checkArgument(c, code, kinds[i].kind, arguments[i]);
}

}  // namespace zorq
