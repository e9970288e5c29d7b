/*
 * Checks which records each writer puts out and in what order, by comparing the written file with
 * images encoded directly from the same game. The tests fill in a few records, set the highest
 * number or count, and read the result back from an in-memory file system.
 */
#include "common/record_files.h"

#include <gtest/gtest.h>

#include "common/console.h"
#include "common/file_system.h"
#include "common/screen.h"
#include "testing/captured_console.h"
#include "testing/in_memory_file_system.h"

namespace zorq {
namespace {

class RecordFilesTest : public ::testing::Test {
 protected:
  // Runs one writer and returns the file's bytes. The same file name serves every kind of record,
  // so a second call in a test replaces the first result.
  template <typename Write>
  std::string written(Write write) {
    OutputWriter out(files, screen, "GAME.DA2");
    write(*game, out);
    out.commit();
    return *files.get("GAME.DA2");
  }
  template <std::size_t N>
  static std::string text(const std::array<std::uint8_t, N>& image) {
    return std::string(image.begin(), image.end());
  }

  // Held by pointer so that a test can swap in a game of another edition before calling written().
  std::unique_ptr<GameData> game = std::make_unique<GameData>(BIG_EDITION);
  InMemoryFileSystem files;
  CapturedConsole console;
  Screen screen{console};
};

TEST_F(RecordFilesTest, RoomsRunFromTwoToTheHighestWithDefaultsBetween) {
  game->maxRoom = 10;
  game->room(2).name = "First";
  game->room(10).name = "Tenth";
  std::string image = written(writeRoomRecords);
  // Rooms 2 to 10 are nine records; room r starts at (r - 2) * 174.
  ASSERT_EQ(image.size(), 9 * 174u);
  EXPECT_EQ(image.substr(0, 174), text(encodeRoom(game->room(2))));
  for (int r = 3; r <= 9; ++r)
    EXPECT_EQ(image.substr((r - 2) * 174, 174), text(encodeRoom(RoomRecord{}))) << r;
  EXPECT_EQ(image.substr(8 * 174), text(encodeRoom(game->room(10))));
}

TEST_F(RecordFilesTest, AKindWithoutDefinitionsWritesNoRecords) {
  EXPECT_EQ(written(writeRoomRecords), "");
  EXPECT_EQ(written(writeNounRecords), "");
  EXPECT_EQ(written(writeCreatureRecords), "");
  EXPECT_EQ(written(writeCommandRecords), "");
}

TEST_F(RecordFilesTest, NounsAndCreaturesStartAtTheFirstNumberOfTheirRange) {
  game->maxNoun = 301;
  game->noun(300).name = "LAMP";
  game->noun(301).name = "BOX";
  game->maxCreature = 500;
  game->creature(500).name = "TROLL";
  EXPECT_EQ(written(writeNounRecords),
            text(encodeNoun(game->noun(300))) + text(encodeNoun(game->noun(301))));
  EXPECT_EQ(written(writeCreatureRecords), text(encodeCreature(game->creature(500))));
}

TEST_F(RecordFilesTest, CommandsRunFromOneToTheCount) {
  game->commandCount = 2;
  game->command(1).verb = "GET";
  game->command(2).verb = "DROP";
  // Lies beyond commandCount, so it must not reach the file.
  game->command(3).verb = "UNUSED";
  EXPECT_EQ(written(writeCommandRecords),
            text(encodeCommand(game->command(1))) + text(encodeCommand(game->command(2))));
}

TEST_F(RecordFilesTest, NormalEditionNounsStartAt200) {
  game = std::make_unique<GameData>(NORMAL_EDITION);
  game->maxNoun = 200;
  game->noun(200).name = "KEY";
  EXPECT_EQ(written(writeNounRecords), text(encodeNoun(game->noun(200))));
}

}  // namespace
}  // namespace zorq
