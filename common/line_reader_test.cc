#include "common/line_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/file_system.h"
#include "common/screen.h"
#include "testing/captured_console.h"
#include "testing/in_memory_file_system.h"

namespace zorq {
namespace {

class LineReaderTest : public ::testing::Test {
 protected:
  LineReader reader(const std::string& content) {
    files.put("GAME.DAT", content);
    return LineReader(files.openForReading("GAME.DAT"), "GAME.DAT", screen);
  }
  // Every line up to the end of the file.
  std::vector<std::string> allLines(const std::string& content, std::size_t capacity = 80) {
    LineReader r = reader(content);
    std::vector<std::string> lines;
    while (!r.atEnd()) lines.push_back(r.readLine(capacity));
    return lines;
  }

  InMemoryFileSystem files;
  CapturedConsole console;
  Screen screen{console};
};

using Lines = std::vector<std::string>;

TEST_F(LineReaderTest, LinesEndAtLfCrLfOrALoneCr) {
  EXPECT_EQ(allLines("A\nB\r\nC\rD"), (Lines{"A", "B", "C", "D"}));
  EXPECT_EQ(allLines("A\n\nB\n"), (Lines{"A", "", "B"}));
  EXPECT_EQ(allLines("A\r\rB\r\n\r\n"), (Lines{"A", "", "B", ""}));
  // LF CR is two line ends.
  EXPECT_EQ(allLines("A\n\rB"), (Lines{"A", "", "B"}));
}

TEST_F(LineReaderTest, CountsPhysicalLinesFromOne) {
  struct Case {
    std::string content;
    std::vector<int> numbers;  // after each line read
  };
  const Case cases[] = {
      {"A\nB\r\nC\rD", {1, 2, 3, 4}},
      {"A\n\n\nB", {1, 2, 3, 4}},
      {"A\r\r\nB\r\n", {1, 2, 3}},
      {std::string(300, 'x') + "\nB\n", {1, 2}},
      {"A\r\n\x1a" "B\r\n", {1}},
      // A line end split between two fillings of the buffer.
      {std::string((1 << 16) - 1, 'x') + "\r\nB", {1, 2}},
  };
  for (const Case& k : cases) {
    LineReader r = reader(k.content);
    EXPECT_EQ(r.lineNumber(), 0);
    std::vector<int> numbers;
    while (!r.atEnd()) {
      r.readLineView();
      numbers.push_back(r.lineNumber());
    }
    EXPECT_EQ(numbers, k.numbers) << k.content.substr(0, 20);
    r.readLineView();
    EXPECT_EQ(r.lineNumber(), k.numbers.back()) << "a read at the end counts no line";
  }
}

TEST_F(LineReaderTest, TellsWhatALongLineLost) {
  std::string longLine = std::string(80, 'k') + "LOST" + std::string(200, 'z');
  // The second one crosses the end of the first filling of the buffer.
  for (std::string before : {std::string(), std::string(65500, 'x') + "\n"}) {
    LineReader r = reader(before + longLine + "\nSHORT\n");
    if (!before.empty()) r.readLineView();
    EXPECT_EQ(r.readLineView().size(), 80u);
    EXPECT_TRUE(r.lastLineCut());
    EXPECT_EQ(r.lostText(), "LOST" + std::string(LineReader::LOST_TEXT_KEPT - 4, 'z'));
    EXPECT_EQ(r.readLineView(), "SHORT");
    EXPECT_FALSE(r.lastLineCut());
    EXPECT_EQ(r.lostText(), "");
  }
  LineReader r = reader("ABCDEFGH");
  EXPECT_EQ(r.readLineView(5), "ABCDE");
  EXPECT_EQ(r.lostText(), "FGH");
}

TEST_F(LineReaderTest, CtrlZEndsTheFile) {
  EXPECT_EQ(allLines("A\r\nB\r\n\x1a"
                     "C\r\n"),
            (Lines{"A", "B"}));
  EXPECT_EQ(allLines("A\r\nBB\x1a"
                     "C\r\nD\r\n"),
            (Lines{"A", "BB"}));
  EXPECT_EQ(allLines("\x1a"
                     "A\r\n"),
            Lines{});
}

TEST_F(LineReaderTest, KeepsTheFirst80BytesAndSkipsTheRestOfTheLine) {
  std::string longLine = std::string(80, 'a') + "bcdef";
  EXPECT_EQ(allLines(longLine + "\r\nNEXT\r\n"), (Lines{std::string(80, 'a'), "NEXT"}));
  EXPECT_EQ(allLines(std::string(200, 'x')), (Lines{std::string(80, 'x')}));
  EXPECT_EQ(allLines("ABCDEF\nGH\n", 3), (Lines{"ABC", "GH"}));
  // A Ctrl-Z in the skipped part still ends the file.
  EXPECT_EQ(allLines(std::string(81, 'a') + "\x1a\nMORE\n"), (Lines{std::string(80, 'a')}));
}

TEST_F(LineReaderTest, KeepsBytesFrom128UpAndOtherControlCodes) {
  std::string line = "caf\xe9 \x80\xff\t\x01\x1b";
  EXPECT_EQ(allLines(line + "\r\n"), (Lines{line}));
}

// Line ends and other control codes at every place within the groups of
// bytes the reader tests together.
TEST_F(LineReaderTest, FindsLineEndsWhereverTheyStandAmongOtherBytes) {
  std::string content;
  Lines expected;
  for (std::size_t length = 0; length <= 20; ++length) {
    for (const char* end : {"\n", "\r\n", "\r"}) {
      std::string line(length, 'w');
      if (length > 2) line[length / 2] = '\t';
      if (length > 5) line[length - 3] = '\x80';
      content += line + end;
      expected.push_back(line);
    }
  }
  EXPECT_EQ(allLines(content), expected);
}

TEST_F(LineReaderTest, ALineViewHoldsUntilTheNextLineIsRead) {
  LineReader r = reader("FIRST LINE OF SOME LENGTH\r\nSECOND\r\n");
  std::string_view first = r.readLineView();
  EXPECT_FALSE(r.atEnd());
  EXPECT_EQ(first, "FIRST LINE OF SOME LENGTH");
  EXPECT_EQ(r.readLineView(3), "SEC");
  EXPECT_TRUE(r.atEnd());
  EXPECT_EQ(r.readLineView(), "");
}

TEST_F(LineReaderTest, AtEndIsTrueAfterTheLastLine) {
  LineReader r = reader("A\r\nB\r\n");
  EXPECT_FALSE(r.atEnd());
  EXPECT_EQ(r.readLine(), "A");
  EXPECT_FALSE(r.atEnd());
  EXPECT_EQ(r.readLine(), "B");
  EXPECT_TRUE(r.atEnd());
  EXPECT_EQ(r.readLine(), "");
  EXPECT_TRUE(r.atEnd());
}

TEST_F(LineReaderTest, AtEndIsTrueAfterALastLineWithoutLineEnd) {
  LineReader r = reader("A\r\nB");
  EXPECT_EQ(r.readLine(), "A");
  EXPECT_FALSE(r.atEnd());
  EXPECT_EQ(r.readLine(), "B");
  EXPECT_TRUE(r.atEnd());
}

TEST_F(LineReaderTest, AnEmptyFileIsAtEndAtOnce) {
  LineReader r = reader("");
  EXPECT_TRUE(r.atEnd());
  EXPECT_EQ(r.readLine(), "");
  EXPECT_TRUE(r.atEnd());
}

TEST_F(LineReaderTest, ReadsLinesAcrossItsBufferBoundary) {
  // 65535 bytes of text then CR, LF: the CR LF pair straddles the buffer end.
  std::string first(65535, 'q');
  Lines lines = allLines(first.substr(0, 80) + std::string(65535 - 80, 'r') + "\r\nSECOND");
  EXPECT_EQ(lines, (Lines{first.substr(0, 80), "SECOND"}));
}

// Lines of every length up to beyond the capacity with every kind of line
// end, over several buffers and shifted byte by byte, so that line ends and
// CR LF pairs fall on each side of the buffer ends; views and copies are
// taken in turns.
TEST_F(LineReaderTest, ReadsEveryLineAlikeWhereverTheBufferEnds) {
  const char* ends[] = {"\n", "\r\n", "\r"};
  for (std::size_t shift = 0; shift < 12; ++shift) {
    std::string content = std::string(shift, 's') + "\n";
    Lines expected{std::string(shift, 's')};
    for (std::size_t k = 0; content.size() < 2 * 65536 + 200; ++k) {
      std::size_t length = 1 + (k * 7) % 97;  // an empty line after a CR would make CR LF
      std::string line(length, static_cast<char>('a' + k % 26));
      content += line + ends[k % 3];
      expected.push_back(line.substr(0, 80));
    }
    LineReader r = reader(content);
    Lines lines;
    while (!r.atEnd())
      lines.push_back(lines.size() % 2 ? r.readLine() : std::string(r.readLineView()));
    EXPECT_EQ(lines, expected) << "shift " << shift;
  }
}

// The rule of the reader, one byte at a time: a line ends at LF, CR LF or a
// lone CR, a Ctrl-Z ends the file, and 80 bytes of a line are kept.
Lines linesByBytes(const std::string& content) {
  Lines lines;
  std::size_t i = 0;
  while (i < content.size() && content[i] != '\x1a') {
    std::size_t start = i;
    while (i < content.size() && content[i] != '\n' && content[i] != '\r' && content[i] != '\x1a')
      ++i;
    lines.push_back(content.substr(start, std::min<std::size_t>(i - start, 80)));
    if (i < content.size() && content[i] == '\r') {
      ++i;
      if (i < content.size() && content[i] == '\n') ++i;
    } else if (i < content.size() && content[i] == '\n') {
      ++i;
    }
  }
  return lines;
}

// Random lines of other control codes, blanks and bytes from 128 up, whose
// line ends fall at every place of the groups of bytes the reader tests
// together; now and then a Ctrl-Z ends the file.
TEST_F(LineReaderTest, ReadsRandomTextAsTheRuleReadsItByteByByte) {
  static constexpr char kBytes[] = "ab \t\x01\x1b\x1f\x19\x1c\x80\xff";
  const char* ends[] = {"\n", "\r\n", "\r"};
  std::mt19937 random(2026);
  for (int n = 0; n < 300; ++n) {
    std::string content;
    for (int k = 0; k < 40; ++k) {
      std::string line(random() % 100, ' ');
      for (char& c : line) c = kBytes[random() % (sizeof kBytes - 1)];
      content += line + ends[random() % 3];
    }
    if (n % 10 == 0) content.insert(random() % content.size(), "\x1a");
    EXPECT_EQ(allLines(content), linesByBytes(content)) << n;
  }
}

// nextLine is atEnd and readLineView in one: the same lines, numbers and
// cuts, across the buffer's end, with a Ctrl-Z now and then.
TEST_F(LineReaderTest, NextLineGivesWhatAtEndAndReadLineViewGive) {
  static constexpr char kBytes[] = "ab \t\x01\x1f\x80";
  const char* ends[] = {"\n", "\r\n", "\r"};
  std::mt19937 random(1226);
  for (int n = 0; n < 40; ++n) {
    std::string content;
    while (content.size() < (n % 4 == 0 ? 70000u : 3000u)) {
      std::string line(random() % 100, ' ');
      for (char& c : line) c = kBytes[random() % (sizeof kBytes - 1)];
      content += line + ends[random() % 3];
    }
    if (n % 5 == 0) content.insert(random() % content.size(), "\x1a");
    LineReader expected = reader(content);
    LineReader next = reader(content);
    while (std::optional<std::string_view> line = next.nextLine()) {
      ASSERT_FALSE(expected.atEnd()) << n;
      EXPECT_EQ(*line, expected.readLineView()) << n;
      EXPECT_EQ(next.lineNumber(), expected.lineNumber()) << n;
      EXPECT_EQ(next.lostText(), expected.lostText()) << n;
    }
    EXPECT_TRUE(expected.atEnd()) << n;
  }
}

class FailingInput : public InputFile {
 public:
  std::size_t read(std::span<std::uint8_t>) override {
    failed_ = true;
    return 0;
  }
  bool seek(std::uint64_t) override { return false; }
  bool failed() const override { return failed_; }

 private:
  bool failed_ = false;
};

TEST_F(LineReaderTest, AReadErrorReportsCannotReadAndStopsTheRun) {
  LineReader r(std::make_unique<FailingInput>(), "GAME.MSG", screen);
  try {
    r.readLine();
    FAIL() << "no stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.status, 2);
  }
  EXPECT_EQ(console.text(), "Cannot read GAME.MSG\n");
}

}  // namespace
}  // namespace zorq
