// "/R": the game's page and map, written by both programs beside their other
// files, checked against the compiled records and rendered in a browser.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <regex>
#include <set>

#include "common/records.h"
#include "common/token_table.h"
#include "fuzz/sample_games.h"
#include "tests/run_program.h"

namespace zorq {
namespace {

namespace fs = std::filesystem;
using testing::RunResult;
using testing::TemporaryFolder;

void copyExample(const TemporaryFolder& folder) {
  for (const char* name : {"LANTERN.DAT", "LANTERN.MSG", "LANTERN.CMD"})
    fs::copy_file(fs::path(EXAMPLES_DIR) / name, folder.path() / name);
}

void writeNormalGame(const TemporaryFolder& folder, const fuzzing::GameSize& size) {
  for (const auto& [name, content] : fuzzing::normalGame("GAME", size)) folder.write(name, content);
}

std::map<std::string, std::string> filesIn(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

// The screen without the free space of the disk, which other programs change.
std::string withoutFreeSpace(const std::string& screen) {
  return std::regex_replace(screen, std::regex("currently [0-9]+ K bytes free"), "currently");
}

struct ProgramCase {
  std::string name;
  std::string program;
  std::string game;
  std::function<void(const TemporaryFolder&)> setUp;
};

std::vector<ProgramCase> programCases() {
  return {{"compiler", QUORLEXB_PATH, "LANTERN", copyExample},
          {"converter", KALDROV_PATH, "GAME",
           [](const TemporaryFolder& f) { writeNormalGame(f, fuzzing::SMALL_GAME); }}};
}

TEST(GamePage, TheReportSwitchChangesNothingElseTheProgramsWrite) {
  for (const ProgramCase& c : programCases()) {
    TemporaryFolder plain, reported;
    c.setUp(plain);
    c.setUp(reported);
    RunResult without = testing::runProgram(c.program, {"/N", c.game}, plain.path());
    RunResult with = testing::runProgram(c.program, {"/R", c.game, "/N"}, reported.path());
    EXPECT_EQ(with.status, without.status) << c.name;
    EXPECT_EQ(withoutFreeSpace(with.output), withoutFreeSpace(without.output)) << c.name;
    EXPECT_EQ(with.errors, without.errors) << c.name;
    auto before = filesIn(plain.path());
    auto after = filesIn(reported.path());
    EXPECT_FALSE(before.contains(c.game + ".HTM")) << c.name;
    EXPECT_FALSE(before.contains(c.game + ".DOT")) << c.name;
    ASSERT_TRUE(after.contains(c.game + ".HTM")) << c.name;
    ASSERT_TRUE(after.contains(c.game + ".DOT")) << c.name;
    after.erase(c.game + ".HTM");
    after.erase(c.game + ".DOT");
    EXPECT_EQ(after, before) << c.name;
  }
}

// The page's row of an entry: from <tr id="ID"> to its </tr>.
std::string row(const std::string& page, const std::string& id) {
  std::size_t start = page.find("<tr id=\"" + id + "\">");
  if (start == std::string::npos) return "";
  return page.substr(start, page.find("</tr>", start) - start);
}

std::string link(const std::string& id) { return "href=\"#" + id + "\""; }

// The records of a record file, decoded on their own.
template <typename Record, std::size_t Size, typename Decode>
std::vector<Record> records(const std::string& bytes, Decode decode) {
  std::vector<Record> result;
  for (std::size_t at = 0; at + Size <= bytes.size(); at += Size) {
    std::array<std::uint8_t, Size> image;
    std::copy_n(bytes.begin() + static_cast<long>(at), Size, image.begin());
    result.push_back(decode(image));
  }
  return result;
}

struct CompiledExample {
  TemporaryFolder folder;
  std::string page;
  CompiledExample() {
    copyExample(folder);
    RunResult run = testing::runProgram(QUORLEXB_PATH, {"/N", "/R", "LANTERN"}, folder.path());
    EXPECT_EQ(run.status, 0) << run.errors;
    page = folder.read("LANTERN.HTM");
  }
};

TEST(GamePage, ShowsTheExitsOfEveryCompiledRoom) {
  CompiledExample example;
  auto rooms = records<RoomRecord, ROOM_RECORD_SIZE>(example.folder.read("LANTERN.DA2"),
                                                      [](auto& i) { return decodeRoom(i); });
  ASSERT_FALSE(rooms.empty());
  for (std::size_t k = 0; k < rooms.size(); ++k) {
    std::string r = row(example.page, "room-" + std::to_string(k + 2));
    ASSERT_FALSE(r.empty()) << "room " << k + 2;
    EXPECT_NE(r.find(rooms[k].name.str()), std::string::npos);
    for (std::int16_t target : rooms[k].exits)
      if (target != 0) {
        EXPECT_NE(r.find(link("room-" + std::to_string(target))), std::string::npos);
      }
  }
}

TEST(GamePage, ShowsWhereEveryCompiledNounStarts) {
  CompiledExample example;
  auto nouns = records<NounRecord, NOUN_RECORD_SIZE>(example.folder.read("LANTERN.DA3"),
                                                      [](auto& i) { return decodeNoun(i); });
  ASSERT_FALSE(nouns.empty());
  for (std::size_t k = 0; k < nouns.size(); ++k) {
    std::string r = row(example.page, "noun-" + std::to_string(k + 300));
    ASSERT_FALSE(r.empty()) << "noun " << k + 300;
    int at = nouns[k].location;
    std::string expected = at == 0 ? "nowhere" : at == 1 ? "carried" : at == 1000 ? "worn"
                           : at < 300 ? link("room-" + std::to_string(at))
                                      : link("noun-" + std::to_string(at));
    EXPECT_NE(r.find(expected), std::string::npos) << "noun " << k + 300;
  }
}

TEST(GamePage, NamesTheCommandsThatPrintEachMessage) {
  CompiledExample example;
  auto commands = records<CommandRecord, COMMAND_RECORD_SIZE>(
      example.folder.read("LANTERN.DA5"), [](auto& i) { return decodeCommand(i); });
  ASSERT_FALSE(commands.empty());
  int printing = 0;
  for (std::size_t n = 0; n < commands.size(); ++n) {
    const auto& words = commands[n].words;
    for (int p = 0; p < COMMAND_WORDS && words[p] != TOKEN_QUITTHISCMD; p += 1 + argCount(words[p])) {
      if (words[p] != TOKEN_PRINTMESSAGE || p + 1 >= COMMAND_WORDS) continue;
      std::string r = row(example.page, "message-" + std::to_string(words[p + 1]));
      EXPECT_NE(r.find(link("command-" + std::to_string(n + 1))), std::string::npos)
          << "message " << words[p + 1] << " command " << n + 1;
      ++printing;
    }
  }
  EXPECT_GT(printing, 0);
}

TEST(GamePage, ShowsEachHeaderAsWrittenWithItsLine) {
  CompiledExample example;
  std::string source = example.folder.read("LANTERN.CMD");
  std::string r = row(example.page, "command-1");
  std::smatch where;
  ASSERT_TRUE(std::regex_search(r, where, std::regex("LANTERN\\.CMD:([0-9]+)")));
  int line = std::stoi(where[1]);
  std::istringstream lines(source);
  std::string text;
  for (int k = 0; k < line; ++k) std::getline(lines, text);
  if (!text.empty() && text.back() == '\r') text.pop_back();
  EXPECT_NE(text.find("COMMAND"), std::string::npos);
  EXPECT_NE(r.find(text.substr(text.find("COMMAND"))), std::string::npos);
}

TEST(GamePage, WithoutDotThePageSaysSoAndListsTheExits) {
  TemporaryFolder folder;
  copyExample(folder);
  RunResult run = testing::runProgram(QUORLEXB_PATH, {"/N", "/R", "LANTERN"}, folder.path(),
                                      {{"PATH", folder.path().string()}});
  ASSERT_EQ(run.status, 0);
  std::string page = folder.read("LANTERN.HTM");
  EXPECT_NE(page.find("The map is not drawn"), std::string::npos);
  EXPECT_EQ(page.find("<svg"), std::string::npos);
  EXPECT_NE(page.find("<th>Exits</th>"), std::string::npos);
  EXPECT_TRUE(folder.exists("LANTERN.DOT"));
}

}  // namespace
}  // namespace zorq
