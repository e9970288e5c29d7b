// A test fixture that runs the data source reader over a .DAT text held in
// memory, with a fresh string file, and shows what it left behind.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/string_file.h"
#include "compiler/compilation.h"
#include "compiler/data_reader.h"
#include "compiler/description_store.h"
#include "testing/captured_console.h"
#include "testing/in_memory_file_system.h"

namespace zorq {

class DataFileTest : public ::testing::Test {
 protected:
  DataFileTest() { restart(); }

  // A fresh screen and compilation with a new string file.
  void restart() {
    console = std::make_unique<CapturedConsole>();
    screen = std::make_unique<Screen>(*console);
    c = std::make_unique<Compilation>(*screen, files);
    c->names.gameName = "GAME";
    c->names.dataSource = "GAME.DAT";
    c->names.stringFile = "GAME.D$$";
    createStringFile(*c);
  }

  // Reads text as the game's .DAT file; a run that stops early gives the
  // status of its stop.
  std::optional<int> read(const std::string& text) {
    files.put("GAME.DAT", text);
    try {
      readDataFile(*c);
    } catch (const FatalStop& stop) {
      return stop.status;
    }
    return std::nullopt;
  }

  // Reads text that must stop the run, as a fatal error does.
  void readUntilStopped(const std::string& text) {
    EXPECT_EQ(read(text).value_or(-1), EXIT_STOPPED) << text;
  }

  // Reads text that must be read to its end without a stop.
  void readAll(const std::string& text) {
    std::optional<int> stop = read(text);
    ASSERT_FALSE(stop.has_value()) << "stopped with " << *stop << "\n" << shown();
  }

  const std::string& shown() const { return console->text(); }
  int diagnostics() const { return screen->diagnosticCount(); }
  GameDatabase& game() { return c->game; }

  // The records of the string file, published now, as stored.
  std::vector<std::string> stringRecords() {
    c->stringFile->commit();
    std::string bytes = files.get("GAME.D$$").value_or("");
    std::vector<std::string> records;
    for (std::size_t at = 0; at + STRING_RECORD_SIZE <= bytes.size(); at += STRING_RECORD_SIZE) {
      auto image = reinterpret_cast<const std::uint8_t*>(bytes.data() + at);
      records.push_back(
          Str80::readImage(std::span<const std::uint8_t, STRING_RECORD_SIZE>(image, 81)).str());
    }
    return records;
  }

  InMemoryFileSystem files;
  std::unique_ptr<CapturedConsole> console;
  std::unique_ptr<Screen> screen;
  std::unique_ptr<Compilation> c;
};

// The report line of a reference check: two blanks, the line, the marker.
inline std::string reportLine(const std::string& line, const std::string& explanation) {
  return "  " + line + " <-- " + explanation + "\n";
}

inline constexpr const char* FATAL_LINE =
    "This is a FATAL error!!!  Fix it, then QUORLEX again.\n";

}  // namespace zorq
