#include "common/leftovers.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace zorq {
namespace {

namespace fs = std::filesystem;

TEST(Leftovers, NamesAreHiddenRandomAndReadBack) {
  std::string one = leftoverName("GAME.DA1", LeftoverKind::temporary);
  std::string two = leftoverName("GAME.DA1", LeftoverKind::temporary);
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
  RecoverLeftovers() {
    std::string pattern = (fs::temp_directory_path() / "zorq-leftovers-XXXXXX").string();
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  ~RecoverLeftovers() override { fs::remove_all(folder_); }

  void put(const std::string& name, const std::string& content) {
    std::ofstream(folder_ / name, std::ios::binary) << content;
  }
  std::map<std::string, std::string> contents() {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      files[entry.path().filename().string()] = entry.is_directory() ? "<dir>" : text.str();
    }
    return files;
  }

  fs::path folder_;
};

TEST_F(RecoverLeftovers, PutsBackMissingFinalsAndRemovesTheGamesOtherLeftovers) {
  put("GAME.DA2", "new two");
  put(".GAME.DA1.abc123.old", "old one");   // its final is missing: put back
  put(".game.da3.Q1w2E3.old", "old three");  // the name as it stood, case kept
  put(".GAME.DA2.xYz789.old", "old two");   // its final is there: removed
  put(".GAME.DAB.aaaaaa.tmp", "partial");   // removed
  put(".OTHER.DA1.abc123.tmp", "another game's");
  put(".GAMES.DA1.abc123.tmp", "another game's");
  put(".GAME.DA1.abc1234.tmp", "no name of the pattern");
  fs::create_directory(folder_ / ".GAME.DA4.dir123.tmp");
  recoverLeftovers(folder_, "game");
  std::map<std::string, std::string> expected = {
      {"GAME.DA1", "old one"},
      {"game.da3", "old three"},
      {"GAME.DA2", "new two"},
      {".OTHER.DA1.abc123.tmp", "another game's"},
      {".GAMES.DA1.abc123.tmp", "another game's"},
      {".GAME.DA1.abc1234.tmp", "no name of the pattern"},
      {".GAME.DA4.dir123.tmp", "<dir>"}};
  EXPECT_EQ(contents(), expected);
}

}  // namespace
}  // namespace zorq
