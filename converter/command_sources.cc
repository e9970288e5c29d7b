/*
 * Walks the file's bytes once, line by line, and keeps the latest COMMAND line at hand, so that
 * each redirect line below it can add a copy of the same entry.
 */
#include "converter/command_sources.h"

#include <string_view>

#include "common/text_utilities.h"

namespace zorq {

namespace {

// The word must be in upper case, as only the line is folded; a blank or the line's end must
// follow it.
bool beginsWithWord(std::string_view line, std::string_view word) {
  return line.size() >= word.size() && toUpper(line.substr(0, word.size())) == word &&
         (line.size() == word.size() || line[word.size()] == ' ');
}

bool isRedirectLine(std::string_view line) {
  while (beginsWithWord(line, "NOT")) line.remove_prefix(4);
  return beginsWithWord(line, "REDIRECTTO");
}

}  // namespace

std::vector<CommandSource> commandSourcesInFile(std::span<const std::uint8_t> file,
                                                const std::string& shownName, int count) {
  std::vector<CommandSource> sources;
  std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
  // Its file name stays empty until a COMMAND line is met, so a redirect line above the first one
  // adds nothing.
  CommandSource header;
  int number = 0;
  while (!text.empty() && static_cast<int>(sources.size()) < count) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (beginsWithWord(line, "COMMAND")) {
      header = {shownName, number, std::string(line)};
      sources.push_back(header);
    } else if (isRedirectLine(line) && !header.file.empty()) {
      sources.push_back(header);
    }
  }
  return sources;
}

}  // namespace zorq
