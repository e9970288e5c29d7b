// The start the converter's text tests share: a conversion of the game
// TARSELL over files in memory, with its string file put in on demand.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/screen.h"
#include "converter/conversion.h"
#include "testing/captured_console.h"
#include "testing/in_memory_file_system.h"

namespace zorq::testing {

class ConversionTest : public ::testing::Test {
 protected:
  void useStringFile(const std::string& content) {
    files.put("TARSELL.D$$", content);
    conversion.stringFile = files.openForReading("TARSELL.D$$");
  }

  InMemoryFileSystem files;
  CapturedConsole console;
  Screen screen{console};
  Conversion conversion = [this] {
    Conversion c(screen, files);
    c.gameName = "TARSELL";
    return c;
  }();
  NormalGame& game = conversion.game;
};

}  // namespace zorq::testing
