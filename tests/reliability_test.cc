// What a run leaves in the game's folder when the disk fails one of its
// output operations, or when the run is interrupted: never a temporary file,
// never an earlier build changed in part.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/file_system.h"
#include "compiler/driver.h"
#include "converter/driver.h"
#include "fuzz/sample_games.h"
#include "testing/captured_console.h"
#include "testing/faulty_file_system.h"
#include "testing/folder_snapshot.h"
#include "tests/example_files.h"
#include "tests/run_program.h"

namespace zorq::testing {
namespace {

namespace fs = std::filesystem;

void restore(const fs::path& folder, const FolderEntries& files) {
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
  for (const auto& [name, content] : files)
    std::ofstream(folder / name, std::ios::binary) << content;
}

// The example game's sources, as far as it has them.
FolderEntries exampleSources() {
  FolderEntries sources;
  for (std::string extension : {".DAT", ".MSG", ".CMD"})
    if (fs::exists(fs::path(EXAMPLES_DIR) / ("LANTERN" + extension)))
      sources["LANTERN" + extension] = exampleFile("LANTERN" + extension);
  return sources;
}

// An earlier version of the example game: a room, a noun and a creature
// more, no messages and no meta-commands, so every final file of its build
// differs or is missing.
FolderEntries earlierSources() {
  return {{"LANTERN.DAT",
           "ROOM 299\r\nA room that was later removed\r\nEND_ROOM\r\n"
           "NOUN 499\r\nPEBBLE\r\n\r\na pebble\r\nLOCATION 299\r\nEND_NOUN\r\n"
           "CREATURE 699\r\nCRAB\r\n\r\na crab\r\nLOCATION 299\r\nEND_CREATURE\r\n" +
               exampleFile("LANTERN.DAT")}};
}

// One run of a program over the game in the folder, in this process, whose
// output operation number failAt fails (none when 0).
struct Outcome {
  int status = 0;
  std::string screen;
  long operations = 0;     // output operations counted
  bool failed = false;     // the chosen operation came and failed
  std::string failedName;  // the output it belonged to
};

using Program = int (*)(int, const char* const*, Console&, FileSystem&);

Outcome runIn(Program program, const std::string& game, const fs::path& folder, long failAt) {
  RealFileSystem real;
  EXPECT_TRUE(real.changeDirectory(folder.string()));
  FaultyFileSystem faulty(real, failAt);
  CapturedConsole console;
  const char* argv[] = {"program", game.c_str()};
  Outcome outcome;
  outcome.status = program(2, argv, console, faulty);
  outcome.screen = console.text();
  outcome.operations = faulty.operations();
  outcome.failed = faulty.failed();
  outcome.failedName = faulty.failedName();
  return outcome;
}

Outcome compileIn(const fs::path& folder, long failAt = 0) {
  return runIn(runCompiler, "LANTERN", folder, failAt);
}

Outcome convertIn(const fs::path& folder, long failAt = 0) {
  return runIn(runConverter, "GAME", folder, failAt);
}

// The output operations of a clean compile of the folder as it is.
long outputOperations(const fs::path& folder) {
  FolderEntries before = snapshot(folder);
  Outcome clean = compileIn(folder);
  EXPECT_LE(clean.status, 1) << clean.screen;
  restore(folder, before);
  return clean.operations;
}

class CompileFaults : public ::testing::Test {
 protected:
  // The folder holds a build of the earlier version and the current sources.
  void SetUp() override {
    restore(folder.path(), earlierSources());
    Outcome earlier = compileIn(folder.path());
    ASSERT_LE(earlier.status, 1) << earlier.screen;
    for (const auto& [name, content] : exampleSources())
      std::ofstream(folder.path() / name, std::ios::binary) << content;
    before = snapshot(folder.path());
    TemporaryFolder current;
    restore(current.path(), exampleSources());
    ASSERT_LE(compileIn(current.path()).status, 1);
    FolderEntries build = snapshot(current.path());
    for (std::string extension : {".D$$", ".DA1", ".DA2", ".DA3", ".DA4", ".DA5"}) {
      auto earlier = before.find("LANTERN" + extension);
      ASSERT_EQ(build.count("LANTERN" + extension), 1u) << extension;
      if (earlier != before.end()) {
        ASSERT_NE(earlier->second, build["LANTERN" + extension]) << extension;
      }
    }
  }

  TemporaryFolder folder;
  FolderEntries before;
};

TEST_F(CompileFaults, EveryFailedOutputStepStopsTheRunAndLeavesTheEarlierBuild) {
  long operations = outputOperations(folder.path());
  ASSERT_GT(operations, 10);
  for (long n = 1; n <= operations; ++n) {
    Outcome outcome = compileIn(folder.path(), n);
    ASSERT_TRUE(outcome.failed) << n;
    ASSERT_EQ(outcome.status, 2) << "operation " << n << "\n" << outcome.screen;
    ASSERT_TRUE(outcome.screen.ends_with("Cannot write " + outcome.failedName + "\n"))
        << "operation " << n << "\n"
        << outcome.screen;
    ASSERT_EQ(difference(snapshot(folder.path()), before), "")
        << "operation " << n << " on " << outcome.failedName;
  }
}

TEST_F(CompileFaults, AFreshFolderGetsNoFinalFileButTheBatchFile) {
  FolderEntries sources = exampleSources();
  restore(folder.path(), sources);
  long operations = outputOperations(folder.path());
  for (long n = 1; n <= operations; ++n) {
    Outcome outcome = compileIn(folder.path(), n);
    ASSERT_TRUE(outcome.failed) << n;
    ASSERT_EQ(outcome.status, 2) << "operation " << n << "\n" << outcome.screen;
    ASSERT_TRUE(outcome.screen.ends_with("Cannot write " + outcome.failedName + "\n"))
        << outcome.screen;
    // The batch file comes first: it is there, whole, unless it failed.
    FolderEntries expected = sources;
    if (outcome.failedName != "LANTERN.BAT") expected["LANTERN.BAT"] = "VOKB LANTERN\r\n";
    ASSERT_EQ(difference(snapshot(folder.path()), expected), "")
        << "operation " << n << " on " << outcome.failedName;
    restore(folder.path(), sources);
  }
}

// An interrupted run, stopped at one of its pauses.
struct Interruption {
  std::vector<std::string> pausesBefore;  // answered with RETURN
  std::string pause;
  int signal;
  int status;
};

void PrintTo(const Interruption& interruption, std::ostream* out) {
  *out << "signal " << interruption.signal << " at \"" << interruption.pause << "\"";
}

class InterruptedCompile : public CompileFaults,
                           public ::testing::WithParamInterface<Interruption> {};

TEST_P(InterruptedCompile, RemovesItsTemporaryFilesAndEndsWithTheSignalStatus) {
  const Interruption& interruption = GetParam();
  RunResult result =
      runProgramOnTerminal(QUORLEXB_PATH, {"LANTERN"}, folder.path(), interruption.pausesBefore,
                           interruption.pause, interruption.signal);
  EXPECT_NE(result.output.find(interruption.pause), std::string::npos) << result.output;
  EXPECT_EQ(result.status, interruption.status) << result.output;
  EXPECT_EQ(difference(snapshot(folder.path()), before), "");
}

INSTANTIATE_TEST_SUITE_P(
    AtEachPause, InterruptedCompile,
    ::testing::Values(Interruption{{}, "-- Hit <RETURN> to continue --", SIGINT, 130},
                      Interruption{{"-- Hit <RETURN> to continue --"},
                                   "Hit RETURN when ready to proceed",
                                   SIGTERM,
                                   143}));

// The files of a normal-edition game, beside the sources that a conversion
// of an earlier version of it left.
class ConvertFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    restore(folder.path(), asFolder(fuzzing::normalGame("GAME", {4, 3, 1, 3, 5, 1, 0})));
    Outcome first = convertIn(folder.path());
    ASSERT_EQ(first.status, 0) << first.screen;
    earlier = outputsOf(snapshot(folder.path()));
    game = asFolder(fuzzing::normalGame("GAME", fuzzing::SMALL_GAME));
    restore(folder.path(), game);
    Outcome converted = convertIn(folder.path());
    ASSERT_EQ(converted.status, 0) << converted.screen;
    operations = converted.operations;
    current = outputsOf(snapshot(folder.path()));
    ASSERT_EQ(current.size(), OUTPUTS.size());
    ASSERT_EQ(earlier.size(), OUTPUTS.size());
    for (const auto& name : OUTPUTS) ASSERT_NE(earlier[name], current[name]) << name;
    FolderEntries start = game;
    start.insert(earlier.begin(), earlier.end());
    restore(folder.path(), start);
  }

  static FolderEntries asFolder(const fuzzing::GameFiles& files) {
    return {files.begin(), files.end()};
  }
  static FolderEntries outputsOf(const FolderEntries& files) {
    FolderEntries outputs;
    for (const auto& name : OUTPUTS)
      if (files.count(name) != 0) outputs[name] = files.at(name);
    return outputs;
  }

  // In the order they are written.
  static inline const std::vector<std::string> OUTPUTS = {"GAME.DAB", "GAME.MSB", "GAME.CMB"};

  TemporaryFolder folder;
  FolderEntries game;     // the normal-edition files
  FolderEntries earlier;  // the earlier conversion's sources
  FolderEntries current;  // the sources of a whole conversion of the game
  long operations = 0;
};

TEST_F(ConvertFaults, EveryFailedOutputStepKeepsTheCompletedFilesAndNoPart) {
  ASSERT_GT(operations, 10);
  for (long n = 1; n <= operations; ++n) {
    Outcome outcome = convertIn(folder.path(), n);
    ASSERT_TRUE(outcome.failed) << n;
    ASSERT_EQ(outcome.status, 2) << "operation " << n << "\n" << outcome.screen;
    ASSERT_TRUE(outcome.screen.ends_with("Cannot write " + outcome.failedName + "\n"))
        << "operation " << n << "\n"
        << outcome.screen;
    // The files before the one that failed are the new ones; it and those
    // after it are as the earlier conversion left them.
    FolderEntries expected = game;
    bool reached = false;
    for (const auto& name : OUTPUTS) {
      reached = reached || name == outcome.failedName;
      expected[name] = reached ? earlier[name] : current[name];
    }
    ASSERT_EQ(difference(snapshot(folder.path()), expected), "")
        << "operation " << n << " on " << outcome.failedName;
    FolderEntries start = game;
    start.insert(earlier.begin(), earlier.end());
    restore(folder.path(), start);
  }
}

TEST_F(ConvertFaults, InterruptedAtTheTitlePauseLeavesTheEarlierSources) {
  FolderEntries before = snapshot(folder.path());
  for (auto [signal, status] : {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}}) {
    RunResult result = runProgramOnTerminal(KALDROV_PATH, {"GAME"}, folder.path(), {},
                                            "-- Hit <RETURN> to continue --", signal);
    EXPECT_EQ(result.status, status) << result.output;
    EXPECT_EQ(difference(snapshot(folder.path()), before), "");
  }
}

}  // namespace
}  // namespace zorq::testing
