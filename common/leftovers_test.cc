/*
 * Checks the hidden names by making and parsing them, and the recovery by running it once on a
 * prepared temporary folder. The folder's whole snapshot is compared afterwards, so an entry
 * wrongly kept, removed or renamed fails the test. Recovery acts only on names that parse, so the
 * names rejected here are also ones it leaves alone.
 */
#include "common/leftovers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "testing/folder_snapshot.h"
#include "testing/temporary_folder.h"

namespace zorq {
namespace {

namespace fs = std::filesystem;

using testing::FolderEntries;
using testing::snapshot;
using testing::TemporaryFolder;

TEST(Leftovers, NamesAreHiddenRandomAndReadBack) {
  std::string one = leftoverName("GAME.DA1", LeftoverKind::temporary);
  std::string two = leftoverName("GAME.DA1", LeftoverKind::temporary);
  // Six characters from 62 give about 57 billion endings, so a chance match is negligible.
  EXPECT_NE(one, two);
  EXPECT_EQ(one.size(), std::string(".GAME.DA1.XXXXXX.tmp").size());
  EXPECT_TRUE(one.starts_with(".GAME.DA1."));
  for (LeftoverKind kind : {LeftoverKind::temporary, LeftoverKind::old}) {
    std::optional<Leftover> back = parseLeftover(leftoverName("game.d$$", kind));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->finalName, "game.d$$");
    EXPECT_EQ(back->kind, kind);
  }
}

TEST(Leftovers, OtherNamesAreNoLeftovers) {
  // The last 11 characters must be a dot, six letters or digits and the suffix; with five or seven
  // letters the dot falls elsewhere. "..abc123.tmp" has 12 characters, one below the minimum,
  // since its final name would be empty.
  for (const char* name :
       {"GAME.DA1", ".GAME.DA1", ".GAME.DA1.abc12.tmp", ".GAME.DA1.abc1234.tmp",
        ".GAME.DA1.abc12-.tmp", ".GAME.DA1.abc123.new", "GAME.DA1.abc123.tmp", "..abc123.tmp",
        ".GAME.DA1_abc123.old", ".abc123.tmp"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(parseLeftover(name).has_value());
  }
}

class RecoverLeftovers : public ::testing::Test {
 protected:
  TemporaryFolder folder_;
};

TEST_F(RecoverLeftovers, PutsBackMissingFinalsAndRemovesTheGamesOtherLeftovers) {
  folder_.write("GAME.DA2", "new two");
  folder_.write(".GAME.DA1.abc123.old", "old one");   // its final is missing: put back
  folder_.write(".game.da3.Q1w2E3.old", "old three");  // the name as it stood, case kept
  folder_.write(".GAME.DA2.xYz789.old", "old two");   // its final is there: removed
  // A .tmp is never put back, even with GAME.DAB missing: its content may be incomplete.
  folder_.write(".GAME.DAB.aaaaaa.tmp", "partial");   // removed
  folder_.write(".OTHER.DA1.abc123.tmp", "another game's");
  folder_.write(".GAMES.DA1.abc123.tmp", "another game's");
  folder_.write(".GAME.DA1.abc1234.tmp", "no name of the pattern");
  // The name fits the pattern, but recovery takes only regular files and symbolic links.
  fs::create_directory(folder_.path() / ".GAME.DA4.dir123.tmp");
  recoverLeftovers(folder_.path(), "game");
  FolderEntries expected = {
      {"GAME.DA1", "old one"},
      {"game.da3", "old three"},
      {"GAME.DA2", "new two"},
      {".OTHER.DA1.abc123.tmp", "another game's"},
      {".GAMES.DA1.abc123.tmp", "another game's"},
      {".GAME.DA1.abc1234.tmp", "no name of the pattern"},
      {".GAME.DA4.dir123.tmp", "<directory of 0>"}};
  EXPECT_EQ(snapshot(folder_.path()), expected);
}

}  // namespace
}  // namespace zorq
