#include "common/text_utilities.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
__m128i sixteenAt(const char* from) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
}

// All-ones in every byte that lies in low .. low + count - 1: the byte minus
// low, moved to the bottom of the signed range, is below -128 + count.
__m128i bytesFrom(__m128i bytes, char low, int count) {
  __m128i moved = _mm_add_epi8(bytes, _mm_set1_epi8(static_cast<char>(0x80 - low)));
  return _mm_cmplt_epi8(moved, _mm_set1_epi8(static_cast<char>(-128 + count)));
}

void upperCaseSixteen(const char* from, char* to) {
  __m128i bytes = sixteenAt(from);
  __m128i small = _mm_and_si128(bytesFrom(bytes, 'a', 26), _mm_set1_epi8(0x20));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_sub_epi8(bytes, small));
}

// A bit for every one of the sixteen bytes that isWordChar takes: a..z with
// A..Z (which differ in the 0x20 bit only), the digits, "-" and "_".
unsigned wordCharMarks(__m128i bytes) {
  __m128i letters = bytesFrom(_mm_or_si128(bytes, _mm_set1_epi8(0x20)), 'a', 26);
  __m128i digits = bytesFrom(bytes, '0', 10);
  __m128i signs = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('-')),
                               _mm_cmpeq_epi8(bytes, _mm_set1_epi8('_')));
  return static_cast<unsigned>(
      _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(letters, digits), signs)));
}

// A bit for each of the first n (at most 16) places.
unsigned firstPlaces(std::size_t n) { return n >= 16 ? 0xFFFFu : (1u << n) - 1; }
#endif

bool isDigit(char c) { return c >= '0' && c <= '9'; }

#if defined(__SSE2__)
// The number of the run of 1 to 4 digits at text, read from its four bytes
// at once in little-endian order (the bytes after the run are shifted out): the digits are joined
// in pairs, then the pairs.
std::int16_t shortNumber(const char* text, unsigned run) {
  std::uint32_t four;
  std::memcpy(&four, text, 4);
  // The first digit is the low byte: moved up so that the run ends at the top.
  std::uint64_t digits = static_cast<std::uint32_t>((four - 0x30303030u) << (8 * (4 - run)));
  std::uint64_t pairs = (digits * 10 + (digits >> 8)) & 0x00FF00FF;
  return static_cast<std::int16_t>(((pairs * (1 + (100u << 16))) >> 16) & 0xFFFF);
}
#endif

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
// upper-cased sixteen (or eight) at a time as they are copied; a last part
// shorter than that goes in one that overlaps the one before.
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
#if defined(__SSE2__)
  if (upper.size >= 16) {
    for (std::size_t at = 0; at + 16 <= upper.size; at += 16)
      upperCaseSixteen(from + at, to + at);
    upperCaseSixteen(from + upper.size - 16, to + upper.size - 16);
    return upper;
  }
#endif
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

namespace {

// The number whose digits begin at i (or 0 when i is the line's size).
std::int16_t numberFrom(std::string_view line, std::size_t i, NumberFit& fit) {
  fit = NumberFit::Fits;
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

}  // namespace

std::int16_t numberInText(std::string_view line, NumberFit& fit) {
  line = cut(line, LINE_CAPACITY);
  return numberFrom(line, firstDigit(line), fit);
}

// A held line's 80 bytes can all be read, so its digits are looked for
// sixteen at a time (bytes past its size are left out by their marks).
std::int16_t numberInText(const LineText& line, NumberFit& fit) {
#if defined(__SSE2__)
  for (std::size_t at = 0; at < line.size; at += 16) {
    unsigned digits = static_cast<unsigned>(_mm_movemask_epi8(
                          bytesFrom(sixteenAt(line.text.data() + at), '0', 10))) &
                      firstPlaces(line.size - at);
    if (digits == 0) continue;
    auto skipped = static_cast<unsigned>(std::countr_zero(digits));
    std::size_t first = at + skipped;
    // Most numbers are short: a run of at most four digits that ends among
    // the sixteen fits 16 bits as written, and is read without more tests.
    auto run = static_cast<unsigned>(std::countr_zero(~(digits >> skipped)));
    if (run > 4 || skipped + run >= 16) return numberFrom(line.view(), first, fit);
    fit = NumberFit::Fits;
    if (std::endian::native == std::endian::little && first + 4 <= line.text.size())
      return shortNumber(line.text.data() + first, run);
    int value = 0;
    for (std::size_t k = first; k < first + run; ++k) value = value * 10 + (line.text[k] - '0');
    return static_cast<std::int16_t>(value);
  }
  return numberFrom(line.view(), line.size, fit);
#else
  return numberInText(line.view(), fit);
#endif
}

std::string_view firstWordView(std::string_view line) {
  const std::size_t size = std::min(line.size(), LINE_CAPACITY);
  const char* text = line.data();
  std::size_t begin = 0;
  while (begin < size && !isWordChar(text[begin])) ++begin;
  // The word is cut to WORD_CAPACITY, so its end is looked for no further.
  const std::size_t stop = std::min(size, begin + WORD_CAPACITY);
  std::size_t end = begin;
  while (end < stop && isWordChar(text[end])) ++end;
  return {text + begin, end - begin};
}

// Most first words lie whole in a held line's first sixteen bytes, which can
// all be read (bytes past its size are left out by their marks), so the
// word is found from the marks of those sixteen.
std::string_view firstWordView(const LineText& line) {
#if defined(__SSE2__)
  const char* text = line.text.data();
  if (line.size == 0) return {text, 0};  // most lines between blocks
  unsigned words = wordCharMarks(sixteenAt(text)) & firstPlaces(line.size);
  if (words == 0 && line.size <= 16) return {text + line.size, 0};
  if (words != 0) {
    auto begin = static_cast<std::size_t>(std::countr_zero(words));
    std::size_t end = begin + static_cast<std::size_t>(std::countr_zero(~(words >> begin)));
    // A word that runs to the sixteenth byte may go on after it.
    if (end < 16 || line.size <= 16)
      return {text + begin, std::min(end - begin, WORD_CAPACITY)};
  }
#endif
  return firstWordView(line.view());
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

// Every line is searched for the stop text, so the places of a held line
// where it may begin (an "E" with the "F" of "OF" five after it) are found
// sixteen at a time before the text is compared. The last sixteen places
// are read from where their "F"s still lie in the 80 bytes.
bool holdsStopText(const LineText& line) {
#if defined(__SSE2__)
  constexpr std::size_t F_AT = 5;
  static_assert(STOP_TEXT[0] == 'E' && STOP_TEXT[F_AT] == 'F');
  if (line.size < STOP_TEXT.size()) return false;
  const char* text = line.text.data();
  std::size_t last = line.size - STOP_TEXT.size();  // the last place it may begin
  for (std::size_t at = 0; at <= last; at += 16) {
    std::size_t from = std::min(at, LINE_CAPACITY - 16 - F_AT);
    auto marks = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_and_si128(_mm_cmpeq_epi8(sixteenAt(text + from), _mm_set1_epi8('E')),
                      _mm_cmpeq_epi8(sixteenAt(text + from + F_AT), _mm_set1_epi8('F')))));
    marks &= firstPlaces(last - from + 1);
    for (; marks != 0; marks &= marks - 1) {
      std::size_t place = from + static_cast<std::size_t>(std::countr_zero(marks));
      if (std::memcmp(text + place, STOP_TEXT.data(), STOP_TEXT.size()) == 0) return true;
    }
  }
  return false;
#else
  return contains(line.view(), STOP_TEXT);
#endif
}

// The end line of every block is searched for the stop text: the blank
// after its "END" is looked at first, where an END_ line has none.
bool holdsStopText(std::string_view line) {
  constexpr std::size_t BLANK_AT = 3;
  static_assert(STOP_TEXT[BLANK_AT] == ' ');
  for (std::size_t at = 0; at + STOP_TEXT.size() <= line.size(); ++at)
    if (line[at + BLANK_AT] == ' ' && line.substr(at, STOP_TEXT.size()) == STOP_TEXT) return true;
  return false;
}

// Every line of the sources is searched for the stop text, and most lines
// hold its first letter somewhere but not the rest: each place is tested by
// the first and last character the part would have there before the rest is
// compared.
bool contains(std::string_view text, std::string_view part) {
  if (part.empty()) return true;
  const std::size_t last = part.size() - 1;
  for (std::size_t at = 0; at + part.size() <= text.size(); ++at)
    if (text[at] == part.front() && text[at + last] == part[last] &&
        text.substr(at, part.size()) == part)
      return true;
  return false;
}

}  // namespace zorq
