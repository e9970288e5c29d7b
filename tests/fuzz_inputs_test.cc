// Every fuzz input kept in the tree, the seeds and the regressions of earlier
// findings, runs through the whole program without breaking its rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_harness.h"
#include "fuzz/sample_games.h"

namespace zorq::fuzzing {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputsOf(const std::string& target) {
  std::vector<fs::path> inputs;
  for (std::string kind : {"seeds", "regressions"}) {
    fs::path folder = fs::path(FUZZ_DIR) / kind / target;
    if (!fs::exists(folder)) continue;
    for (const auto& entry : fs::directory_iterator(folder)) inputs.push_back(entry.path());
  }
  return inputs;
}

std::string contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(FuzzInputs, CompileWithoutFault) {
  ASSERT_FALSE(inputsOf("compile").empty());
  for (const fs::path& input : inputsOf("compile")) {
    RunOutcome outcome = compileGame(contentOf(input));
    EXPECT_EQ(outcome.fault, "") << input.filename();
  }
  fs::path examples = EXAMPLES_DIR;
  RunOutcome example =
      compileGame(contentOf(examples / "LANTERN.DAT") + std::string(FILE_SEPARATOR) +
                  contentOf(examples / "LANTERN.MSG") + std::string(FILE_SEPARATOR) +
                  contentOf(examples / "LANTERN.CMD"));
  EXPECT_EQ(example.fault, "");
  EXPECT_EQ(example.status, 0) << example.screen;
}

TEST(FuzzInputs, ConvertWithoutFault) {
  for (const fs::path& input : inputsOf("convert")) {
    RunOutcome outcome = convertGame(contentOf(input));
    EXPECT_EQ(outcome.fault, "") << input.filename();
  }
  for (const GameSize& size : {SMALL_GAME, PLAIN_GAME}) {
    RunOutcome outcome = convertGame(conversionInput(normalGame("GAME", size), "GAME"));
    EXPECT_EQ(outcome.fault, "") << size.rooms << " rooms";
  }
}

}  // namespace
}  // namespace zorq::fuzzing
