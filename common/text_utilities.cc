#include "common/text_utilities.h"

#include <algorithm>
#include <array>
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

// The eight bytes with a..z upper-cased and every other byte kept: each byte
// is tested without carries into its neighbours (its low seven bits plus at
// most 0x3F stay below 0x100), and bytes from 128 up are left out.
std::uint64_t upperCased(std::uint64_t bytes) {
  constexpr std::uint64_t ONES = 0x0101010101010101;
  constexpr std::uint64_t LOW_SEVEN = ONES * 0x7F;
  constexpr std::uint64_t HIGH_BITS = ONES * 0x80;
  std::uint64_t low = bytes & LOW_SEVEN;
  std::uint64_t atLeastA = low + ONES * (0x80 - 'a');
  std::uint64_t aboveZ = low + ONES * (0x80 - 'z' - 1);
  std::uint64_t lower = atLeastA & ~aboveZ & ~bytes & HIGH_BITS;
  return bytes ^ (lower >> 2);
}

}  // namespace

// Every line of the sources passes through here, so its letters are
// upper-cased eight at a time.
UpperLine trimmedUpper(std::string_view line) {
  line = cut(line, LINE_CAPACITY);
  std::size_t begin = 0;
  while (begin < line.size() && line[begin] == ' ') ++begin;
  std::size_t end = line.size();
  while (end > begin && line[end - 1] == ' ') --end;
  UpperLine upper;
  upper.size = end - begin;
  std::memset(upper.text.data() + upper.size / 8 * 8, 0, 8);
  if (upper.size > 0) std::memcpy(upper.text.data(), line.data() + begin, upper.size);
  for (std::size_t at = 0; at < upper.size; at += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, upper.text.data() + at, 8);
    eight = upperCased(eight);
    std::memcpy(upper.text.data() + at, &eight, 8);
  }
  return upper;
}

std::string trimUpper(std::string_view line) { return std::string(trimmedUpper(line).view()); }

std::int16_t numberInText(std::string_view line) {
  NumberFit fit = NumberFit::Fits;
  return numberInText(line, fit);
}

std::int16_t numberInText(std::string_view line, NumberFit& fit) {
  fit = NumberFit::Fits;
  line = cut(line, LINE_CAPACITY);
  std::size_t i = 0;
  while (i < line.size() && !(line[i] >= '0' && line[i] <= '9')) ++i;
  if (i == line.size()) return 0;
  std::int64_t value = 0;
  for (std::size_t digits = 0; digits < 10 && i < line.size() && line[i] >= '0' && line[i] <= '9';
       ++digits, ++i)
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
