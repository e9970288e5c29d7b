// Telling a slip of the keyboard from a comment: a line's first word that is
// no keyword but one or two letter edits away from one.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace zorq {

// The edits (insertions, deletions, substitutions, swaps of neighbours) that
// turn a into b, or limit + 1 when it takes more than limit. Words are at
// most 22 characters.
int editDistance(std::string_view a, std::string_view b, int limit);

// The keyword the word is likely a slip for: at most two edits from a keyword
// of five letters or more, one from a shorter one. Words under three
// letters, REM, and keywords under three letters are never taken.
std::optional<std::string_view> likelyKeyword(std::string_view word,
                                              std::span<const std::string_view> keywords);

}  // namespace zorq
