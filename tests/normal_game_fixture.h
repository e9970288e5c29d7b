// Builds the final files of a small game, in either edition, from a GameData
// filled in a test and the description lines of its string file.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/file_system.h"
#include "common/game_data.h"
#include "common/line_reader.h"
#include "common/record_files.h"
#include "common/screen.h"
#include "common/string_file.h"
#include "common/text_utilities.h"
#include "testing/captured_console.h"
#include "testing/da1_lines.h"
#include "testing/in_memory_file_system.h"
#include "testing/string_file_images.h"

namespace zorq::testing {

// The records of a string file: the plain header, scrambled description
// lines as they are added, and the plain closing record.
class StringFileBuilder {
 public:
  // Stores the lines as a description would be stored and returns its pointer.
  DescrPtr add(const std::vector<std::string>& lines) {
    DescrPtr p{static_cast<std::int16_t>(lines_.size() + 1),
               static_cast<std::int16_t>(lines.size())};
    for (const auto& line : lines) lines_.push_back(scrambleLine(padLine(line)));
    return p;
  }
  std::string bytes() const {
    std::string out = stringRecord(STRING_FILE_HEADER);
    for (const auto& line : lines_) out += stringRecord(line);
    return out + stringRecord(END_OF_FILE_MARK);
  }

 private:
  std::vector<std::string> lines_;
};

// Every final file of the game by name: .D$$, .DA1, .DA2, .DA3, and .DA4 and
// .DA5 when the game has creatures or meta-commands.
inline std::map<std::string, std::string> finalFiles(const GameData& game,
                                                     const std::string& gameName,
                                                     const StringFileBuilder& strings) {
  InMemoryFileSystem files;
  CapturedConsole console;
  Screen screen(console);
  writeFinalGameFiles(game, files, screen, gameName);
  std::map<std::string, std::string> result(files.files().begin(), files.files().end());
  result[gameName + ".D$$"] = strings.bytes();
  return result;
}

// The lines of a text file whose lines end with CR LF.
inline std::vector<std::string> textLines(const std::string& text) { return crlfLines(text); }

}  // namespace zorq::testing
