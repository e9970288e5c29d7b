// The 172 condition and action tokens of the meta-command language: for each
// code its compiler name, the converter's mixed-case name and what its
// arguments stand for. Both programs, the bench and the tests use this table;
// adding a token is adding its row.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zorq {

inline constexpr int TOKEN_COUNT = 172;

inline constexpr int TOKEN_NOT = 90;
inline constexpr int TOKEN_OR = 91;
inline constexpr int TOKEN_RELOCATEALL = 118;
inline constexpr int TOKEN_REDIRECTTO = 127;
inline constexpr int TOKEN_PRINTMESSAGE = 148;
inline constexpr int TOKEN_QUITTHISCMD = 169;

// What a token argument stands for. Entities share one number space (rooms,
// nouns and creatures, with 0 nowhere, 1 carried and 1000 worn); messages,
// questions, flags, counters, variables and passages have numbers of their
// own; the kinds from Points on are plain numbers.
enum class ArgumentKind : std::uint8_t {
  Room,
  Noun,
  Thing,     // a noun or a creature
  Location,  // nowhere, carried, worn, a room or a noun that holds it
  Flag,
  Counter,
  Variable,
  Message,
  Question,
  Direction,  // a passage number 1..12
  Points,
  Weight,
  Turns,
  Number,  // a number the player typed
  Percent,
  Seconds,
  Hertz,
  Milliseconds,
  Minimum,
  Maximum,
  Bound,  // the upper end of a random range 1..bound
  Value,
};

// The lower-case word for a kind ("room", "bound").
std::string_view argumentKindName(ArgumentKind kind);

constexpr bool isPlainNumber(ArgumentKind kind) { return kind >= ArgumentKind::Points; }

struct TokenArgument {
  ArgumentKind kind;
  // The converter maps this argument from the normal-edition numbering into
  // the BIG one (the M of its token lines).
  bool renumbered = false;
  bool operator==(const TokenArgument&) const = default;
};

struct TokenRow {
  int code;
  std::string_view name;         // upper case, as the compiler matches it
  std::string_view displayName;  // mixed case, as the converter writes it
  std::array<TokenArgument, 2> arguments;
  int argumentCount;
};

const TokenRow& tokenRow(int code);

// Upper-case compiler name of a code 0..171.
inline std::string_view tokenName(int code) { return tokenRow(code).name; }
// 0, 1 or 2 arguments for a code 0..171.
inline int argCount(int code) { return tokenRow(code).argumentCount; }
inline std::span<const TokenArgument> tokenArguments(int code) {
  const TokenRow& row = tokenRow(code);
  return std::span(row.arguments).first(static_cast<std::size_t>(row.argumentCount));
}
// The code whose compiler name equals the word exactly.
std::optional<int> tokenCode(std::string_view word);

}  // namespace zorq
