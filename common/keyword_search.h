// Keyword tables searched by the first character of the word: for each
// character, the rows whose keyword begins with it. A source line's word is
// then compared with the few rows that begin as it does, still in the
// table's order, instead of with every row.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zorq {

template <std::size_t N>
struct FirstLetters {
  static_assert(N <= 64, "each row is a bit of a 64-bit set");
  std::array<std::uint64_t, 128> rows{};  // bit i: the keyword of row i begins with the character

  // The rows whose keyword begins with the first character of word.
  constexpr std::uint64_t startingLike(std::string_view word) const {
    if (word.empty()) return 0;
    auto first = static_cast<unsigned char>(word.front());
    return first < rows.size() ? rows[first] : 0;
  }
};

// The index of a table; keyword(row) is a row's keyword, which must begin
// with a character below 128 (so that no keyword is empty).
template <typename Row, std::size_t N, typename Keyword>
consteval FirstLetters<N> firstLetters(const std::array<Row, N>& table, Keyword keyword) {
  FirstLetters<N> index;
  for (std::size_t i = 0; i < N; ++i) {
    std::string_view word = keyword(table[i]);
    if (word.empty() || static_cast<unsigned char>(word.front()) >= index.rows.size())
      throw "a keyword must begin with a character below 128";
    index.rows[static_cast<unsigned char>(word.front())] |= std::uint64_t{1} << i;
  }
  return index;
}

// The first of the candidate rows, in the table's order, that matches.
template <typename Row, std::size_t N, typename Matches>
constexpr const Row* firstMatch(const std::array<Row, N>& table, std::uint64_t candidates,
                                Matches matches) {
  for (; candidates != 0; candidates &= candidates - 1) {
    const Row& row = table[static_cast<std::size_t>(std::countr_zero(candidates))];
    if (matches(row)) return &row;
  }
  return nullptr;
}

}  // namespace zorq
