// Reference checks: every number that names a room, noun, creature,
// location, message or question is tested against the numbers that may
// exist, and a failure is reported with the offending source line.
#pragma once

#include <cstdint>
#include <string_view>

#include "compiler/compilation.h"

namespace zorq {

enum class CheckKind {
  Room,        // 2 .. roomLimit
  Noun,        // 300 .. nounLimit
  Creature,    // 500 .. creatureLimit
  Location,    // 0, 1, 1000, 2 .. roomLimit, 300 .. nounLimit
  RoomOrNone,  // 0, 2 .. roomLimit
  NounOrNone,  // 0, 300 .. nounLimit
  Message,     // 1 .. messageLimit
  Question,    // 1 .. 25
};

bool isValidReference(const CheckLimits& limits, std::int16_t value, CheckKind kind);

// Reports (and counts) a value that is not valid for its kind: an empty line,
// the header (when not empty), then two blanks, the line, " <-- " and the
// kind's explanation.
void checkRef(Compilation& compilation, std::int16_t value, std::string_view header,
              std::string_view line, CheckKind kind);

// Stops the run (exit 2) when the value lies outside low .. high.
void fatalRangeCheck(Compilation& compilation, std::int16_t value, std::int16_t low,
                     std::int16_t high);

// Replaces the edition's limits by the highest numbers actually defined.
void narrowLimits(Compilation& compilation);

// The post-parse pass: narrows the limits to the highest numbers defined and
// checks the globals, rooms, nouns and creatures.
void checkReferences(Compilation& compilation);

}  // namespace zorq
