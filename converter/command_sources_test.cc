/*
 * Feeds small command files held in strings to the scan and checks which COMMAND line each entry
 * names, and where the scan stops.
 */
#include "converter/command_sources.h"

#include <gtest/gtest.h>

namespace zorq {
namespace {

std::vector<CommandSource> sourcesOf(const std::string& text, int count) {
  std::vector<std::uint8_t> bytes(text.begin(), text.end());
  return commandSourcesInFile(bytes, "GAME.CMB", count);
}

TEST(CommandSources, EachRecordGetsTheCommandLineItBelongsTo) {
  auto sources = sourcesOf(
      "\r\nREM  ----  The GAME Adventure  *.CMD file\r\n\r\n"
      "COMMAND GET LAMP ANY\r\n GetIt 301\r\nEND_COMMAND\r\n\r\n"
      "COMMAND OPEN DOOR ANY\r\nReDirectTo UNLOCK DOOR ANY\r\nNOT ReDirectTo KICK DOOR ANY\r\n"
      "END_COMMAND\r\n",
      4);
  // Ends the test on a wrong size, before the indexing below could run past the end.
  ASSERT_EQ(sources.size(), 4u);
  EXPECT_EQ(sources[0].line, 4);
  EXPECT_EQ(sources[0].header, "COMMAND GET LAMP ANY");
  EXPECT_EQ(sources[0].file, "GAME.CMB");
  for (int k = 1; k < 4; ++k) {
    EXPECT_EQ(sources[k].line, 8) << k;
    EXPECT_EQ(sources[k].header, "COMMAND OPEN DOOR ANY") << k;
  }
}

TEST(CommandSources, StopsAtTheCountAndIgnoresOtherLines) {
  // Neither of the first two lines begins with the whole word COMMAND.
  auto sources = sourcesOf("REM COMMAND in a comment\nCOMMANDS\nCOMMAND A\nCOMMAND B\n", 1);
  ASSERT_EQ(sources.size(), 1u);
  EXPECT_EQ(sources[0].header, "COMMAND A");
  EXPECT_EQ(sources[0].line, 3);
}

}  // namespace
}  // namespace zorq
