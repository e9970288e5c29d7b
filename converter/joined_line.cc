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

}  // namespace

Decimal::Decimal(long value)
    : size_(static_cast<std::size_t>(
          std::to_chars(digits_.data(), digits_.data() + digits_.size(), value).ptr -
          digits_.data())) {}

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
    if (!piece.empty()) std::memcpy(at, piece.data(), piece.size());
    at += piece.size();
  }
}

void writeJoined(Screen& screen, std::initializer_list<std::string_view> pieces) {
  writeAsOne(pieces, "\n", [&](std::string_view line) { screen.write(line); });
}

}  // namespace zorq
