#include "common/text_utilities.h"

namespace zorq {

bool isWordChar(char c) {
  return c == '-' || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
         (c >= 'a' && c <= 'z');
}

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

std::string trimUpper(std::string_view line) {
  line = cut(line, LINE_CAPACITY);
  std::size_t begin = 0;
  while (begin < line.size() && line[begin] == ' ') ++begin;
  std::size_t end = line.size();
  while (end > begin && line[end - 1] == ' ') --end;
  return toUpper(line.substr(begin, end - begin));
}

std::int16_t numberInText(std::string_view line) {
  line = cut(line, LINE_CAPACITY);
  std::size_t i = 0;
  while (i < line.size() && !(line[i] >= '0' && line[i] <= '9')) ++i;
  if (i == line.size()) return 0;
  std::int64_t value = 0;
  for (std::size_t digits = 0; digits < 10 && i < line.size() && line[i] >= '0' && line[i] <= '9';
       ++digits, ++i)
    value = value * 10 + (line[i] - '0');
  if (value > INT32_MAX) return 0;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
}

std::string firstWord(std::string_view line) {
  line = cut(line, LINE_CAPACITY);
  std::size_t i = 0;
  while (i < line.size() && !isWordChar(line[i])) ++i;
  std::size_t begin = i;
  while (i < line.size() && isWordChar(line[i])) ++i;
  return std::string(cut(line.substr(begin, i - begin), WORD_CAPACITY));
}

std::string restOfLine(std::string_view line) {
  line = cut(line, LINE_CAPACITY);
  std::string word = firstWord(line);
  if (word.empty()) return " ";
  std::size_t at = line.find(word);
  std::string result(line.substr(at + word.size()));
  result += ' ';
  return std::string(cut(result, LINE_CAPACITY));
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

bool isEndLine(std::string_view line) { return trimUpper(cut(line, 4)) == "END_"; }

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace zorq
