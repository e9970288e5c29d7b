// The source text that makes the BIG compiler store a given value again.
// Each form is found from the value and then checked by reading it back the
// way the compiler reads its lines; nullopt when no line stores the value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "converter/joined_line.h"

namespace zorq {

// A number as the compiler reads it back into the same 16 bits: a negative
// number is written as its unsigned twin (-5 as 65531).
inline Decimal wrappedNumber(std::int16_t value) {
  return Decimal(static_cast<std::uint16_t>(value));
}

// True when the text can stand on a line of its own: no line end and no
// Ctrl-Z inside.
bool fitsOnALine(std::string_view text);
// The same for one character.
inline bool fitsOnALine(char c) { return c != '\n' && c != '\r' && c != '\x1a'; }
// The text with every line end and Ctrl-Z made a blank.
std::string withoutLineBreaks(std::string_view text);

// The text after "QUESTION n" or "ANSWER n" (keyword and number given as
// `opening`) that stores `stored`.
std::optional<std::string> questionText(std::string_view opening, std::string_view stored);

// The text after the verb's name in the verb synonym block.
std::optional<std::string> verbSynonymText(std::string_view verb, std::string_view stored);

// The text after "ROOM_SYNONYMS " and the room verb.
std::optional<std::string> roomSynonymText(std::string_view verb, std::string_view stored);

// The text after "NOUN_SYNONYMS" or "CREATURE_SYNONYMS" (the keyword given)
// that turns the list the name line starts into `stored`.
std::optional<std::string> thingSynonymText(std::string_view keyword, std::string_view name,
                                            std::string_view stored);

// The text after "POSITION".
std::optional<std::string> positionText(std::string_view stored);

// A description or message line that the compiler stores as it was read
// from the string file: 79 characters, not an end line, no line end inside.
bool storesBack(std::string_view line);
// The nearest line the compiler stores: an end line gets a blank in front,
// line ends and Ctrl-Z become blanks.
std::string nearestTextLine(std::string_view line);

// True when `stored` is read back as it is from a line of its own, trimmed
// and upper-cased (a name or adjective line).
bool readsBackUpper(std::string_view stored);

}  // namespace zorq
