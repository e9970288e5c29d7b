// Both programs in a folder that others use too: runs of one game at once,
// names planted where a run puts its hidden files, directories and FIFOs
// under the game's names, kept permissions, what a killed run left, and a
// standard output that cannot be written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/run_lock.h"
#include "fuzz/sample_games.h"
#include "testing/folder_snapshot.h"
#include "tests/example_files.h"
#include "tests/run_program.h"

namespace zorq::testing {
namespace {

namespace fs = std::filesystem;

void putAll(const TemporaryFolder& folder, const FolderEntries& files) {
  for (const auto& [name, content] : files) folder.write(name, content);
}

FolderEntries lanternSources() {
  return {{"LANTERN.DAT", exampleFile("LANTERN.DAT")},
          {"LANTERN.MSG", exampleFile("LANTERN.MSG")},
          {"LANTERN.CMD", exampleFile("LANTERN.CMD")}};
}

FolderEntries normalGameFiles() {
  fuzzing::GameFiles files = fuzzing::normalGame("GAME", fuzzing::SMALL_GAME);
  return {files.begin(), files.end()};
}

const std::vector<std::string> LANTERN_FINALS = {"LANTERN.BAT", "LANTERN.D$$", "LANTERN.DA1",
                                                 "LANTERN.DA2", "LANTERN.DA3", "LANTERN.DA4",
                                                 "LANTERN.DA5"};
const std::vector<std::string> GAME_SOURCES = {"GAME.DAB", "GAME.MSB", "GAME.CMB"};

// A folder with a game's files and what one whole run of a program over
// them left there.
struct FinishedRun {
  FinishedRun(const std::string& program, const std::string& game, const FolderEntries& files) {
    putAll(folder, files);
    RunResult run = runProgram(program, {game}, folder.path());
    EXPECT_EQ(run.status, 0) << run.output;
    after = snapshot(folder.path());
  }
  TemporaryFolder folder;
  FolderEntries after;
};

// A folder with the example game's sources and a whole build of them.
struct BuiltLantern : FinishedRun {
  BuiltLantern() : FinishedRun(QUORLEXB_PATH, "LANTERN", lanternSources()) {}
};

// A folder with a normal-edition game and a whole conversion of it.
struct ConvertedGame : FinishedRun {
  ConvertedGame() : FinishedRun(KALDROV_PATH, "GAME", normalGameFiles()) {}
};

// Runs the programs at once on the same game and folder.
std::vector<RunResult> runTogether(const std::vector<std::string>& programs,
                                   const std::string& game, const fs::path& folder) {
  std::vector<RunResult> results(programs.size());
  std::vector<std::thread> runs;
  for (std::size_t i = 0; i < programs.size(); ++i)
    runs.emplace_back([&, i] { results[i] = runProgram(programs[i], {game}, folder); });
  for (std::thread& run : runs) run.join();
  return results;
}

// Two to four runs at once, round after round, fresh and over a build: each
// ends with 0 and leaves the whole build and nothing else.
TEST(SharedFolder, RunsOfOneGameAtOnceEachBuildTheWholeGame) {
  struct Case {
    std::string program;
    std::string game;
    FolderEntries start;
    std::vector<std::string> outputs;
  };
  BuiltLantern lantern;
  ConvertedGame game;
  for (const Case& c : {Case{QUORLEXB_PATH, "LANTERN", lanternSources(), LANTERN_FINALS},
                        Case{KALDROV_PATH, "GAME", normalGameFiles(), GAME_SOURCES}}) {
    const FolderEntries& whole = c.game == "LANTERN" ? lantern.after : game.after;
    TemporaryFolder folder;
    putAll(folder, c.start);
    for (int round = 0; round < 24; ++round) {
      int count = 2 + round % 3;
      SCOPED_TRACE(c.game + " round " + std::to_string(round) + " of " + std::to_string(count));
      if (round % 2 == 0)
        for (const std::string& name : c.outputs) fs::remove(folder.path() / name);
      std::vector<std::string> programs(count, c.program);
      for (const RunResult& run : runTogether(programs, c.game, folder.path()))
        ASSERT_EQ(run.status, 0) << run.output << run.errors;
      ASSERT_EQ(difference(snapshot(folder.path()), whole), "");
    }
  }
}

// An earlier version of the example game: a room, a noun and a creature
// more, so every final file of its build differs.
FolderEntries earlierLanternSources() {
  FolderEntries sources = lanternSources();
  sources["LANTERN.DAT"] =
      "ROOM 299\r\nA room that was later removed\r\nEND_ROOM\r\n"
      "NOUN 499\r\nPEBBLE\r\n\r\na pebble\r\nLOCATION 299\r\nEND_NOUN\r\n"
      "CREATURE 699\r\nCRAB\r\n\r\na crab\r\nLOCATION 299\r\nEND_CREATURE\r\n" +
      sources["LANTERN.DAT"];
  return sources;
}

// The folder after compiling and converting the sources.
FolderEntries builtAndConverted(const FolderEntries& sources) {
  TemporaryFolder folder;
  putAll(folder, sources);
  EXPECT_EQ(runProgram(QUORLEXB_PATH, {"LANTERN"}, folder.path()).status, 0);
  EXPECT_EQ(runProgram(KALDROV_PATH, {"LANTERN"}, folder.path()).status, 0);
  return snapshot(folder.path());
}

// Conversions next to compiles of the same game, its sources changing from
// round to round: a conversion never reads a build in the middle of its
// publishing, so the converted sources are those of one whole build.
TEST(SharedFolder, ConversionsBesideCompilesReadOnlyWholeBuilds) {
  const std::vector<FolderEntries> versions = {lanternSources(), earlierLanternSources()};
  std::vector<FolderEntries> results;
  for (const FolderEntries& sources : versions) results.push_back(builtAndConverted(sources));
  ASSERT_NE(results[0]["LANTERN.DAB"], results[1]["LANTERN.DAB"]);
  const std::vector<std::string> conversion = {"LANTERN.DAB", "LANTERN.MSB", "LANTERN.CMB"};
  TemporaryFolder folder;
  putAll(folder, results[1]);
  for (int round = 0; round < 16; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int version = round % 2;
    putAll(folder, versions[version]);
    std::vector<std::string> programs = {QUORLEXB_PATH, KALDROV_PATH, QUORLEXB_PATH};
    if (round % 4 >= 2) programs.push_back(KALDROV_PATH);
    for (const RunResult& run : runTogether(programs, "LANTERN", folder.path()))
      ASSERT_EQ(run.status, 0) << run.output << run.errors;
    FolderEntries after = snapshot(folder.path());
    // The converted sources are those of the earlier build or of this one.
    FolderEntries expected = results[version];
    FolderEntries other = results[1 - version];
    bool ofOther = after["LANTERN.DAB"] == other["LANTERN.DAB"];
    if (ofOther)
      for (const std::string& name : conversion) expected[name] = other[name];
    ASSERT_EQ(difference(after, expected), "") << (ofOther ? "earlier" : "this") << " build's";
  }
}

// The names of the hidden files a run of process `pid` once used.
std::vector<std::string> pidNames(const std::string& final, pid_t pid) {
  std::string stem = "." + final + "." + std::to_string(pid);
  return {stem + ".tmp", stem + ".old"};
}

pid_t lastPid() {
  std::ifstream in("/proc/sys/kernel/ns_last_pid");
  pid_t pid = 0;
  in >> pid;
  return pid > 0 ? pid : getpid();
}

// Symlinks to a file outside the folder, and FIFOs, at the hidden names the
// next runs would have used when those were made of the process number: no
// run writes through them, hangs on them, or publishes a symlink.
TEST(SharedFolder, NamesPlantedWhereRunsKeepHiddenFilesAreNeverUsed) {
  struct Case {
    std::string program;
    std::string game;
    FolderEntries start;
    std::vector<std::string> outputs;
  };
  for (const Case& c : {Case{QUORLEXB_PATH, "LANTERN", lanternSources(), LANTERN_FINALS},
                        Case{KALDROV_PATH, "GAME", normalGameFiles(), GAME_SOURCES}}) {
    SCOPED_TRACE(c.game);
    TemporaryFolder folder;
    TemporaryFolder outside;
    fs::path target = outside.write("TARGET", "not the game's");
    putAll(folder, c.start);
    pid_t next = lastPid() + 1;
    for (pid_t pid = next; pid < next + 200; ++pid)
      for (const std::string& output : c.outputs) {
        std::vector<std::string> names = pidNames(output, pid);
        fs::create_symlink(target, folder.path() / names[0]);
        ASSERT_EQ(mkfifo((folder.path() / names[1]).c_str(), 0644), 0);
      }
    FolderEntries planted = snapshot(folder.path());
    RunResult run = runProgram(c.program, {c.game}, folder.path());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(outside.read("TARGET"), "not the game's");
    FolderEntries after = snapshot(folder.path());
    for (const std::string& output : c.outputs) {
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.path() / output))) << output;
      after.erase(output);
    }
    EXPECT_EQ(difference(after, planted), "");
  }
}

enum class Kind { directory, fifo };

void plant(const fs::path& path, Kind kind) {
  if (kind == Kind::directory) {
    fs::create_directory(path);
    std::ofstream(path / "inside") << "kept";
  } else {
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
  }
}

struct OddName {
  const char* name;
  Kind kind;
  const char* line;  // the last screen line; "" for a whole run
};

std::ostream& operator<<(std::ostream& out, const OddName& odd) {
  return out << odd.name << (odd.kind == Kind::directory ? " directory" : " FIFO");
}

class OddCompilerNames : public ::testing::TestWithParam<OddName> {};

// A directory or FIFO under a final name stops the run before anything is
// published; under an input name it is "Cannot read". Either is left as it
// was, beside the earlier build. A FIFO named like the batch file only means
// there is one.
TEST_P(OddCompilerNames, StopTheRunAndAreLeftAsTheyWere) {
  const OddName& odd = GetParam();
  BuiltLantern lantern;
  fs::remove(lantern.folder.path() / odd.name);
  plant(lantern.folder.path() / odd.name, odd.kind);
  FolderEntries before = snapshot(lantern.folder.path());
  RunResult run = runProgram(QUORLEXB_PATH, {"LANTERN"}, lantern.folder.path());
  if (std::string(odd.line).empty()) {
    EXPECT_EQ(run.status, 0) << run.output;
    FolderEntries expected = lantern.after;
    expected[odd.name] = before[odd.name];
    EXPECT_EQ(difference(snapshot(lantern.folder.path()), expected), "");
    return;
  }
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_TRUE(run.output.ends_with(std::string(odd.line) + "\n")) << run.output;
  EXPECT_EQ(difference(snapshot(lantern.folder.path()), before), "");
}

INSTANTIATE_TEST_SUITE_P(
    AtEachKindOfName, OddCompilerNames,
    ::testing::Values(OddName{"LANTERN.DA1", Kind::directory, "Cannot write LANTERN.DA1"},
                      OddName{"LANTERN.DA4", Kind::fifo, "Cannot write LANTERN.DA4"},
                      OddName{"LANTERN.D$$", Kind::directory, "Cannot write LANTERN.D$$"},
                      OddName{"LANTERN.MSG", Kind::directory, "Cannot read LANTERN.MSG"},
                      OddName{"LANTERN.CMD", Kind::directory, "Cannot read LANTERN.CMD"},
                      OddName{"LANTERN.CMD", Kind::fifo, "Cannot read LANTERN.CMD"},
                      OddName{"LANTERN.DAT", Kind::fifo, "Cannot read LANTERN.DAT"},
                      OddName{"LANTERN.BAT", Kind::fifo, ""}));

// A data source that is no regular file stops a first run before it writes
// anything: no batch file, no banner.
TEST(OddCompilerNames, ADataSourceThatIsNoFileStopsBeforeTheBatchFile) {
  for (Kind kind : {Kind::directory, Kind::fifo}) {
    SCOPED_TRACE(kind == Kind::directory ? "directory" : "FIFO");
    TemporaryFolder folder;
    FolderEntries sources = lanternSources();
    sources.erase("LANTERN.DAT");
    putAll(folder, sources);
    plant(folder.path() / "LANTERN.DAT", kind);
    FolderEntries before = snapshot(folder.path());
    RunResult run = runProgram(QUORLEXB_PATH, {"LANTERN"}, folder.path());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, "Cannot read LANTERN.DAT\n");
    EXPECT_EQ(run.errors,
              "quorlexb: error: Cannot read LANTERN.DAT\nquorlexb: 1 error, 0 warnings\n");
    EXPECT_EQ(difference(snapshot(folder.path()), before), "");
  }
}

class OddConverterNames : public ::testing::TestWithParam<OddName> {};

// The converter checks every name it will write before it writes the first.
TEST_P(OddConverterNames, StopTheRunBeforeAnyFileIsWritten) {
  const OddName& odd = GetParam();
  TemporaryFolder folder;
  putAll(folder, normalGameFiles());
  fs::remove(folder.path() / odd.name);
  plant(folder.path() / odd.name, odd.kind);
  FolderEntries before = snapshot(folder.path());
  RunResult run = runProgram(KALDROV_PATH, {"GAME"}, folder.path());
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_TRUE(run.output.ends_with(std::string(odd.line) + "\n")) << run.output;
  EXPECT_EQ(difference(snapshot(folder.path()), before), "");
}

INSTANTIATE_TEST_SUITE_P(
    AtEachKindOfName, OddConverterNames,
    ::testing::Values(OddName{"GAME.DAB", Kind::directory, "Cannot write GAME.DAB"},
                      OddName{"GAME.CMB", Kind::fifo, "Cannot write GAME.CMB"},
                      OddName{"GAME.DA3", Kind::directory, "Cannot read GAME.DA3"},
                      OddName{"GAME.D$$", Kind::fifo, "Cannot read GAME.D$$"},
                      OddName{"GAME.TTL", Kind::fifo, "Cannot read GAME.TTL"}));

mode_t modeOf(const fs::path& path) {
  struct stat status;
  EXPECT_EQ(stat(path.c_str(), &status), 0);
  return status.st_mode & 0777;
}

TEST(SharedFolder, ReplacedFilesKeepTheirPermissionBits) {
  BuiltLantern lantern;
  ConvertedGame game;
  std::map<fs::path, mode_t> modes = {{lantern.folder.path() / "LANTERN.DA1", 0400},
                                      {lantern.folder.path() / "LANTERN.D$$", 0600},
                                      {lantern.folder.path() / "LANTERN.DA5", 0664},
                                      {game.folder.path() / "GAME.DAB", 0600},
                                      {game.folder.path() / "GAME.CMB", 0444}};
  for (const auto& [path, mode] : modes) fs::permissions(path, fs::perms(mode));
  EXPECT_EQ(runProgram(QUORLEXB_PATH, {"LANTERN"}, lantern.folder.path()).status, 0);
  EXPECT_EQ(runProgram(KALDROV_PATH, {"GAME"}, game.folder.path()).status, 0);
  for (const auto& [path, mode] : modes) EXPECT_EQ(modeOf(path), mode) << path;
  EXPECT_EQ(difference(snapshot(lantern.folder.path()), lantern.after), "");
  EXPECT_EQ(difference(snapshot(game.folder.path()), game.after), "");
}

// As a run killed during its last renames (on a file system without hard
// links) or while writing leaves them: a final file at its .old name, stale
// .old and .tmp files. The next run puts the final back before it reads it
// and removes the rest of this game's leftovers, and only those.
TEST(SharedFolder, ARunRecoversWhatAKilledRunLeft) {
  TemporaryFolder folder;
  FolderEntries game = normalGameFiles();
  game["GAME.DAT"] = "the sources the game was built from\r\n";
  putAll(folder, game);
  fs::rename(folder.path() / "GAME.DA2", folder.path() / ".GAME.DA2.k1LLed.old");
  folder.write(".GAME.DA1.xYz789.old", game["GAME.DA1"]);
  folder.write(".GAME.DAB.Q1w2E3.tmp", "half a source");
  folder.write(".OTHER.DA1.abc123.tmp", "another game's");
  RunResult run = runProgram(KALDROV_PATH, {"GAME"}, folder.path());
  EXPECT_EQ(run.status, 0) << run.output;
  ConvertedGame whole;
  FolderEntries expected = whole.after;
  expected["GAME.DAT"] = game["GAME.DAT"];
  expected[".OTHER.DA1.abc123.tmp"] = "another game's";
  EXPECT_EQ(difference(snapshot(folder.path()), expected), "");
}

// Standard output to a full disk, or closed: one line on standard error,
// status 2, and the run stops before its final files.
TEST(SharedFolder, AScreenThatCannotBeWrittenEndsTheRunWithTwo) {
  struct Case {
    std::string redirection;
    std::string reason;
  };
  for (const Case& c : {Case{">/dev/full", "No space left on device"},
                        Case{">&-", "Bad file descriptor"}}) {
    SCOPED_TRACE(c.redirection);
    TemporaryFolder folder;
    putAll(folder, lanternSources());
    RunResult run = runProgram(
        "/bin/sh", {"-c", "exec \"$0\" LANTERN " + c.redirection, QUORLEXB_PATH}, folder.path());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, "Cannot write standard output: " + c.reason + "\n");
    EXPECT_FALSE(folder.exists("LANTERN.DA1"));
  }
}

// While another run holds the game, a run on a terminal says so once and
// waits, having written nothing; off a terminal it waits without a word.
TEST(SharedFolder, ASecondRunWaitsForTheFirst) {
  TemporaryFolder folder;
  putAll(folder, lanternSources());
  FolderEntries before = snapshot(folder.path());
  const std::string notice = "Waiting for another run of LANTERN in this folder to end";
  {
    RunLock held = lockFile((folder.path() / "LANTERN.DAT").string(), [] {});
    ASSERT_TRUE(held.held());
    RunResult waiting =
        runProgramOnTerminal(QUORLEXB_PATH, {"/N", "LANTERN"}, folder.path(), {}, notice, SIGTERM);
    EXPECT_EQ(waiting.status, 128 + SIGTERM);
    EXPECT_EQ(waiting.output.find(notice), waiting.output.rfind(notice));
    EXPECT_EQ(difference(snapshot(folder.path()), before), "");
  }
  auto held = std::make_unique<RunLock>(lockFile((folder.path() / "LANTERN.DAT").string(), [] {}));
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    held.reset();
  });
  RunResult run = runProgram(QUORLEXB_PATH, {"LANTERN"}, folder.path());
  release.join();
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.errors, "");
  BuiltLantern lantern;
  EXPECT_EQ(difference(snapshot(folder.path()), lantern.after), "");
}

// The notice on a colour terminal comes in the terminal's own colours; the
// screen's colours are set again after it, while the run goes on waiting.
TEST(SharedFolder, TheWaitNoticeComesInTheTerminalsColours) {
  TemporaryFolder folder;
  putAll(folder, lanternSources());
  const std::string screenColours = "\x1b[0;93;40m";
  const std::string shown = "\x1b[0mWaiting for another run of LANTERN in this folder to end\r\n" +
                            screenColours;
  RunLock held = lockFile((folder.path() / "LANTERN.DAT").string(), [] {});
  ASSERT_TRUE(held.held());
  RunResult run = runProgramOnTerminal(QUORLEXB_PATH, {"/N", "LANTERN"}, folder.path(), {}, shown,
                                       SIGTERM, {{"TERM", "xterm"}, {"NO_COLOR", ""}});
  EXPECT_EQ(run.status, 128 + SIGTERM);
  EXPECT_TRUE(run.output.starts_with(screenColours + shown)) << run.output;
}

}  // namespace
}  // namespace zorq::testing
