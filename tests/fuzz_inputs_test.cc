// Every fuzz input kept in the tree, the seeds and the regressions of earlier
// findings, runs through the whole program without breaking its rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_harness.h"
#include "fuzz/sample_games.h"
#include "testing/file_text.h"

namespace zorq::fuzzing {
namespace {

namespace fs = std::filesystem;

using testing::fileText;

std::vector<fs::path> inputsOf(const std::string& target) {
  std::vector<fs::path> inputs;
  for (std::string kind : {"seeds", "regressions"}) {
    fs::path folder = fs::path(FUZZ_DIR) / kind / target;
    if (!fs::exists(folder)) continue;
    for (const auto& entry : fs::directory_iterator(folder)) inputs.push_back(entry.path());
  }
  return inputs;
}

TEST(FuzzInputs, CompileWithoutFault) {
  ASSERT_FALSE(inputsOf("compile").empty());
  for (const fs::path& input : inputsOf("compile")) {
    RunOutcome outcome = compileGame(fileText(input));
    EXPECT_EQ(outcome.fault, "") << input.filename();
  }
  fs::path examples = EXAMPLES_DIR;
  RunOutcome example =
      compileGame(fileText(examples / "LANTERN.DAT") + std::string(FILE_SEPARATOR) +
                  fileText(examples / "LANTERN.MSG") + std::string(FILE_SEPARATOR) +
                  fileText(examples / "LANTERN.CMD"));
  EXPECT_EQ(example.fault, "");
  EXPECT_EQ(example.status, 0) << example.screen;
}

TEST(FuzzInputs, ConvertWithoutFault) {
  for (const fs::path& input : inputsOf("convert")) {
    RunOutcome outcome = convertGame(fileText(input));
    EXPECT_EQ(outcome.fault, "") << input.filename();
  }
  for (const GameSize& size : {SMALL_GAME, PLAIN_GAME}) {
    RunOutcome outcome = convertGame(conversionInput(normalGame("GAME", size), "GAME"));
    EXPECT_EQ(outcome.fault, "") << size.rooms << " rooms";
  }
}

// The first finding of the conversion target was the harness's own: a title
// line that reads like the report of a bad game file is shown, not reported.
TEST(FuzzInputs, TitleLineThatReadsLikeABadGameReportIsNoFault) {
  GameFiles game = normalGame("GAME", PLAIN_GAME);
  game["GAME.TTL"] = "COLOR WHITE\r\nBad game file GAME.DA1: too short\r\n";
  RunOutcome outcome = convertGame(conversionInput(game, "GAME"));
  EXPECT_EQ(outcome.status, 0) << outcome.screen;
  EXPECT_NE(outcome.screen.find("Bad game file GAME.DA1: too short\n"), std::string::npos);
  EXPECT_EQ(outcome.fault, "");
}

TEST(FuzzInputs, ABadGameFileStopsTheRunBeforeAnyOutput) {
  GameFiles game = normalGame("GAME", PLAIN_GAME);
  game["GAME.DA1"] = "2\r\n";
  RunOutcome outcome = convertGame(conversionInput(game, "GAME"));
  EXPECT_EQ(outcome.status, 2);
  EXPECT_TRUE(outcome.screen.ends_with("\n") &&
              outcome.screen.find("Bad game file GAME.DA1: ") != std::string::npos)
      << outcome.screen;
  EXPECT_EQ(outcome.fault, "");
}

}  // namespace
}  // namespace zorq::fuzzing
