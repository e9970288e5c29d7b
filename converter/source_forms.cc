#include "converter/source_forms.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "common/text_utilities.h"

namespace zorq {

namespace {

constexpr std::size_t POSITION_CAPACITY = 22;
// The compiler stores every description line padded to this length.
constexpr std::size_t DESCRIPTION_LINE_LENGTH = 79;

// The pieces joined and cut to LINE_CAPACITY characters, on the stack: what
// the line reader keeps of a line written so, and what a field of 80
// characters stores of a text.
class Joined {
 public:
  Joined(std::initializer_list<std::string_view> pieces) {
    for (std::string_view piece : pieces) {
      piece = cut(piece, chars_.size() - size_);
      if (!piece.empty()) std::memcpy(chars_.data() + size_, piece.data(), piece.size());
      size_ += piece.size();
    }
  }
  std::string_view view() const { return {chars_.data(), size_}; }

 private:
  std::array<char, LINE_CAPACITY> chars_;
  std::size_t size_ = 0;
};

// The blank restOfLine adds after the rest of a line that is shorter than
// the line capacity.
std::string_view addedBlank(std::string_view rest) {
  return rest.size() < LINE_CAPACITY ? " " : "";
}

// The stored text without its last blank, which the compiler adds back.
std::string_view withoutAddedBlank(std::string_view stored) {
  if (!stored.empty() && stored.back() == ' ') stored.remove_suffix(1);
  return stored;
}

std::optional<std::string> checked(std::string_view text, std::string_view stored,
                                   std::string_view readBack) {
  if (!fitsOnALine(text) || readBack != stored) return std::nullopt;
  return std::string(text);
}

constexpr std::size_t BLOCK = 16;
// Sixteen bytes compared at once (a vector type of GCC and Clang).
using Bytes = char __attribute__((vector_size(BLOCK)));

// The bytes of the BLOCK at `text` that are a line end or Ctrl-Z, all ones.
Bytes breaksInBlock(const char* text) {
  Bytes bytes;
  std::memcpy(&bytes, text, BLOCK);
  return (bytes == '\n') | (bytes == '\r') | (bytes == '\x1a');
}

using UnsignedBytes = unsigned char __attribute__((vector_size(BLOCK)));

// Whether a byte below `limit` is among the `size` bytes (BLOCK at least) at
// `text`, from the least byte of each place in the blocks.
bool anyBelow(const char* text, std::size_t size, unsigned char limit) {
  UnsignedBytes least;
  std::memcpy(&least, text + size - BLOCK, BLOCK);
  for (std::size_t at = 0; at + BLOCK <= size; at += BLOCK) {
    UnsignedBytes bytes;
    std::memcpy(&bytes, text + at, BLOCK);
    least = bytes < least ? bytes : least;
  }
  UnsignedBytes below = least < limit;
  std::array<std::uint64_t, 2> halves;
  std::memcpy(halves.data(), &below, BLOCK);
  return (halves[0] | halves[1]) != 0;
}

// Whether a line end or Ctrl-Z is among the `size` bytes (BLOCK at least) at
// `text`: they go in blocks, the last one overlapping the one before it, and
// the blocks' findings are gathered and tested once. Text seldom holds a
// control character, so a text without one is told at one cheaper test of
// its least bytes. Inline, so that the blocks of a description line, whose
// length is known, are unrolled.
inline bool breaksInText(const char* text, std::size_t size) {
  if (!anyBelow(text, size, '\x1a' + 1)) return false;
  Bytes found = breaksInBlock(text + size - BLOCK);
  for (std::size_t at = 0; at + BLOCK <= size; at += BLOCK) found |= breaksInBlock(text + at);
  std::array<std::uint64_t, 2> halves;
  std::memcpy(halves.data(), &found, BLOCK);
  return (halves[0] | halves[1]) != 0;
}

}  // namespace

bool fitsOnALine(std::string_view text) {
  if (text.size() < BLOCK) {
    for (char c : text)
      if (!fitsOnALine(c)) return false;
    return true;
  }
  return !breaksInText(text.data(), text.size());
}

// Each form below reads its line back as the compiler does, with the
// pieces of each step as views (restOfLine as the rest and its blank).

// The line ends in the text after the number; the compiler adds a blank
// after the number's line and another after the text.
std::optional<std::string> questionText(std::string_view opening, std::string_view stored) {
  std::string_view text = withoutAddedBlank(withoutAddedBlank(stored));
  std::string line = trimUpper(Joined({opening, text}).view());
  std::string_view afterKeyword = afterFirstWord(line);
  Joined afterOpening({afterKeyword, addedBlank(afterKeyword)});
  std::string_view afterNumber = afterFirstWord(afterOpening.view());
  return checked(text, stored, Joined({afterNumber, addedBlank(afterNumber)}).view());
}

std::optional<std::string> verbSynonymText(std::string_view verb, std::string_view stored) {
  constexpr std::string_view ADDED_END = "  * ";
  if (stored.size() < 1 + ADDED_END.size() || !stored.ends_with(ADDED_END) ||
      stored.front() != ' ')
    return std::nullopt;
  std::string_view text = stored.substr(1, stored.size() - 1 - ADDED_END.size());
  std::string line = trimUpper(Joined({verb, text}).view());
  if (firstWordView(line) != verb) return std::nullopt;
  std::string_view rest = afterFirstWord(line);
  return checked(text, stored, Joined({" ", rest, addedBlank(rest), " * "}).view());
}

std::optional<std::string> roomSynonymText(std::string_view verb, std::string_view stored) {
  if (stored.size() < 3 || stored.front() != ' ') return std::nullopt;
  std::string_view text = stored.substr(1, stored.size() - 3);
  std::string line = trimUpper(Joined({"ROOM_SYNONYMS ", verb, text}).view());
  std::string_view afterKeyword = afterFirstWord(line);
  Joined joinedRest({afterKeyword, addedBlank(afterKeyword)});
  std::string_view rest = joinedRest.view();
  std::string_view readVerb = firstWordView(rest);
  if (readVerb != verb) return std::nullopt;
  std::string_view afterVerb = rest.substr(rest.find(readVerb) + readVerb.size());
  return checked(text, stored, Joined({" ", afterVerb, " "}).view());
}

std::optional<std::string> thingSynonymText(std::string_view keyword, std::string_view name,
                                            std::string_view stored) {
  // The list starts with the name between blanks.
  if (stored.size() < name.size() + 2 || stored.front() != ' ' ||
      stored.substr(1, name.size()) != name || stored[name.size() + 1] != ' ')
    return std::nullopt;
  std::string_view added = stored.substr(name.size() + 2);
  // The line adds a blank, the text after the keyword, a blank and a blank.
  if (added.size() < 3 || added.front() != ' ') return std::nullopt;
  std::string_view text = added.substr(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::string line = trimUpper(Joined({keyword, text}).view());
  if (firstWordView(line) != keyword) return std::nullopt;
  std::string_view rest = afterFirstWord(line);
  return checked(text, stored, Joined({" ", name, "  ", rest, addedBlank(rest), " "}).view());
}

std::optional<std::string> positionText(std::string_view stored) {
  std::string_view text = withoutAddedBlank(stored);
  std::string line = trimUpper(Joined({"POSITION", text}).view());
  if (firstWordView(line) != "POSITION") return std::nullopt;
  std::string_view rest = afterFirstWord(line);
  std::string readBack = toLower(cut(Joined({rest, addedBlank(rest)}).view(), POSITION_CAPACITY));
  return checked(text, stored, readBack);
}

bool storesBack(std::string_view line) {
  return line.size() == DESCRIPTION_LINE_LENGTH && !isEndLine(line) &&
         !breaksInText(line.data(), DESCRIPTION_LINE_LENGTH);
}

std::string withoutLineBreaks(std::string_view text) {
  std::string line(text);
  for (char& c : line)
    if (!fitsOnALine(c)) c = ' ';
  return line;
}

std::string nearestTextLine(std::string_view line) {
  std::string text = withoutLineBreaks(line);
  if (isEndLine(text)) text.insert(text.begin(), ' ');
  return text;
}

// trimUpper(asRead(stored)) == stored, tested in place: the line reader
// keeps it whole, and trimming and upper-casing leave it as it is.
bool readsBackUpper(std::string_view stored) {
  if (!fitsOnALine(stored) || stored.size() > LINE_CAPACITY) return false;
  if (!stored.empty() && (stored.front() == ' ' || stored.back() == ' ')) return false;
  for (char c : stored)
    if (c >= 'a' && c <= 'z') return false;
  return true;
}

}  // namespace zorq
