/*
 * Tests the command-line parsing, the search for the game's files and complete conversion runs
 * against an in-memory file system and a captured console. Table-driven tests build fresh objects
 * for each case, so no output or entered directory carries over from one case to the next. Files
 * must be put in place before the parse or run starts, because the search happens inside it. The
 * checks then compare exit status, console text and the fields set in the conversion.
 */
#include "converter/driver.h"

#include <gtest/gtest.h>

#include <vector>

#include "testing/captured_console.h"
#include "testing/in_memory_file_system.h"
#include "tests/normal_game_fixture.h"

namespace zorq {
namespace {

const std::string USAGE =
    "\nCommand format: VOK filename\n"
    " (where \"filename\" is 1..8 characters; do not specify any file extension.)\n\n";

// Compared with the whole output when only the file search runs, but with just the tail of it in a
// full run, where the title screen comes first.
const std::string NO_FINAL_FILES =
    "\nFinal version data file not present on default drive.\n"
    "You need to compile your adventure, before PELMITing it.\n"
    "(i.e., First do \"QUORLEX TARSELL\")\n\n"
    "PELMIT program terminated.\n";

// Keeps the directories it is asked to enter; refuses them when told to.
class DirectoryFileSystem : public InMemoryFileSystem {
 public:
  // Notes the directory before answering, so a refused one is listed too. The base class is not
  // called, so entering a directory does not change where files are found; tests put them under
  // their bare names.
  bool changeDirectory(std::string_view directory) override {
    entered.emplace_back(directory);
    return accept;
  }
  std::vector<std::string> entered;
  bool accept = true;
};

// The order of the members matters: the screen is built on the console, and the conversion on the
// screen and the files, so each must be declared after what it refers to. A full run receives only
// the console and the files, so the conversion here shows results of parse alone.
struct DriverRun {
  CapturedConsole console;
  Screen screen{console};
  DirectoryFileSystem files;
  Conversion conversion{screen, files};
  int status = -1;

  // An empty data source is enough for the name GAME to be accepted, so a stop in the parsing
  // tests does not come from a missing file.
  DriverRun() { files.put("GAME.DAT", ""); }

  // parseConverterArguments alone; status 0 when it returned.
  void parse(std::vector<const char*> parameters) {
    // The program name takes argv[0]. The array has no null pointer at its end, so the parser must
    // go by the count. The vector is a copy, which leaves the case table unchanged.
    parameters.insert(parameters.begin(), "kaldrov");
    try {
      parseConverterArguments(conversion, static_cast<int>(parameters.size()), parameters.data());
      status = 0;
    } catch (const FatalStop& stop) {
      status = stop.status;
    }
  }
  void run(std::vector<const char*> parameters) {
    parameters.insert(parameters.begin(), "kaldrov");
    // No catch here: a FatalStop that escaped would fail the test, as the run must turn it into
    // its return value.
    status = runConverter(static_cast<int>(parameters.size()), parameters.data(), console, files);
  }
};

TEST(ConverterArguments, UsageTextAndItsExitStatus) {
  struct Case {
    std::vector<const char*> parameters;
    int status;
  };
  // A bare help word counts only in first place: "HELP /B" gives 0, "GAME HELP" stops. "--help"
  // gives 0 in second place too, even after an unknown option. The name of 19 letters is refused,
  // while the next test accepts one of 18.
  for (const Case& c : std::vector<Case>{
           {{}, EXIT_STOPPED},
           {{"?"}, 0},
           {{"help"}, 0},
           {{"Help"}, 0},
           {{" HELP "}, 0},
           {{"--help"}, 0},
           {{"-h"}, 0},
           {{"/?"}, 0},
           {{"GAME", "--help"}, 0},
           {{"HELP", "/B"}, 0},
           {{"/B", "GAME"}, EXIT_STOPPED},
           {{"/L"}, EXIT_STOPPED},
           {{"/b"}, EXIT_STOPPED},
           {{"/N"}, EXIT_STOPPED},
           {{"/N", "/B"}, EXIT_STOPPED},
           {{"/O"}, EXIT_STOPPED},
           {{"/o", "/N"}, EXIT_STOPPED},
           {{"/L", "/B"}, EXIT_STOPPED},
           {{"GAME", "OTHER"}, EXIT_STOPPED},
           {{"GAME", "OTHER", "/L"}, EXIT_STOPPED},
           {{"GAME", "/L", "/B", "X"}, EXIT_STOPPED},
           {{"GAME", "HELP"}, EXIT_STOPPED},
           {{"ABCDEFGHIJKLMNOPQRS"}, EXIT_STOPPED},
           {{"DIR/"}, EXIT_STOPPED},
           {{".."}, EXIT_STOPPED},
           {{"DIR/."}, EXIT_STOPPED},
           // Options the converter does not know.
           {{"/X", "GAME"}, EXIT_STOPPED},
           {{"GAME", "/X"}, EXIT_STOPPED},
           {{"GAME", "-l"}, EXIT_STOPPED},
           {{"--foo"}, EXIT_STOPPED},
           {{"GAME", "/L", "-"}, EXIT_STOPPED},
           {{"-x", "--help"}, 0},
       }) {
    DriverRun run;
    run.parse(c.parameters);
    std::string shown;
    for (const char* p : c.parameters) shown += std::string(p) + " ";
    EXPECT_EQ(run.status, c.status) << shown;
    EXPECT_EQ(run.console.text(), USAGE) << shown;
    // Parameters are judged before any directory is entered: "DIR/" has a directory part but no
    // game name, and nothing is entered.
    EXPECT_TRUE(run.files.entered.empty()) << shown;
  }
}

TEST(ConverterArguments, SwitchesAfterTheGameName) {
  struct Case {
    std::vector<const char*> parameters;
    bool bios;
  };
  // "/N" does not count as a parameter: in "/N GAME /n B" the name is still first and B the switch
  // after it.
  for (const Case& c : std::vector<Case>{
           {{"game"}, false},
           {{"GAME", "/l"}, false},
           {{"GAME", "L"}, false},
           {{"GAME", "/b"}, true},
           {{"GAME", "B"}, true},
           {{"GAME", "/L", "/B"}, true},
           {{"GAME", "b", "l"}, true},
           {{"/N", "GAME", "/n", "B"}, true},
           {{"ABCDEFGHIJKLMNOPQR"}, false},
       }) {
    DriverRun run;
    run.files.put("ABCDEFGHIJKLMNOPQR.DAT", "");
    run.parse(c.parameters);
    EXPECT_EQ(run.status, 0) << c.parameters[0];
    EXPECT_EQ(run.console.text(), "");
    EXPECT_EQ(run.conversion.biosOutput, c.bios) << c.parameters[0];
  }
}

// "/O" is taken out wherever it stands; the other parameters keep their rules.
TEST(ConverterArguments, OriginalFormSwitchAnywhere) {
  struct Case {
    std::vector<const char*> parameters;
    bool original;
    bool bios;
  };
  // With "/O" removed, "/O GAME /L /B" has three parameters left, within the limit that "GAME /L
  // /B X" exceeds.
  for (const Case& c : std::vector<Case>{
           {{"GAME"}, false, false},
           {{"/O", "GAME"}, true, false},
           {{"GAME", "/o"}, true, false},
           {{"GAME", "/B", " /O "}, true, true},
           {{"GAME", "/O", "B"}, true, true},
           {{"/O", "GAME", "/L", "/B"}, true, true},
       }) {
    DriverRun run;
    run.parse(c.parameters);
    EXPECT_EQ(run.status, 0) << c.parameters[0];
    EXPECT_EQ(run.conversion.originalForm, c.original) << c.parameters.size();
    EXPECT_EQ(run.conversion.biosOutput, c.bios) << c.parameters.size();
  }
}

TEST(ConverterArguments, VersionLine) {
  DriverRun run;
  run.run({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.console.text(), std::string("kaldrov ") + ZORQ_VERSION + "\n");
}

TEST(LocateGameFiles, EntersTheDirectoryPartAndKeepsTheName) {
  struct Case {
    const char* parameter;
    const char* directory;
    const char* name;
  };
  // The directory part is entered as typed, the game name upper-cased.
  for (Case c : {Case{"c:\\games\\tarsell", "c:\\games", "TARSELL"},
                 Case{"\\TARSELL", "\\", "TARSELL"}, Case{"A:TARSELL", "A:", "TARSELL"},
                 Case{" games/Old/tarsell ", "games/Old", "TARSELL"},
                 Case{"a-very-long-directory-name/TARSELL", "a-very-long-directory-name",
                      "TARSELL"}}) {
    DriverRun run;
    run.files.put("TARSELL.DAT", "");
    run.parse({c.parameter});
    EXPECT_EQ(run.status, 0) << c.parameter;
    // Exactly one directory is entered per parameter. The separator before the name is dropped,
    // except that a root stays "\" and a drive keeps its colon. The directory of 26 letters and
    // hyphens shows that the length limit applies to the name alone.
    EXPECT_EQ(run.files.entered, std::vector<std::string>{c.directory}) << c.parameter;
    EXPECT_EQ(run.conversion.gameName, c.name);
  }
}

TEST(LocateGameFiles, DirectoryThatCannotBeEntered) {
  DriverRun run;
  run.files.accept = false;
  run.run({"c:\\Games\\TARSELL"});
  EXPECT_EQ(run.status, EXIT_STOPPED);
  EXPECT_EQ(run.console.text(), "Cannot find directory: c:\\Games\n");
}

TEST(LocateGameFiles, FinalFilesAreTestedInOrderThenTheDataSource) {
  struct Case {
    std::vector<const char*> files;
    bool stops;
    bool finalFilesFound;
  };
  // The flag needs all three final files. With G.DA2 missing, G.DAT prevents the stop but the flag
  // stays false; without G.DAT the same gap stops the run.
  for (const Case& c : std::vector<Case>{
           {{"G.D$$", "G.DA1", "G.DA2"}, false, true},
           {{"g.d$$", "g.da1", "g.da2"}, false, true},
           {{"G.D$$", "G.DA1", "G.DA2", "G.DAT"}, false, true},
           {{"G.D$$", "G.DA1", "G.DAT"}, false, false},
           {{"G.DAT"}, false, false},
           {{"G.DA1", "G.DA2"}, true, false},
           {{"G.D$$", "G.DA2"}, true, false},
           {{}, true, false},
       }) {
    CapturedConsole console;
    Screen screen(console);
    InMemoryFileSystem files;
    for (const char* name : c.files) files.put(name, "");
    Conversion conversion(screen, files);
    int status = 0;
    try {
      locateGameFiles(conversion, "G");
    } catch (const FatalStop& stop) {
      status = stop.status;
    }
    EXPECT_EQ(status, c.stops ? EXIT_STOPPED : 0) << c.files.size();
    EXPECT_EQ(console.text(), c.stops ? NO_FINAL_FILES : "") << c.files.size();
    EXPECT_EQ(conversion.finalFilesFound, c.finalFilesFound) << c.files.size();
  }
}

TEST(ConverterRun, DataSourceWithoutFinalFilesStopsAfterTheTitleScreen) {
  DriverRun run;
  run.files.put("GAME.TTL", "MY GAME\n");
  run.run({"GAME"});
  EXPECT_EQ(run.status, EXIT_STOPPED);
  const std::string& text = run.console.text();
  // Without this guard a shorter text would make the unsigned subtraction below wrap, and substr
  // would throw instead of reporting a failed check.
  ASSERT_GE(text.size(), NO_FINAL_FILES.size());
  EXPECT_EQ(text.substr(text.size() - NO_FINAL_FILES.size()), NO_FINAL_FILES);
  EXPECT_NE(text.find("MY GAME"), std::string::npos);
  EXPECT_EQ(text.find("Reading"), std::string::npos);
}

TEST(ConverterRun, WholeJobEndsWithStatusZero) {
  GameData game(NORMAL_EDITION);
  game.maxRoom = 2;
  game.room(2).name = "Hall";
  DriverRun run;
  for (const auto& [name, content] : testing::finalFiles(game, "GAME", {}))
    run.files.put(name, content);
  run.run({"GAME"});
  EXPECT_EQ(run.status, 0) << run.console.text();
  EXPECT_TRUE(run.files.get("GAME.DAB").has_value());
  EXPECT_FALSE(run.files.get("GAME.MSB").has_value());
  EXPECT_FALSE(run.files.get("GAME.CMB").has_value());
}

}  // namespace
}  // namespace zorq
