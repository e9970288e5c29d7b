/*
 * Drives OutputWriter over an in-memory file system and a captured console, then compares the
 * published bytes and the text on the console. A file is looked up after commit(), or after the
 * writer is gone without one. The failure cases swap in a file system whose creating, writing or
 * committing fails, so that each way into the writer's stop is taken.
 */
#include "common/output_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "common/console.h"
#include "common/file_system.h"
#include "common/screen.h"
#include "testing/captured_console.h"
#include "testing/in_memory_file_system.h"

namespace zorq {
namespace {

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

// Each call counts two lines, so three calls make 6. The long text already has SHORT_LINE bytes;
// with its CR LF it exceeds that limit and takes the path of two writeLine calls.
TEST(OutputWriter, WritesALineAndAnEmptyLineAsTwoLines) {
  InMemoryFileSystem files;
  CapturedConsole console;
  Screen screen(console);
  OutputWriter out(files, screen, "GAME.DAB");
  std::string longLine(OutputFile::SHORT_LINE, 'x');
  out.writeLineAndEmptyLine("END_ROOM");
  out.writeLineAndEmptyLine("");
  out.writeLineAndEmptyLine(longLine);
  EXPECT_EQ(out.linesWritten(), 6);
  out.commit();
  EXPECT_EQ(files.get("GAME.DAB"), "END_ROOM\r\n\r\n\r\n\r\n" + longLine + "\r\n\r\n");
}

// The inner block destroys the writer before the lookup, so the file has had its chance to appear
// without a commit.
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

// The new content must land under the old spelling, with no second entry beside it.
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
    // A null file makes the OutputWriter constructor itself stop the run, before any line is
    // written.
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
      // Reached only when none of the three steps threw. ADD_FAILURE records this and lets the
      // loop go on to the remaining failures.
      ADD_FAILURE() << "no stop";
    } catch (const FatalStop& stop) {
      EXPECT_EQ(stop.status, 2);
    }
    EXPECT_EQ(console.text(), "Cannot write GAME.D$$\n");
  }
}

}  // namespace
}  // namespace zorq
