// Inputs far beyond what a game needs: each run ends (a hang is killed and
// fails), gives its documented result, and keeps its memory small, since
// every input is read as a stream and never held whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/records.h"
#include "common/string_file.h"
#include "fuzz/sample_games.h"
#include "tests/run_program.h"

namespace zorq::testing {
namespace {

namespace fs = std::filesystem;

// Under the sanitizers the programs carry shadow memory and quarantines, so
// their size says nothing about the code; it is measured in plain builds.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool MEASURES_MEMORY = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang answers through __has_feature, while GCC defines __SANITIZE_ADDRESS__. The test is nested
// because a preprocessor without __has_feature could not parse the call, not even after an &&.
constexpr bool MEASURES_MEMORY = false;
#else
// Clang without AddressSanitizer.
constexpr bool MEASURES_MEMORY = true;
#endif
#else
// A compiler that has no __has_feature and did not announce AddressSanitizer.
constexpr bool MEASURES_MEMORY = true;
#endif

// 16 MiB, less than a third of the 50 MB inputs, so a program that kept such an input whole would
// go over it.
constexpr long PEAK_MEMORY_LIMIT_KIB = 16 * 1024;

// The peak is recorded as a test property in every build, but compared with the limit only where
// the figure is meaningful.
void expectSmallMemory(const RunResult& result) {
  ::testing::Test::RecordProperty("peakMemoryKiB", std::to_string(result.peakMemoryKiB));
  if (MEASURES_MEMORY) {
    EXPECT_LT(result.peakMemoryKiB, PEAK_MEMORY_LIMIT_KIB);
  }
}

// Writes a file piece by piece, so that the test never holds it whole either:
// a program's peak memory starts from a copy of this process.
class StreamedFile {
 public:
  // Binary mode keeps the "\r\n" line ends exactly as given on every platform.
  explicit StreamedFile(const fs::path& path) : out_(path, std::ios::binary) {}
  StreamedFile& operator<<(std::string_view text) {
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Counts the bytes handed over, line ends included; the loops that fill a file up to 50 MB
    // depend on it.
    written_ += text.size();
    return *this;
  }
  // A line of `length` times the character, written in pieces.
  StreamedFile& line(std::size_t length, char c, bool withEnd = true) {
    // One piece of 65,536 characters serves the whole line. A line of 10,000,000 takes 152 full
    // pieces and a last one of 38,528.
    const std::string piece(1 << 16, c);
    for (std::size_t left = length; left > 0;) {
      std::size_t n = std::min(left, piece.size());
      *this << std::string_view(piece).substr(0, n);
      left -= n;
    }
    // Leaving out the line end lets a test finish a file in the middle of a line.
    if (withEnd) *this << "\r\n";
    return *this;
  }
  std::size_t written() const { return written_; }

 private:
  // The last buffered bytes reach the disk when the stream is destroyed. The tests therefore put
  // each StreamedFile in a block of its own that closes before the program runs.
  std::ofstream out_;
  std::size_t written_ = 0;
};

// The bytes of one record of a file of fixed-size records.
std::string recordOf(const fs::path& file, std::size_t size, std::size_t index) {
  // The index counts from 0, so index 2 starts at byte 2 * size.
  std::ifstream in(file, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(size * index));
  std::string bytes(size, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  // Cut to what was really read: a file that ends early gives a short string, and one that is
  // missing gives an empty one, so callers check the size first.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

TEST(Limits, DataFileOfFiftyMegabytesCompiles) {
  TemporaryFolder folder;
  {
    StreamedFile data(folder.path() / "BIG.DAT");
    // 298 rooms in a ring, each leading north to the next and room 299 back to room 2.
    for (int r = 2; r <= 299; ++r)
      data << "ROOM " + std::to_string(r) + "\r\nRoom " + std::to_string(r) + "\r\nNORTH " +
                  std::to_string(r == 299 ? 2 : r + 1) + "\r\nEND_ROOM\r\n";
    for (int n = 300; n <= 499; ++n)
      data << "NOUN " + std::to_string(n) + "\r\nTHING" + std::to_string(n) +
                  "\r\n\r\na thing\r\nLOCATION 2\r\nEND_NOUN\r\n";
    data << "ROOM_DESCR 2\r\n";
    for (int i = 0; i < 20000; ++i) data.line(79, 'd');
    data << "END_DESCR\r\n";
    // Comment lines and the same room again and again, up to 50 MB.
    const std::string filler =
        "REM " + std::string(75, '-') + "\r\nROOM 2\r\nRoom 2\r\nNORTH 3\r\nEND_ROOM\r\n";
    while (data.written() < 50u * 1000 * 1000) data << filler;
  }
  RunResult result = runProgram(QUORLEXB_PATH, {"BIG"}, folder.path());
  // Only the start of the screen goes into the failure message, as the output may be very long.
  EXPECT_EQ(result.status, 0) << result.output.substr(0, 2000);
  EXPECT_EQ(result.errors, "");
  // Rooms 2 to 299 are 298 records; the thousands of repeated ROOM 2 blocks must add none.
  EXPECT_EQ(fs::file_size(folder.path() / "BIG.DA2"), 298 * ROOM_RECORD_SIZE);
  EXPECT_EQ(fs::file_size(folder.path() / "BIG.DA3"), 200 * NOUN_RECORD_SIZE);
  // One record for each description line and two more besides, as in the test of long lines, where
  // two text lines make four records.
  EXPECT_EQ(fs::file_size(folder.path() / "BIG.D$$"), (20000 + 2) * STRING_RECORD_SIZE);
  expectSmallMemory(result);
}

TEST(Limits, DataFileOfFiftyMegabytesOfTextStopsWhenTheStringFileIsFull) {
  TemporaryFolder folder;
  // Stands for the result of an earlier run, which must survive a run that fails.
  folder.write("TEXT.D$$", "an earlier build");
  {
    StreamedFile data(folder.path() / "TEXT.DAT");
    // All the text belongs to one description. At 81 bytes a line with its line end, 50 MB makes
    // about 617,000 lines.
    data << "ROOM 2\r\nThe Hall\r\nEND_ROOM\r\nROOM_DESCR 2\r\n";
    while (data.written() < 50u * 1000 * 1000) data.line(79, 'd');
    data << "END_DESCR\r\n";
  }
  RunResult result = runProgram(QUORLEXB_PATH, {"TEXT"}, folder.path());
  EXPECT_EQ(result.status, 2);
  // The message has to be the last thing on the screen, so nothing may be printed after the stop.
  EXPECT_TRUE(result.output.ends_with("\nCannot write TEXT.D$$\n"))
      << result.output.substr(0, 2000);
  EXPECT_EQ(folder.read("TEXT.D$$"), "an earlier build");
  EXPECT_FALSE(folder.exists("TEXT.DA1"));
  expectSmallMemory(result);
}

TEST(Limits, LinesOfTenMegabytesKeepTheirFirstCharacters) {
  TemporaryFolder folder;
  const std::size_t length = 10u * 1000 * 1000;
  {
    StreamedFile data(folder.path() / "LONG.DAT");
    // No line end follows the name, so the ten million letters written next belong to the same
    // line.
    data << "ROOM 2\r\nThe Hall";
    data.line(length, 'h') << "END_ROOM\r\nROOM_DESCR 2\r\n";
    data.line(length, 'x') << "END_DESCR\r\nREM ";
    data.line(length, 'r', false);  // the last line has no line end
  }
  {
    StreamedFile messages(folder.path() / "LONG.MSG");
    messages << "MESSAGE 1\r\n";
    messages.line(length, 'm') << "END_MESSAGE\r\n";
  }
  RunResult result = runProgram(QUORLEXB_PATH, {"LONG"}, folder.path());
  EXPECT_EQ(result.status, 0) << result.output.substr(0, 2000);
  std::string room = recordOf(folder.path() / "LONG.DA2", ROOM_RECORD_SIZE, 0);
  ASSERT_EQ(room.size(), ROOM_RECORD_SIZE);
  // string(1, 30) is a single byte of value 30, the length. The 8 characters of "The Hall" and 22
  // of the h's fill those 30, which makes 31 bytes compared.
  EXPECT_EQ(room.substr(0, 31), std::string(1, 30) + "The Hall" + std::string(22, 'h'));
  // Record 1 holds the message line, record 2 the description line: 80
  // characters kept, padded to 79 and scrambled.
  std::string strings = folder.read("LONG.D$$");
  ASSERT_EQ(strings.size(), 4 * STRING_RECORD_SIZE);
  // The + 1 passes over the record's first byte, which is not checked here.
  EXPECT_EQ(strings.substr(1 * STRING_RECORD_SIZE + 1, 79), scrambleLine(std::string(79, 'm')));
  EXPECT_EQ(strings.substr(2 * STRING_RECORD_SIZE + 1, 79), scrambleLine(std::string(79, 'x')));
  expectSmallMemory(result);
}

TEST(Limits, TitleLineOfTenMegabytesShowsItsFirstCharacters) {
  TemporaryFolder folder;
  // The normal game is written first because it may bring its own title file; opening LONG.TTL
  // below replaces the content.
  for (const auto& [name, content] : fuzzing::normalGame("LONG", fuzzing::PLAIN_GAME))
    folder.write(name, content);
  {
    StreamedFile title(folder.path() / "LONG.TTL");
    title << "COLOR WHITE\r\n";
    title.line(10u * 1000 * 1000, 't') << "END OF FILE\r\n";
  }
  RunResult result = runProgram(KALDROV_PATH, {"LONG"}, folder.path());
  EXPECT_EQ(result.status, 0) << result.output.substr(0, 2000);
  // The line ends on both sides pin the line to exactly 80 characters, and the next check rules
  // out a longer run elsewhere on the screen.
  EXPECT_NE(result.output.find("\n" + std::string(80, 't') + "\n"), std::string::npos);
  EXPECT_EQ(result.output.find(std::string(81, 't')), std::string::npos);
  EXPECT_TRUE(folder.exists("LONG.DAB"));
  expectSmallMemory(result);
}

// A small game and a .CMD file of 100,000 copies of one meta-command.
void writeGameWithCommands(const fs::path& folder, std::string_view command) {
  // The three files are closed when this function returns, so they are complete before the caller
  // starts the program.
  StreamedFile data(folder / "MANY.DAT");
  data << "ROOM 2\r\nThe Hall\r\nEND_ROOM\r\n";
  StreamedFile messages(folder / "MANY.MSG");
  messages << "MESSAGE 1\r\nHello.\r\nEND_MESSAGE\r\n";
  StreamedFile commands(folder / "MANY.CMD");
  for (int i = 0; i < 100000; ++i) commands << command;
}

TEST(Limits, HundredThousandMetaCommandsStopAtTheCommandLimit) {
  TemporaryFolder folder;
  writeGameWithCommands(folder.path(), "COMMAND LOOK\r\nPRINTMESSAGE 1\r\nEND_COMMAND\r\n");
  RunResult result = runProgram(QUORLEXB_PATH, {"MANY"}, folder.path());
  EXPECT_EQ(result.status, 2);
  // The message must come last, and the failure text shows the end of the screen, because that is
  // where a wrong ending would be seen.
  EXPECT_TRUE(result.output.ends_with("\nToo many commands!  Processing halted\n"))
      << result.output.substr(result.output.size() > 2000 ? result.output.size() - 2000 : 0);
  for (std::string name : {"MANY.D$$", "MANY.DA1", "MANY.DA2", "MANY.DA5"})
    EXPECT_FALSE(folder.exists(name)) << name;
  expectSmallMemory(result);
}

TEST(Limits, HundredThousandDiscardedMetaCommandsAreEachReported) {
  TemporaryFolder folder;
  // PRINTMESSAGE 0 makes the compiler discard the command. A discarded command does not use up a
  // number, so the run gets through all 100,000 without meeting the command limit.
  writeGameWithCommands(folder.path(), "COMMAND LOOK\r\nPRINTMESSAGE 0\r\nEND_COMMAND\r\n");
  RunResult result = runProgram(QUORLEXB_PATH, {"MANY"}, folder.path());
  EXPECT_EQ(result.status, 1);
  std::size_t reports = 0;
  // Each search starts one character after the last hit; without the ++at the same report would be
  // counted forever.
  for (std::size_t at = 0; (at = result.output.find("PrintMessage 0\n", at)) != std::string::npos;
       ++at)
    ++reports;
  EXPECT_EQ(reports, 100000u);
  // The record file is still created, but holds nothing. file_size would throw if it were missing.
  EXPECT_EQ(fs::file_size(folder.path() / "MANY.DA5"), 0u);
  expectSmallMemory(result);
}

TEST(Limits, NormalGameWithEveryCountAtItsLimitConverts) {
  TemporaryFolder folder;
  for (const auto& [name, content] : fuzzing::normalGame("FULL", fuzzing::LARGEST_GAME))
    folder.write(name, content);
  RunResult result = runProgram(KALDROV_PATH, {"FULL"}, folder.path());
  EXPECT_EQ(result.status, 0) << result.output.substr(0, 2000);
  // The screen ends with the last meta-command's number, so all 400 were reached.
  EXPECT_TRUE(result.output.ends_with("Meta-command 400\n"));
  for (std::string name : {"FULL.DAB", "FULL.MSB", "FULL.CMB"})
    EXPECT_TRUE(folder.exists(name)) << name;
  expectSmallMemory(result);
}

}  // namespace
}  // namespace zorq::testing
