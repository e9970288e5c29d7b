#include "converter/joined_line.h"

#include <charconv>
#include <cstring>
#include <string>

namespace zorq {

namespace {

// Hands the pieces and then `end` to `write` as one text. A text of the usual
// length is joined on the stack: lines are written by the thousand and a
// string for each cost an allocation.
template <typename Write>
void writeAsOne(std::initializer_list<std::string_view> pieces, std::string_view end,
                Write write) {
  std::array<char, 256> buffer;
  std::size_t size = 0;
  auto add = [&](std::string_view piece) {
    if (piece.size() > buffer.size() - size) return false;
    if (!piece.empty()) std::memcpy(buffer.data() + size, piece.data(), piece.size());
    size += piece.size();
    return true;
  };
  bool fits = true;
  for (std::string_view piece : pieces) fits = fits && add(piece);
  if (fits && add(end)) {
    write(std::string_view(buffer.data(), size));
    return;
  }
  std::string text;
  for (std::string_view piece : pieces) text.append(piece);
  write(std::string_view(text.append(end)));
}

// Copies a piece into the line. Pieces are mostly a few bytes long: up to 16
// go in two overlapping moves inline, which costs less than a call of memcpy.
void copyPiece(std::uint8_t* to, std::string_view piece) {
  std::size_t n = piece.size();
  const char* from = piece.data();
  if (n > 16) {
    std::memcpy(to, from, n);
  } else if (n >= 8) {
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else if (n > 0) {
    to[0] = static_cast<std::uint8_t>(from[0]);
    to[n / 2] = static_cast<std::uint8_t>(from[n / 2]);
    to[n - 1] = static_cast<std::uint8_t>(from[n - 1]);
  }
}

}  // namespace

// The digits of 0 to 99, two by two.
constexpr std::array<char, 200> DIGIT_PAIRS = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Most numbers written are below 10000 and not negative: their digits are
// taken two by two from a table, without the general conversion.
Decimal::Decimal(long value) {
  if (value < 0 || value >= 10000) {
    size_ = static_cast<std::size_t>(
        std::to_chars(digits_.data(), digits_.data() + digits_.size(), value).ptr -
        digits_.data());
    return;
  }
  auto v = static_cast<unsigned>(value);
  const char* high = &DIGIT_PAIRS[2 * (v / 100)];
  const char* low = &DIGIT_PAIRS[2 * (v % 100)];
  if (v < 10) {
    size_ = 1;
    digits_[0] = low[1];
  } else if (v < 100) {
    size_ = 2;
    std::memcpy(digits_.data(), low, 2);
  } else if (v < 1000) {
    size_ = 3;
    digits_[0] = high[1];
    std::memcpy(digits_.data() + 1, low, 2);
  } else {
    size_ = 4;
    std::memcpy(digits_.data(), high, 2);
    std::memcpy(digits_.data() + 2, low, 2);
  }
}

// A line of the usual length is joined straight in the file's block.
void writeJoined(OutputWriter& out, std::initializer_list<std::string_view> pieces) {
  std::size_t size = 0;
  for (std::string_view piece : pieces) size += piece.size();
  std::uint8_t* at = size <= OutputFile::SHORT_LINE ? out.lineRoom(size) : nullptr;
  if (at == nullptr) {
    writeAsOne(pieces, "", [&](std::string_view line) { out.writeLine(line); });
    return;
  }
  for (std::string_view piece : pieces) {
    copyPiece(at, piece);
    at += piece.size();
  }
}

void writeJoined(Screen& screen, std::initializer_list<std::string_view> pieces) {
  writeAsOne(pieces, "\n", [&](std::string_view line) { screen.write(line); });
}

}  // namespace zorq
