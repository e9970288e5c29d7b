#include "converter/source_forms.h"

#include "common/fixed_string.h"
#include "common/text_utilities.h"

namespace zorq {

namespace {

constexpr std::size_t POSITION_CAPACITY = 22;
// The compiler stores every description line padded to this length.
constexpr std::size_t DESCRIPTION_LINE_LENGTH = 79;

// What the line reader keeps of a written line.
std::string_view asRead(std::string_view line) { return cut(line, LINE_CAPACITY); }

// The stored text without its last blank, which the compiler adds back.
std::string_view withoutAddedBlank(std::string_view stored) {
  if (!stored.empty() && stored.back() == ' ') stored.remove_suffix(1);
  return stored;
}

std::optional<std::string> checked(std::string text, std::string_view stored,
                                   std::string_view readBack) {
  if (!fitsOnALine(text) || readBack != stored) return std::nullopt;
  return text;
}

}  // namespace

std::string wrappedNumber(std::int16_t value) {
  return std::to_string(static_cast<std::uint16_t>(value));
}

// One search per byte value: find_first_of would search the three of them once
// for every byte of the text.
bool fitsOnALine(std::string_view text) {
  return text.find('\n') == std::string_view::npos && text.find('\r') == std::string_view::npos &&
         text.find('\x1a') == std::string_view::npos;
}

// The line ends in the text after the number; the compiler adds a blank
// after the number's line and another after the text.
std::optional<std::string> questionText(std::string_view opening, std::string_view stored) {
  std::string text(withoutAddedBlank(withoutAddedBlank(stored)));
  std::string line = trimUpper(asRead(std::string(opening) + text));
  Str80 readBack(restOfLine(restOfLine(line)));
  return checked(text, stored, readBack.view());
}

std::optional<std::string> verbSynonymText(std::string_view verb, std::string_view stored) {
  constexpr std::string_view ADDED_END = "  * ";
  if (stored.size() < 1 + ADDED_END.size() || !stored.ends_with(ADDED_END) ||
      stored.front() != ' ')
    return std::nullopt;
  std::string text(stored.substr(1, stored.size() - 1 - ADDED_END.size()));
  std::string line = trimUpper(asRead(std::string(verb) + text));
  if (firstWord(line) != verb) return std::nullopt;
  Str80 readBack(" " + restOfLine(line) + " * ");
  return checked(text, stored, readBack.view());
}

std::optional<std::string> roomSynonymText(std::string_view verb, std::string_view stored) {
  if (stored.size() < 3 || stored.front() != ' ') return std::nullopt;
  std::string text(stored.substr(1, stored.size() - 3));
  std::string line = trimUpper(asRead("ROOM_SYNONYMS " + std::string(verb) + text));
  std::string rest = restOfLine(line);
  std::string readVerb = firstWord(rest);
  if (readVerb != verb) return std::nullopt;
  Str80 readBack(" " + rest.substr(rest.find(readVerb) + readVerb.size()) + " ");
  return checked(text, stored, readBack.view());
}

std::optional<std::string> thingSynonymText(std::string_view keyword, std::string_view name,
                                            std::string_view stored) {
  std::string start = " " + std::string(name) + " ";
  if (!stored.starts_with(start)) return std::nullopt;
  std::string_view added = stored.substr(start.size());
  // The line adds a blank, the text after the keyword, a blank and a blank.
  if (added.size() < 3 || added.front() != ' ') return std::nullopt;
  std::string text(added.substr(1));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  std::string line = trimUpper(asRead(std::string(keyword) + text));
  if (firstWord(line) != keyword) return std::nullopt;
  Str80 readBack(start + " " + restOfLine(line) + " ");
  return checked(text, stored, readBack.view());
}

std::optional<std::string> positionText(std::string_view stored) {
  std::string text(withoutAddedBlank(stored));
  std::string line = trimUpper(asRead("POSITION" + text));
  if (firstWord(line) != "POSITION") return std::nullopt;
  std::string readBack(cut(toLower(restOfLine(line)), POSITION_CAPACITY));
  return checked(text, stored, readBack);
}

bool storesBack(std::string_view line) {
  return line.size() == DESCRIPTION_LINE_LENGTH && !isEndLine(line) && fitsOnALine(line);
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
