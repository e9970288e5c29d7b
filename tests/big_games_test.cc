// kaldrov takes games compiled by quorlexb, the BIG edition, as well as
// normal-edition ones: it reads exactly what the compiler stored and keeps
// the numbers as they are.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/record_files.h"
#include "converter/normal_reader.h"
#include "fuzz/sample_games.h"
#include "testing/captured_console.h"
#include "testing/in_memory_file_system.h"
#include "tests/example_files.h"
#include "tests/run_program.h"

namespace zorq::testing {
namespace {

const std::vector<std::string> FINAL_EXTENSIONS = {".DA1", ".DA2", ".DA3", ".DA4", ".DA5"};

// A BIG game at the edges: the highest room, noun and creature numbers, the
// last message, and values the compiler reports but stores (an exit to no
// room, a number that wraps).
const std::map<std::string, std::string> EDGE_GAME = {
    {"GAME.MSG", "MESSAGE 600\nThe last one.\nEND_MESSAGE\n"},
    {"GAME.DAT",
     "STARTING_ROOM 299\n"
     "ROOM 2\nHall\nNORTH 299\nSOUTH 700\nPOINTS 70000\nEND_ROOM\n"
     "ROOM 299\nTop\nSOUTH 2\nEND_ROOM\n"
     "NOUN 499\nKEY\nIRON\nAn iron key.\nLOCATION 299\nEND_NOUN\n"
     "CREATURE 699\nGIANT\nGREAT\nA giant.\nLOCATION 2\nEND_CREATURE\n"
     "CREATURE_DESCR 699\nHuge.\nEND_CREATURE_DESCR\n"},
    {"GAME.CMD",
     "COMMAND GET KEY\nPresent 499\nGetIt 499\nPrintMessage 600\nEND_COMMAND\n"
     "COMMAND LOOK\nSendToRoom 699 299\nEND_COMMAND\n"},
};

// Writes the sources into the folder and compiles them; the run may report
// source diagnostics.
void compile(const TemporaryFolder& folder, const std::map<std::string, std::string>& sources) {
  for (const auto& [name, content] : sources) folder.write(name, content);
  RunResult run = runProgram(QUORLEXB_PATH, {"GAME"}, folder.path());
  ASSERT_TRUE(run.status == 0 || run.status == 1) << run.output;
}

// The sources kaldrov makes of a normal-edition sample game.
std::map<std::string, std::string> convertedSample(const fuzzing::GameSize& size) {
  TemporaryFolder folder;
  for (const auto& [name, content] : fuzzing::normalGame("GAME", size)) folder.write(name, content);
  RunResult run = runProgram(KALDROV_PATH, {"GAME"}, folder.path());
  EXPECT_EQ(run.status, 0) << run.output;
  std::map<std::string, std::string> sources;
  for (auto [from, to] : {std::pair{".DAB", ".DAT"}, {".MSB", ".MSG"}, {".CMB", ".CMD"}})
    if (folder.exists(std::string("GAME") + from))
      sources[std::string("GAME") + to] = folder.read(std::string("GAME") + from);
  return sources;
}

// Reads the compiled game with kaldrov's reader and writes its final files
// again: they must be the compiled ones, byte for byte.
void expectReadAsStored(const TemporaryFolder& folder) {
  InMemoryFileSystem files;
  for (std::string extension : {".DA1", ".DA2", ".DA3", ".DA4", ".DA5", ".D$$"})
    if (folder.exists("GAME" + extension))
      files.put("GAME" + extension, folder.read("GAME" + extension));
  CapturedConsole console;
  Screen screen(console);
  Conversion conversion(screen, files);
  conversion.gameName = "GAME";
  ASSERT_NO_THROW(readNormalGame(conversion)) << console.text();
  EXPECT_EQ(conversion.game.edition, BIG_EDITION);
  InMemoryFileSystem again;
  writeFinalGameFiles(conversion.game, again, screen, "GAME");
  for (const std::string& extension : FINAL_EXTENSIONS) {
    std::string name = "GAME" + extension;
    ASSERT_EQ(again.get(name).has_value(), folder.exists(name)) << name;
    if (folder.exists(name)) {
      EXPECT_TRUE(*again.get(name) == folder.read(name)) << name;
    }
  }
}

TEST(BigGames, KaldrovReadsWhatTheCompilerStored) {
  const std::pair<const char*, std::map<std::string, std::string>> games[] = {
      {"the example", {}},
      {"the edge game", EDGE_GAME},
      {"the small sample, converted", convertedSample(fuzzing::SMALL_GAME)},
      {"the plain sample, converted", convertedSample(fuzzing::PLAIN_GAME)},
      {"the largest sample, converted", convertedSample(fuzzing::LARGEST_GAME)},
  };
  for (const auto& [what, sources] : games) {
    SCOPED_TRACE(what);
    TemporaryFolder folder;
    if (sources.empty()) {
      for (std::string extension : {".DAT", ".MSG", ".CMD"})
        folder.write("GAME" + extension, exampleFile("LANTERN" + extension));
    }
    compile(folder, sources);
    expectReadAsStored(folder);
  }
}

TEST(BigGames, KaldrovWritesTheThreeSourcesWithTheDocumentedScreenAndTheNumbersKept) {
  TemporaryFolder folder;
  compile(folder, EDGE_GAME);
  RunResult run = runProgram(KALDROV_PATH, {"GAME"}, folder.path());
  ASSERT_EQ(run.status, 0) << run.output << run.errors;
  EXPECT_NE(run.output.find("Reading GAME.DA1 file\nReading GAME.DA2 file\nReading GAME.DA3 file\n"
                            "Reading GAME.DA4 file\nReading GAME.DA5 file\nWriting GAME.DAT file\n"
                            "Room 2\n"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("\nCreature 699\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("\nMeta-command 2\n"), std::string::npos) << run.output;
  std::string data = folder.read("GAME.DAB");
  for (const char* line : {"\r\nNOUN 499  ; IRON KEY\r\n", "\r\nCREATURE 699  ; GREAT GIANT\r\n",
                           "\r\nLOCATION 299  ; Top\r\n", "\r\nREM -- MAXIMUM NOUNS 499\r\n"})
    EXPECT_NE(data.find(line), std::string::npos) << line << data;
  EXPECT_NE(folder.read("GAME.MSB").find("MESSAGE 600"), std::string::npos);
  std::string commands = folder.read("GAME.CMB");
  EXPECT_NE(commands.find("\r\nSendToRoom 699 299 ; "), std::string::npos) << commands;
}

}  // namespace
}  // namespace zorq::testing
