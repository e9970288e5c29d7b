// The small text operations every reader of the source languages applies to
// its lines. Lines are cut to 80 characters and words to 22 before use.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace zorq {

inline constexpr std::size_t LINE_CAPACITY = 80;
inline constexpr std::size_t WORD_CAPACITY = 22;

// A source line holding this text anywhere ends the reading of its file.
inline constexpr std::string_view STOP_TEXT = "END OF FILE";

// Indexed by the character's code; every first word of a line is found
// with it, so the test is inline.
inline constexpr std::array<bool, 256> WORD_CHARS = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c)
    table[c] = c == '-' || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
               (c >= 'a' && c <= 'z');
  return table;
}();

// "-", "0".."9", "A".."Z", "_" and "a".."z".
inline bool isWordChar(char c) { return WORD_CHARS[static_cast<unsigned char>(c)]; }

// Removes leading and trailing blanks (code 32 only) and upper-cases a..z.
std::string trimUpper(std::string_view line);

// A line of at most LINE_CAPACITY characters held in place: the readers take
// one or two for every line, and a string of its own would cost an
// allocation for a long one.
struct LineText {
  std::array<char, LINE_CAPACITY> text;
  std::size_t size = 0;
  std::string_view view() const { return {text.data(), size}; }
};
// The text trimUpper gives.
LineText trimmedUpper(std::string_view line);
// A copy of the line cut to LINE_CAPACITY, for a reader that reads on while
// it still needs the line.
LineText heldLine(std::string_view line);
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

// How the digits of a number fit the 16 bits it is stored in. There is no
// minus sign, so 32768 to 65535 are how a negative number is written: 65531
// is stored as -5.
enum class NumberFit : std::uint8_t {
  Fits,          // 0 to 32767: stored as written
  NegativeForm,  // 32768 to 65535: stored as the negative number of the same 16 bits
  TooLarge,      // above 65535: the bits above the 16th are lost
};
// First run of decimal digits, at most 10 digits read in 32 bits (0 when out
// of range), low 16 bits as a signed number. 0 when the line has no digit.
// fit tells how the digits written fit 16 bits.
std::int16_t numberInText(std::string_view line, NumberFit& fit);
std::int16_t numberInText(const LineText& line, NumberFit& fit);

std::string firstWord(std::string_view line);
// The same text as a view of the line.
std::string_view firstWordView(std::string_view line);
std::string_view firstWordView(const LineText& line);
// What restOfLine gives without the blank it adds, as a view of the line;
// empty when there is no word.
std::string_view afterFirstWord(std::string_view line);
// The text after the first word plus one blank; one blank when there is no word.
std::string restOfLine(std::string_view line);
std::string secondWord(std::string_view line);

// Advances position (0-based) while it is before end and the character there
// lies outside "0".."z".
void skipSeparators(std::string_view line, std::size_t& position, std::size_t end);

// Exactly 79 characters: the line filled with blanks.
std::string padLine(std::string_view line);

// True when the first four characters, trimmed and upper-cased, are "END_".
// Every line of a block is tested, so in place and inline: the four bytes at
// once, with the case bit of "E", "N" and "D" set so that either case matches.
inline bool isEndLine(std::string_view line) {
  constexpr std::string_view END = "END_";
  if (line.size() < END.size()) return false;
  std::uint32_t four;
  std::memcpy(&four, line.data(), 4);
  std::uint32_t end;
  std::memcpy(&end, END.data(), 4);
  // The case bit of the three letters, in memory order.
  constexpr std::uint8_t CASE_BITS[4] = {0x20, 0x20, 0x20, 0};
  std::uint32_t caseBits;
  std::memcpy(&caseBits, CASE_BITS, 4);
  return (four | caseBits) == (end | caseBits);
}

// Keeps the first n characters.
inline std::string_view cut(std::string_view text, std::size_t n) {
  return text.substr(0, n < text.size() ? n : text.size());
}

bool contains(std::string_view text, std::string_view part);
// contains(line.view(), STOP_TEXT).
bool holdsStopText(const LineText& line);
// contains(line, STOP_TEXT).
bool holdsStopText(std::string_view line);

// a == b. The keyword tables are searched this way for every line, and
// their words are short: they are compared in place, in two blocks of four
// or eight bytes that overlap (or a byte at a time below four), where a call
// to compare them would cost more than the comparison.
constexpr bool sameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (std::is_constant_evaluated()) return a == b;
  const std::size_t n = a.size();
  auto sameAt = [&]<typename Block>(Block, std::size_t at) {
    Block x;
    Block y;
    std::memcpy(&x, a.data() + at, sizeof x);
    std::memcpy(&y, b.data() + at, sizeof y);
    return x == y;
  };
  if (n >= 8) {
    for (std::size_t at = 0; at + 8 < n; at += 8)
      if (!sameAt(std::uint64_t{}, at)) return false;
    return sameAt(std::uint64_t{}, n - 8);
  }
  if (n >= 4) return sameAt(std::uint32_t{}, 0) && sameAt(std::uint32_t{}, n - 4);
  for (std::size_t at = 0; at < n; ++at)
    if (a[at] != b[at]) return false;
  return true;
}

}  // namespace zorq
