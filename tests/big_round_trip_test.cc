// A game compiled by quorlexb, converted back to source by kaldrov and
// compiled again gives the same final files, byte for byte, the string file
// included: the lossless conversion keeps every number as it was stored and
// writes the texts so that the compiler stores them in the same order.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/example_files.h"
#include "tests/run_program.h"

namespace zorq::testing {
namespace {

using Sources = std::map<std::string, std::string>;

const std::vector<std::string> FINAL_FILES = {"GAME.D$$", "GAME.DA1", "GAME.DA2",
                                              "GAME.DA3", "GAME.DA4", "GAME.DA5"};

Sources example() {
  Sources sources;
  for (std::string extension : {".DAT", ".MSG", ".CMD"})
    sources["GAME" + extension] = exampleFile("LANTERN" + extension);
  return sources;
}

// The bench's BIG game at a percentage of its full size.
Sources benchGame(int percent) {
  TemporaryFolder folder;
  RunResult made = runProgram(MAKE_BIG_GAME_PATH, {folder.path().string(), "GAME",
                                                   std::to_string(percent)},
                              folder.path());
  EXPECT_EQ(made.status, 0) << made.errors;
  Sources sources;
  for (std::string extension : {".DAT", ".MSG", ".CMD"})
    sources["GAME" + extension] = folder.read("GAME" + extension);
  return sources;
}

// A game the compiler reports on but stores: numbers that wrap, an exit to
// no room, a noun held by a creature, a header it cannot read.
const Sources DIAGNOSED_GAME = {
    {"GAME.MSG", "MESSAGE 3\nThird, given first.\nEND_MESSAGE\n"
                 "MESSAGE 1\nFirst.\n  Indented.\nEND_MESSAGE\n"},
    {"GAME.DAT",
     "MAX_LIVES 65533\n"
     "QUESTION 2 what is it?\nANSWER 2 it\n"
     "VERB\nGET TAKE GRAB\nDUMMY_VERB3 LEAP\nEND_VERB\n"
     "INTRODUCTION\nHello.\nEND_INTRODUCTION\n"
     "ROOM_DESCR 3\nThe top, described before the room.\nEND_ROOM_DESCR\n"
     "ROOM 2\nHall\nNORTH 3\nSOUTH 700\nPOINTS 70000\nROOM_SYNONYMS GO WALK RUN\nEND_ROOM\n"
     "ROOM 3\nTop\nSOUTH 2\nEND_ROOM\n"
     "NOUN 300\nLAMP\nBRASS\nA brass lamp.\nLOCATION 2\nWEIGHT 65535\nPOSITION on the floor\n"
     "NOUN_SYNONYMS LANTERN\nEND_NOUN\n"
     "TEXT 300\nWords on the lamp.\nEND_TEXT\n"
     "NOUN 301\nLAMP\nTIN\nA tin lamp.\nLOCATION 500\nEND_NOUN\n"
     "CREATURE 500\nTROLL\nGREEN\nA troll.\nLOCATION 3\nWOMAN\nTIMETHRESH 9\nEND_CREATURE\n"},
    {"GAME.CMD",
     "COMMAND GET TIN LAMP\nPresent 301\nGetIt 301\nPrintMessage 3\nEND_COMMAND\n"
     "COMMAND TROLL, GET IT\nAddToVariable 3 65533\nQUITTHISCMD\nPrintMessage 1\n"
     "REDIRECTTO LEAP\nPrintMessage 3\nEND_COMMAND\n"
     "COMMAND GET BRASS FOO\nPrintMessage 1\nEND_COMMAND\n"
     "COMMAND EVERYBODY, LEAP\nPrintMessage 1\nEND_COMMAND\n"},
};

// Compiles the sources in a folder of their own; they may earn diagnostics.
void compile(const TemporaryFolder& folder, const Sources& sources) {
  for (const auto& [name, content] : sources) folder.write(name, content);
  RunResult run = runProgram(QUORLEXB_PATH, {"GAME"}, folder.path());
  ASSERT_TRUE(run.status == 0 || run.status == 1) << run.output;
}

void expectSameFinalFilesAfterConversion(const Sources& sources) {
  TemporaryFolder original, converted, again;
  compile(original, sources);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  for (const std::string& name : FINAL_FILES)
    if (original.exists(name)) converted.write(name, original.read(name));
  RunResult run = runProgram(KALDROV_PATH, {"GAME"}, converted.path());
  ASSERT_EQ(run.status, 0) << run.output << run.errors;
  Sources written;
  for (auto [from, to] : {std::pair{".DAB", ".DAT"}, {".MSB", ".MSG"}, {".CMB", ".CMD"}})
    if (converted.exists(std::string("GAME") + from))
      written[std::string("GAME") + to] = converted.read(std::string("GAME") + from);
  compile(again, written);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  for (const std::string& name : FINAL_FILES) {
    ASSERT_EQ(again.exists(name), original.exists(name)) << name;
    if (original.exists(name)) {
      EXPECT_TRUE(again.read(name) == original.read(name))
          << name << "\n"
          << written["GAME.DAT"] << written["GAME.CMD"];
    }
  }
}

TEST(BigRoundTrip, TheExampleComesBackByteForByte) {
  expectSameFinalFilesAfterConversion(example());
}

TEST(BigRoundTrip, AGameWithDiagnosticsComesBackByteForByte) {
  expectSameFinalFilesAfterConversion(DIAGNOSED_GAME);
}

TEST(BigRoundTrip, BenchGamesOfEverySizeComeBackByteForByte) {
  for (int percent : {1, 4, 15, 50, 100}) {
    SCOPED_TRACE(std::to_string(percent) + "%");
    expectSameFinalFilesAfterConversion(benchGame(percent));
  }
}

}  // namespace
}  // namespace zorq::testing
