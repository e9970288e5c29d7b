#include "common/line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/console.h"
#include "common/file_system.h"
#include "common/screen.h"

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

TEST(OutputWriter, EndsEveryLineWithCrLf) {
  InMemoryFileSystem files;
  CapturedConsole console;
  Screen screen(console);
  OutputWriter out(files, screen, "GAME.BAT");
  out.writeLine("VOKB GAME");
  out.writeLine("");
  out.writeNumberLine(-25536);
  out.writeText("x");
  out.commit();
  EXPECT_EQ(files.get("GAME.BAT"), "VOKB GAME\r\n\r\n-25536\r\nx");
  EXPECT_EQ(console.text(), "");
}

TEST(OutputWriter, IsPublishedOnlyByCommit) {
  InMemoryFileSystem files;
  CapturedConsole console;
  Screen screen(console);
  {
    OutputWriter out(files, screen, "GAME.DA1");
    out.writeLine("2");
  }
  EXPECT_EQ(files.get("GAME.DA1"), std::nullopt);
}

TEST(OutputWriter, ReplacesAnEntryThatMatchesIgnoringCase) {
  InMemoryFileSystem files;
  files.put("game.bat", "old");
  CapturedConsole console;
  Screen screen(console);
  OutputWriter out(files, screen, "GAME.BAT");
  out.writeText("new");
  out.commit();
  EXPECT_EQ(files.get("game.bat"), "new");
  EXPECT_EQ(files.get("GAME.BAT"), std::nullopt);
}

// An output file whose every step can be made to fail.
class BrokenOutput : public OutputFile {
 public:
  BrokenOutput(bool failWrite, bool failCommit) : failWrite_(failWrite), failCommit_(failCommit) {}
  bool write(std::span<const std::uint8_t>) override { return !failWrite_; }
  bool commit() override { return !failCommit_; }

 private:
  bool failWrite_, failCommit_;
};

class BrokenFileSystem : public InMemoryFileSystem {
 public:
  enum class Failure { create, write, commit };
  explicit BrokenFileSystem(Failure f) : failure_(f) {}
  std::unique_ptr<OutputFile> createOutput(std::string_view) override {
    if (failure_ == Failure::create) return nullptr;
    return std::make_unique<BrokenOutput>(failure_ == Failure::write, failure_ == Failure::commit);
  }

 private:
  Failure failure_;
};

TEST(OutputWriter, AnyFailureReportsCannotWriteAndStopsTheRun) {
  using Failure = BrokenFileSystem::Failure;
  for (Failure failure : {Failure::create, Failure::write, Failure::commit}) {
    SCOPED_TRACE(static_cast<int>(failure));
    BrokenFileSystem files(failure);
    CapturedConsole console;
    Screen screen(console);
    try {
      OutputWriter out(files, screen, "GAME.D$$");
      out.writeLine("line");
      out.commit();
      ADD_FAILURE() << "no stop";
    } catch (const FatalStop& stop) {
      EXPECT_EQ(stop.status, 2);
    }
    EXPECT_EQ(console.text(), "Cannot write GAME.D$$\n");
  }
}

}  // namespace
}  // namespace zorq
