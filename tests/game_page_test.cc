// "/R": the game's page and map, written by both programs beside their other
// files, checked against the compiled records and rendered in a browser.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

#include "common/records.h"
#include "common/token_table.h"
#include "fuzz/sample_games.h"
#include "testing/file_text.h"
#include "testing/folder_snapshot.h"
#include "testing/regex_matches.h"
#include "tests/run_program.h"

namespace zorq {
namespace {

namespace fs = std::filesystem;
using testing::matches;
using testing::RunResult;
using testing::TemporaryFolder;

// Runs both programs with "/R" in temporary folders and checks the .HTM page and .DOT file they
// leave there. A helper puts a game's sources into the folder, runProgram starts the program, and
// the page is read back as text. row() cuts one entry out of the page, while records() decodes the
// compiled files that supply the expected values, so page and records are compared without sharing
// code here. The browser tests go further and load the page in Chromium; they are skipped where
// chromium or dot is not on PATH.
void copyExample(const TemporaryFolder& folder) {
  for (const char* name : {"LANTERN.DAT", "LANTERN.MSG", "LANTERN.CMD"})
    fs::copy_file(fs::path(EXAMPLES_DIR) / name, folder.path() / name);
}

// The base name "GAME" has to equal the game argument later given to the converter, which finds
// its input files by that name.
void writeNormalGame(const TemporaryFolder& folder, const fuzzing::GameSize& size) {
  for (const auto& [name, content] : fuzzing::normalGame("GAME", size)) folder.write(name, content);
}

// The screen without the free space of the disk, which other programs change.
std::string withoutFreeSpace(const std::string& screen) {
  // "currently 5120 K bytes free" shrinks to "currently", so two runs with different free space
  // compare equal. A screen without the phrase passes through unchanged.
  return std::regex_replace(screen, std::regex("currently [0-9]+ K bytes free"), "currently");
}

struct ProgramCase {
  std::string name;
  std::string program;
  std::string game;
  // Called once for each of the two folders compared, so it has to write the same content every
  // time.
  std::function<void(const TemporaryFolder&)> setUp;
};

// copyExample already has the signature of setUp; writeNormalGame also needs a size, so a lambda
// binds SMALL_GAME.
std::vector<ProgramCase> programCases() {
  return {{"compiler", QUORLEXB_PATH, "LANTERN", copyExample},
          {"converter", KALDROV_PATH, "GAME",
           [](const TemporaryFolder& f) { writeNormalGame(f, fuzzing::SMALL_GAME); }}};
}

// Each program runs twice on equal inputs in separate folders, once without and once with "/R".
// Whatever differs afterwards, apart from the page, the map and the free disk space, is a failure.
TEST(GamePage, TheReportSwitchChangesNothingElseTheProgramsWrite) {
  for (const ProgramCase& c : programCases()) {
    TemporaryFolder plain, reported;
    c.setUp(plain);
    c.setUp(reported);
    RunResult without = testing::runProgram(c.program, {"/N", c.game}, plain.path());
    // Here "/N" follows the game name, while the plain run has it in front, so equal results also
    // show that a switch is accepted on either side of the name.
    RunResult with = testing::runProgram(c.program, {"/R", c.game, "/N"}, reported.path());
    EXPECT_EQ(with.status, without.status) << c.name;
    EXPECT_EQ(withoutFreeSpace(with.output), withoutFreeSpace(without.output)) << c.name;
    EXPECT_EQ(with.errors, without.errors) << c.name;
    auto before = testing::snapshot(plain.path());
    auto after = testing::snapshot(reported.path());
    EXPECT_FALSE(before.contains(c.game + ".HTM")) << c.name;
    EXPECT_FALSE(before.contains(c.game + ".DOT")) << c.name;
    ASSERT_TRUE(after.contains(c.game + ".HTM")) << c.name;
    ASSERT_TRUE(after.contains(c.game + ".DOT")) << c.name;
    // With the two report files taken out, the snapshots must be equal, so a file added, dropped
    // or changed by "/R" still shows up.
    after.erase(c.game + ".HTM");
    after.erase(c.game + ".DOT");
    EXPECT_EQ(after, before) << c.name;
  }
}

// The page's row of an entry: from <tr id="ID"> to its </tr>.
std::string row(const std::string& page, const std::string& id) {
  // The closing quote and bracket are part of the search, so "room-1" cannot match the row of
  // "room-13". An unknown id gives an empty string, which callers test for.
  std::size_t start = page.find("<tr id=\"" + id + "\">");
  if (start == std::string::npos) return "";
  // The result stops before </tr>. Were that tag missing, the length would wrap to a huge number
  // and substr would return the rest of the page.
  return page.substr(start, page.find("</tr>", start) - start);
}

// Ends with the closing quote for the same reason as row(): a link to room-1 must not be found
// inside a link to room-13.
std::string link(const std::string& id) { return "href=\"#" + id + "\""; }

// The records of a record file, decoded on their own.
template <typename Record, std::size_t Size, typename Decode>
std::vector<Record> records(const std::string& bytes, Decode decode) {
  std::vector<Record> result;
  // Only whole records are decoded. With a Size of 10 and 25 bytes, the records at 0 and 10 are
  // read and the last 5 bytes are ignored.
  for (std::size_t at = 0; at + Size <= bytes.size(); at += Size) {
    // The file text is made of char, so each record is copied into an array of unsigned bytes for
    // the decoder.
    std::array<std::uint8_t, Size> image;
    std::copy_n(bytes.begin() + static_cast<long>(at), Size, image.begin());
    result.push_back(decode(image));
  }
  return result;
}

// The folder stays a member because tests read the compiled record files from it after
// construction.
struct CompiledExample {
  TemporaryFolder folder;
  std::string page;
  CompiledExample() {
    copyExample(folder);
    RunResult run = testing::runProgram(QUORLEXB_PATH, {"/N", "/R", "LANTERN"}, folder.path());
    // GoogleTest's fatal assertions cannot be used in a constructor, so a failed run is recorded
    // here and construction goes on.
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
    // Records carry no number of their own; the position gives it. Rooms start at 2, so record 0
    // belongs to "room-2".
    std::string r = row(example.page, "room-" + std::to_string(k + 2));
    ASSERT_FALSE(r.empty()) << "room " << k + 2;
    EXPECT_NE(r.find(rooms[k].name.str()), std::string::npos);
    // An exit of 0 leads nowhere and needs no link; other values are room numbers.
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
    // Nouns are numbered from 300, so record 0 belongs to "noun-300".
    std::string r = row(example.page, "noun-" + std::to_string(k + 300));
    ASSERT_FALSE(r.empty()) << "noun " << k + 300;
    int at = nouns[k].location;
    // The special values 0, 1 and 1000 are tested before the ranges, since 1 would otherwise pass
    // for a room and 1000 for a noun. A location of 2 expects a link to room-2, and 301 a link to
    // noun-301, the container.
    std::string expected = at == 0      ? "nowhere"
                           : at == 1    ? "carried"
                           : at == 1000 ? "worn"
                           : at < 300   ? link("room-" + std::to_string(at))
                                        : link("noun-" + std::to_string(at));
    EXPECT_NE(r.find(expected), std::string::npos) << "noun " << k + 300;
  }
}

TEST(GamePage, NamesTheCommandsThatPrintEachMessage) {
  CompiledExample example;
  auto commands = records<CommandRecord, COMMAND_RECORD_SIZE>(
      example.folder.read("LANTERN.DA5"), [](auto& i) { return decodeCommand(i); });
  ASSERT_FALSE(commands.empty());
  // Counts the messages checked, so that the test cannot pass by finding none.
  int printing = 0;
  for (std::size_t n = 0; n < commands.size(); ++n) {
    const auto& words = commands[n].words;
    // Each token is followed by its arguments, and the step jumps over them. Going word by word
    // would take an argument that happens to equal the PRINTMESSAGE token for a token.
    for (int p = 0; p < COMMAND_WORDS && words[p] != TOKEN_QUITTHISCMD;
         p += 1 + argCount(words[p])) {
      // The message number is the next word, so a token in the last word has none to read.
      if (words[p] != TOKEN_PRINTMESSAGE || p + 1 >= COMMAND_WORDS) continue;
      std::string r = row(example.page, "message-" + std::to_string(words[p + 1]));
      // Command rows count from 1, so record 0 is "command-1".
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
  // The page counts lines from 1, so reading that many lines leaves the wanted one in text.
  for (int k = 0; k < line; ++k) std::getline(lines, text);
  // getline removes only the line feed; the carriage return of a DOS line end would spoil the
  // comparison.
  if (!text.empty() && text.back() == '\r') text.pop_back();
  EXPECT_NE(text.find("COMMAND"), std::string::npos);
  EXPECT_NE(r.find(text.substr(text.find("COMMAND"))), std::string::npos);
}

TEST(GamePage, WithoutDotThePageSaysSoAndListsTheExits) {
  TemporaryFolder folder;
  copyExample(folder);
  // PATH is replaced by the temporary folder, which holds no dot, so the test behaves alike on
  // machines with and without Graphviz.
  RunResult run = testing::runProgram(QUORLEXB_PATH, {"/N", "/R", "LANTERN"}, folder.path(),
                                      {{"PATH", folder.path().string()}});
  ASSERT_EQ(run.status, 0);
  std::string page = folder.read("LANTERN.HTM");
  EXPECT_NE(page.find("The map is not drawn"), std::string::npos);
  EXPECT_EQ(page.find("<svg"), std::string::npos);
  EXPECT_NE(page.find("<th>Exits</th>"), std::string::npos);
  // The map's source is still written, so only the drawing depends on dot.
  EXPECT_TRUE(folder.exists("LANTERN.DOT"));
}

// Finds a program on PATH; empty when it is not installed.
std::string installed(const std::string& program) {
  // getenv returns null when PATH is not set; the empty string used instead gives no folders and
  // so an empty result.
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  // Folders are tried in PATH order and the first hit wins. Empty entries are passed over, and
  // only existence is tested, not whether the file can be run.
  for (std::string folder; std::getline(folders, folder, ':');)
    if (!folder.empty() && fs::exists(fs::path(folder) / program))
      return (fs::path(folder) / program).string();
  return "";
}

// A page with each drawing of a map left out: their layout is Graphviz's and
// changes with its version.
std::string withoutDrawings(std::string page) {
  // The replacement holds no "<svg", so each round removes one drawing and the loop ends.
  for (std::size_t at; (at = page.find("<svg")) != std::string::npos;) {
    std::size_t end = page.find("</svg>", at);
    // A drawing that is never closed stays in the text; without this break the same "<svg" would
    // be found forever.
    if (end == std::string::npos) break;
    // The 6 is the length of "</svg>". In "a<svg>x</svg>b" at is 1 and end is 7, so 12 characters
    // go and "a<drawing/>b" remains.
    page.replace(at, end + 6 - at, "<drawing/>");
  }
  return page;
}

// The manual shows the example's page as the compiler writes it.
TEST(GamePage, TheManualHoldsThePageTheCompilerWritesForTheExample) {
  // Without dot the page carries a notice in place of the drawing, which withoutDrawings() would
  // not even out.
  if (installed("dot").empty()) GTEST_SKIP() << "graphviz (dot) is not installed";
  CompiledExample example;
  std::string manual = testing::fileText(fs::path(DOCS_DIR) / "LANTERN.HTM");
  EXPECT_EQ(withoutDrawings(manual), withoutDrawings(example.page))
      << "docs/LANTERN.HTM differs from the page of examples/LANTERN: compile it with /R again";
}

// A page rendered in headless Chromium: its DOM after loading, and a
// screenshot.
struct RenderedPage {
  std::string dom;
  bool screenshot = false;
};

// Chromium runs twice with the same basic switches, once to print the DOM and once to save a
// picture. Exit statuses are not looked at: a failed run shows as a DOM without a drawing or as a
// missing screenshot, which expectCompletePage() reports.
RenderedPage render(const std::string& chromium, const TemporaryFolder& folder,
                    const std::string& page) {
  std::string url = "file://" + (folder.path() / page).string();
  // Chromium refuses to start as root with its sandbox on, as is usual in containers, hence
  // --no-sandbox.
  std::vector<std::string> common = {"--headless", "--no-sandbox", "--disable-gpu",
                                     "--hide-scrollbars", "--window-size=1366,768"};
  std::vector<std::string> dump = common;
  dump.insert(dump.end(), {"--dump-dom", url});
  RenderedPage rendered;
  rendered.dom = testing::runProgram(chromium, dump, folder.path()).output;
  std::vector<std::string> shot = common;
  shot.insert(shot.end(), {"--screenshot=" + (folder.path() / "page.png").string(), url});
  testing::runProgram(chromium, shot, folder.path());
  // The existence test comes first because file_size throws for a missing file. An empty picture
  // counts as none.
  rendered.screenshot = folder.exists("page.png") && fs::file_size(folder.path() / "page.png") > 0;
  return rendered;
}

// The map's drawing holds a node for every room 2 .. lastRoom, every link
// inside the page has its target, and nothing points outside the page.
void expectCompletePage(const RenderedPage& page, int lastRoom, const std::string& name) {
  EXPECT_TRUE(page.screenshot) << name;
  // Ends only this function, as the checks below have no meaning without a drawing.
  ASSERT_NE(page.dom.find("<svg"), std::string::npos) << name;
  // A node id such as "a1_r5" yields "5", the room number.
  std::set<std::string> nodes = matches(page.dom, "id=\"a[0-9]+_r([0-9]+)\"");
  for (int r = 2; r <= lastRoom; ++r)
    EXPECT_TRUE(nodes.contains(std::to_string(r))) << name << " room " << r;
  std::set<std::string> ids = matches(page.dom, "id=\"([^\"]+)\"");
  // A bare "#" gives an empty target, which can never be among the ids because their pattern needs
  // at least one character.
  for (const std::string& target : matches(page.dom, "href=\"#([^\"]*)\""))
    EXPECT_TRUE(ids.contains(target)) << name << " link #" << target;
  EXPECT_TRUE(matches(page.dom, "href=\"([^#][^\"]*)\"").empty()) << name;
  EXPECT_TRUE(matches(page.dom, "src=\"([^\"]*)\"").empty()) << name;
  EXPECT_EQ(page.dom.find("url("), std::string::npos) << name;
  EXPECT_EQ(page.dom.find("<script"), std::string::npos) << name;
  EXPECT_EQ(page.dom.find("@import"), std::string::npos) << name;
}

// A skip in SetUp() keeps the test body from running, so the tests can rely on chromium_ being a
// path and on dot being there to draw the map.
class RenderedInBrowser : public ::testing::Test {
 protected:
  void SetUp() override {
    chromium_ = installed("chromium");
    if (chromium_.empty()) GTEST_SKIP() << "chromium is not installed";
    if (installed("dot").empty()) GTEST_SKIP() << "graphviz (dot) is not installed";
  }
  std::string chromium_;
};

TEST_F(RenderedInBrowser, TheExamplesPage) {
  TemporaryFolder folder;
  copyExample(folder);
  ASSERT_EQ(testing::runProgram(QUORLEXB_PATH, {"/N", "/R", "LANTERN"}, folder.path()).status, 0);
  // The example's highest room number is 13, so rooms 2 to 13 are expected, twelve in all.
  expectCompletePage(render(chromium_, folder, "LANTERN.HTM"), 13, "LANTERN");
}

TEST_F(RenderedInBrowser, ThePageOfTheLargestBenchGame) {
  TemporaryFolder folder;
  RunResult made =
      testing::runProgram(MAKE_BIG_GAME_PATH, {folder.path().string(), "BIG"}, folder.path());
  ASSERT_EQ(made.status, 0) << made.errors;
  RunResult run = testing::runProgram(QUORLEXB_PATH, {"/N", "/R", "BIG"}, folder.path());
  ASSERT_EQ(run.status, 0) << run.errors;
  // 299 is the highest number a room can have, since nouns begin at 300.
  expectCompletePage(render(chromium_, folder, "BIG.HTM"), 299, "BIG");
}

TEST_F(RenderedInBrowser, ThePageOfAConvertedNormalGame) {
  TemporaryFolder folder;
  writeNormalGame(folder, fuzzing::SMALL_GAME);
  ASSERT_EQ(testing::runProgram(KALDROV_PATH, {"/N", "/R", "GAME"}, folder.path()).status, 0);
  // Rooms start at 2, so a game of 5 rooms ends with room 6, one more than the count.
  expectCompletePage(render(chromium_, folder, "GAME.HTM"), fuzzing::SMALL_GAME.rooms + 1, "GAME");
}

}  // namespace
}  // namespace zorq
