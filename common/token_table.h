// The 172 condition and action tokens of the meta-command language, with
// their compiler names and argument counts. Both programs use this table.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zorq {

inline constexpr int TOKEN_COUNT = 172;

inline constexpr int TOKEN_NOT = 90;
inline constexpr int TOKEN_OR = 91;
inline constexpr int TOKEN_REDIRECTTO = 127;
inline constexpr int TOKEN_PRINTMESSAGE = 148;
inline constexpr int TOKEN_QUITTHISCMD = 169;

// Upper-case compiler name of a code 0..171.
std::string_view tokenName(int code);
// 0, 1 or 2 arguments for a code 0..171.
int argCount(int code);
// The code whose compiler name equals the word exactly.
std::optional<int> tokenCode(std::string_view word);

}  // namespace zorq
