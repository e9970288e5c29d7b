#include "common/string_file.h"

#include <algorithm>
#include <cstring>

namespace zorq {

namespace {

constexpr std::size_t DESCRIPTION_LINE_LENGTH = 79;

// The character at position i (from 0) moved by i + 1 in the direction given.
char shifted(char c, std::size_t i, int direction) {
  if (c == ' ') return c;
  int code = static_cast<unsigned char>(c);
  return static_cast<char>((code + direction * static_cast<int>(i + 1)) & 0xFF);
}

std::string shift(std::string_view line, int direction) {
  std::string result(line);
  for (std::size_t i = 0; i < result.size(); ++i) result[i] = shifted(result[i], i, direction);
  return result;
}

// The amount each of a record's 80 characters moves by.
constexpr std::array<std::uint8_t, STRING_RECORD_SIZE - 1> SHIFTS = [] {
  std::array<std::uint8_t, STRING_RECORD_SIZE - 1> shifts{};
  for (std::size_t i = 0; i < shifts.size(); ++i) shifts[i] = static_cast<std::uint8_t>(i + 1);
  return shifts;
}();

// The shift, or 0 for a blank, chosen by a mask so that no branch is needed.
std::uint8_t shiftOf(std::uint8_t c, std::size_t i) {
  auto notBlank = static_cast<std::uint8_t>(-static_cast<int>(c != ' '));
  return static_cast<std::uint8_t>(SHIFTS[i] & notBlank);
}

// Copies n bytes (at most 79) in blocks of a fixed size, the last overlapping
// the one before: cheaper than a call to copy a length known only now.
void copyKept(std::uint8_t* to, const char* from, std::size_t n) {
  if (n >= 16) {
    for (std::size_t i = 0; i + 16 <= n; i += 16) std::memcpy(to + i, from + i, 16);
    std::memcpy(to + n - 16, from + n - 16, 16);
  } else if (n >= 8) {
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else {
    for (std::size_t i = 0; i < n; ++i) to[i] = static_cast<std::uint8_t>(from[i]);
  }
}

}  // namespace

std::string scrambleLine(std::string_view line) { return shift(line, 1); }
std::string unscrambleLine(std::string_view line) { return shift(line, -1); }

// Built in place: every description line of a game passes through here.
// The shift runs in byte arithmetic over all 80 characters of the record, a
// length the compiler handles in blocks, and the last one is then set back
// to 0.
void formDescriptionRecord(std::string_view line, std::span<std::uint8_t, STRING_RECORD_SIZE> image) {
  std::array<std::uint8_t, STRING_RECORD_SIZE - 1> padded;
  padded.fill(' ');
  std::size_t kept = std::min(line.size(), DESCRIPTION_LINE_LENGTH);
  copyKept(padded.data(), line.data(), kept);
  image[0] = static_cast<std::uint8_t>(DESCRIPTION_LINE_LENGTH);
  // Five blocks of sixteen, laid out one after the other without a loop.
  static_assert(padded.size() % 16 == 0);
#pragma GCC unroll 5
  for (std::size_t block = 0; block < padded.size(); block += 16)
    for (std::size_t i = block; i < block + 16; ++i)
      image[i + 1] = static_cast<std::uint8_t>(padded[i] + shiftOf(padded[i], i));
  image[DESCRIPTION_LINE_LENGTH + 1] = 0;
}

StringRecord descriptionRecord(std::string_view line) {
  StringRecord image;
  formDescriptionRecord(line, image);
  return image;
}

// The same block-wise shift backwards; every description line a conversion
// writes passes through here.
std::string_view unscrambledText(std::span<const std::uint8_t, STRING_RECORD_SIZE> image,
                                 RecordText& text) {
  // Shifted in a block of its own, which the compiler knows the image
  // does not overlap, then handed over whole.
  std::array<std::uint8_t, STRING_RECORD_SIZE - 1> bytes;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::uint8_t c = image[i + 1];
    bytes[i] = static_cast<std::uint8_t>(c - shiftOf(c, i));
  }
  std::memcpy(text.data(), bytes.data(), text.size());
  return std::string_view(text.data(), std::min<std::size_t>(image[0], text.size()));
}

}  // namespace zorq
