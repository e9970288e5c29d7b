#include "common/text_utilities.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace zorq {

std::string toUpper(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return result;
}

std::string toLower(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return result;
}

namespace {

constexpr std::uint64_t ONES = 0x0101010101010101;

// A high bit in every one of the eight bytes that lies in low .. high (both
// from 1 to 126): each byte is tested without carries into its neighbours
// (its low seven bits plus at most 0x7F stay below 0x100), and bytes from
// 128 up are left out.
std::uint64_t bytesBetween(std::uint64_t bytes, char low, char high) {
  constexpr std::uint64_t LOW_SEVEN = ONES * 0x7F;
  constexpr std::uint64_t HIGH_BITS = ONES * 0x80;
  std::uint64_t seven = bytes & LOW_SEVEN;
  std::uint64_t atLeastLow = seven + ONES * static_cast<std::uint64_t>(0x80 - low);
  std::uint64_t aboveHigh = seven + ONES * static_cast<std::uint64_t>(0x80 - high - 1);
  return atLeastLow & ~aboveHigh & ~bytes & HIGH_BITS;
}

// The eight bytes with a..z upper-cased and every other byte kept.
std::uint64_t upperCased(std::uint64_t bytes) { return bytes ^ (bytesBetween(bytes, 'a', 'z') >> 2); }

void upperCaseEight(const char* from, char* to) {
  std::uint64_t eight;
  std::memcpy(&eight, from, 8);
  eight = upperCased(eight);
  std::memcpy(to, &eight, 8);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The position of the first digit in the line, or its size. Most lines have
// their number after a keyword, so the bytes are tested eight at a time.
std::size_t firstDigit(std::string_view line) {
  std::size_t i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + 8 <= line.size(); i += 8) {
      std::uint64_t eight;
      std::memcpy(&eight, line.data() + i, 8);
      if (std::uint64_t digits = bytesBetween(eight, '0', '9'); digits != 0)
        return i + static_cast<std::size_t>(std::countr_zero(digits)) / 8;
    }
  }
  while (i < line.size() && !isDigit(line[i])) ++i;
  return i;
}

}  // namespace

// Every line of the sources passes through here, so its letters are
// upper-cased eight at a time as they are copied; a last part shorter than
// eight goes in one eight that overlaps the one before.
LineText trimmedUpper(std::string_view line) {
  line = cut(line, LINE_CAPACITY);
  std::size_t begin = 0;
  while (begin < line.size() && line[begin] == ' ') ++begin;
  std::size_t end = line.size();
  while (end > begin && line[end - 1] == ' ') --end;
  LineText upper;
  upper.size = end - begin;
  const char* from = line.data() + begin;
  char* to = upper.text.data();
  if (upper.size < 8) {
    for (std::size_t at = 0; at < upper.size; ++at)
      to[at] = from[at] >= 'a' && from[at] <= 'z' ? static_cast<char>(from[at] - 'a' + 'A')
                                                  : from[at];
    return upper;
  }
  for (std::size_t at = 0; at + 8 <= upper.size; at += 8) upperCaseEight(from + at, to + at);
  upperCaseEight(from + upper.size - 8, to + upper.size - 8);
  return upper;
}

LineText heldLine(std::string_view line) {
  line = cut(line, LINE_CAPACITY);
  LineText held;
  held.size = line.size();
  if (!line.empty()) std::memcpy(held.text.data(), line.data(), line.size());
  return held;
}

std::string trimUpper(std::string_view line) { return std::string(trimmedUpper(line).view()); }

std::int16_t numberInText(std::string_view line) {
  NumberFit fit = NumberFit::Fits;
  return numberInText(line, fit);
}

std::int16_t numberInText(std::string_view line, NumberFit& fit) {
  fit = NumberFit::Fits;
  line = cut(line, LINE_CAPACITY);
  std::size_t i = firstDigit(line);
  if (i == line.size()) return 0;
  std::int64_t value = 0;
  for (std::size_t digits = 0; digits < 10 && i < line.size() && isDigit(line[i]); ++digits, ++i)
    value = value * 10 + (line[i] - '0');
  if (value > UINT16_MAX)
    fit = NumberFit::TooLarge;
  else if (value > INT16_MAX)
    fit = NumberFit::NegativeForm;
  if (value > INT32_MAX) return 0;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
}

std::string_view firstWordView(std::string_view line) {
  line = cut(line, LINE_CAPACITY);
  std::size_t i = 0;
  while (i < line.size() && !isWordChar(line[i])) ++i;
  std::size_t begin = i;
  while (i < line.size() && isWordChar(line[i])) ++i;
  return cut(line.substr(begin, i - begin), WORD_CAPACITY);
}

std::string firstWord(std::string_view line) { return std::string(firstWordView(line)); }

std::string_view afterFirstWord(std::string_view line) {
  line = cut(line, LINE_CAPACITY);
  std::string_view word = firstWordView(line);
  if (word.empty()) return {};
  return line.substr(line.find(word) + word.size());
}

// A line without a word gives one blank, as a word at its end does.
std::string restOfLine(std::string_view line) {
  std::string_view rest = afterFirstWord(line);
  // Built in one string: token lines and sentences take their words off here.
  std::string result;
  result.reserve(rest.size() + 1);
  result.append(rest);
  if (result.size() < LINE_CAPACITY) result += ' ';
  return result;
}

std::string secondWord(std::string_view line) { return firstWord(restOfLine(line)); }

void skipSeparators(std::string_view line, std::size_t& position, std::size_t end) {
  if (end > line.size()) end = line.size();
  while (position < end && (line[position] < '0' || line[position] > 'z')) ++position;
}

std::string padLine(std::string_view line) {
  std::string result(cut(line, LINE_CAPACITY));
  result.append(80, ' ');
  result.resize(79);
  return result;
}

// Trimmed and upper-cased, the first four characters give END_ only when
// they are E, N, D and _ in either case; no string is made for the test.
bool isEndLine(std::string_view line) {
  constexpr std::string_view END = "END_";
  if (line.size() < END.size()) return false;
  for (std::size_t i = 0; i < END.size(); ++i) {
    char c = line[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != END[i]) return false;
  }
  return true;
}

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace zorq
