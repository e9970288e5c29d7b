// The 106 built-in verbs. A verb's index is its identity in every file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zorq {

inline constexpr int VERB_COUNT = 106;
inline constexpr int LAST_VERB = 105;

// Name of the verb at index 0..105.
std::string_view verbName(int index);

// True for an entry at 0..105, or for the word "VERB".
bool isVerb(std::string_view word);
// True for indices 1..13 (the twelve directions and "SPECIAL").
bool isDirection(std::string_view word);
constexpr bool isDirectionIndex(int index) { return index >= 1 && index <= 13; }
// Index of the first equal entry, -1 when none is equal.
int verbIndex(std::string_view word);
// Index of the first equal entry, 0 when none is equal.
std::int16_t verbNumber(std::string_view word);

}  // namespace zorq
