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
constexpr std::uint64_t HIGH_BITS = ONES * 0x80;

std::uint64_t eightAt(std::string_view text, std::size_t at) {
  std::uint64_t eight;
  std::memcpy(&eight, text.data() + at, 8);
  return eight;
}

std::size_t firstMarked(std::uint64_t marks) {
  return static_cast<std::size_t>(std::countr_zero(marks)) / 8;
}

// A high bit in every one of the eight bytes that lies in low .. high (both
// from 1 to 126): each byte is tested without carries into its neighbours
// (its low seven bits plus at most 0x7F stay below 0x100), and bytes from
// 128 up are left out.
std::uint64_t bytesBetween(std::uint64_t bytes, char low, char high) {
  constexpr std::uint64_t LOW_SEVEN = ONES * 0x7F;
  std::uint64_t seven = bytes & LOW_SEVEN;
  std::uint64_t atLeastLow = seven + ONES * static_cast<std::uint64_t>(0x80 - low);
  std::uint64_t aboveHigh = seven + ONES * static_cast<std::uint64_t>(0x80 - high - 1);
  return atLeastLow & ~aboveHigh & ~bytes & HIGH_BITS;
}

// The eight bytes with a..z upper-cased and every other byte kept.
std::uint64_t upperCased(std::uint64_t bytes) {
  return bytes ^ (bytesBetween(bytes, 'a', 'z') >> 2);
}

void upperCaseEight(const char* from, char* to) {
  std::uint64_t eight;
  std::memcpy(&eight, from, 8);
  eight = upperCased(eight);
  std::memcpy(to, &eight, 8);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The position of the first digit in the line, or its size. Every line is
// searched for its number, so the bytes are tested eight at a time, the last
// eight overlapping the ones before when the size is no multiple of eight.
std::size_t firstDigit(std::string_view line) {
  if constexpr (std::endian::native == std::endian::little) {
    if (line.size() >= 8) {
      std::size_t at = 0;
      for (; at + 8 <= line.size(); at += 8)
        if (std::uint64_t digits = bytesBetween(eightAt(line, at), '0', '9'); digits != 0)
          return at + firstMarked(digits);
      if (at == line.size()) return at;
      // The bytes of the last eight before "at" are tested already.
      std::size_t last = line.size() - 8;
      std::uint64_t fromAt = ~std::uint64_t{0} << (8 * (at - last));
      std::uint64_t digits = bytesBetween(eightAt(line, last), '0', '9') & fromAt;
      return digits != 0 ? last + firstMarked(digits) : line.size();
    }
  }
  std::size_t at = 0;
  while (at < line.size() && !isDigit(line[at])) ++at;
  return at;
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
  // At most ten digits are read.
  for (std::size_t end = std::min(line.size(), i + 10); i < end && isDigit(line[i]); ++i)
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
  // The word is the first text of its letters in the line: nothing before it
  // is a word character.
  return line.substr(static_cast<std::size_t>(word.data() - line.data()) + word.size());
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

// Every line of the sources is searched for the stop text, and most lines
// hold its first letter somewhere but not the rest: each place is tested by
// its first character before the rest is compared.
bool contains(std::string_view text, std::string_view part) {
  if (part.empty()) return true;
  for (std::size_t at = 0; at + part.size() <= text.size(); ++at)
    if (text[at] == part.front() && text.substr(at, part.size()) == part) return true;
  return false;
}

}  // namespace zorq
