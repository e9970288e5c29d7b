#include "common/journal.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/diagnostics.h"
#include "testing/captured_console.h"
#include "testing/in_memory_file_system.h"

namespace zorq {
namespace {

// Files in memory of which each output holds at most `room` bytes: the
// write that would pass it fails, as on a full disk; room -1 makes every
// output fail to be created.
class FullDisk : public InMemoryFileSystem {
 public:
  explicit FullDisk(long room) : room_(room) {}
  std::unique_ptr<OutputFile> createOutput(std::string_view name) override {
    if (room_ < 0) return nullptr;
    return std::make_unique<Limited>(InMemoryFileSystem::createOutput(name), room_);
  }

 private:
  class Limited : public OutputFile {
   public:
    Limited(std::unique_ptr<OutputFile> inner, long room) : inner_(std::move(inner)), room_(room) {}
    bool write(std::span<const std::uint8_t> bytes) override {
      room_ -= static_cast<long>(bytes.size());
      return room_ >= 0 && inner_->write(bytes);
    }
    bool commit() override { return inner_->commit(); }

   private:
    std::unique_ptr<OutputFile> inner_;
    long room_;
  };
  long room_;
};

// A piece of a run as the writers are: screen lines, lines of its file,
// notes without screen text between them, text quoted from a file, a commit
// and, when asked, a stop after it.
void piece(Screen& screen, OutputWriter out, bool stopAfterCommit) {
  screen.writeLine("Writing OUT.TXT file");
  for (int i = 1; i <= 6; ++i) {
    out.writeLine("line " + std::to_string(i));
    if (i % 2 == 0) report(screen, "", {"OUT.TXT", i, Severity::Warning, "note " + std::to_string(i)});
    out.writeLine("more " + std::to_string(i));
    screen.writeLine("Item " + std::to_string(i));
  }
  screen.writeFromFile("quoted\x1b\n");
  out.commit();
  if (!stopAfterCommit) return;
  report(screen, "stopped\n", {"", 0, Severity::Error, "stopped"});
  throw FatalStop{EXIT_STOPPED};
}

struct Outcome {
  std::string screen;
  std::vector<std::string> diagnostics;
  int errors = 0;
  int warnings = 0;
  std::optional<std::string> file;
  bool stopped = false;
  bool operator==(const Outcome&) const = default;
};

Outcome outcomeOf(CapturedConsole& console, Screen& screen, FullDisk& files, bool stopped) {
  Outcome o{console.text(), {}, screen.diagnostics().errors, screen.diagnostics().warnings,
            files.get("OUT.TXT"), stopped};
  for (const Diagnostic& d : screen.diagnostics().list) o.diagnostics.push_back(formatDiagnostic(d, "test"));
  return o;
}

Outcome runHere(long room, bool stopAfterCommit) {
  CapturedConsole console;
  Screen screen(console);
  FullDisk files(room);
  bool stopped = false;
  try {
    piece(screen, OutputWriter(files, screen, "OUT.TXT"), stopAfterCommit);
  } catch (const FatalStop&) {
    stopped = true;
  }
  return outcomeOf(console, screen, files, stopped);
}

Outcome runInJournal(long room, bool stopAfterCommit) {
  Journal journal(false);
  std::exception_ptr pieceStopped;
  try {
    piece(journal.screen(), journal.createOutput("OUT.TXT"), stopAfterCommit);
  } catch (...) {
    pieceStopped = std::current_exception();
  }
  CapturedConsole console;
  Screen screen(console);
  screen.writeLine("before");
  FullDisk files(room);
  bool stopped = false;
  try {
    journal.play(screen, files);
    if (pieceStopped) std::rethrow_exception(pieceStopped);
  } catch (const FatalStop&) {
    stopped = true;
  }
  Outcome o = outcomeOf(console, screen, files, stopped);
  EXPECT_EQ(o.screen.substr(0, 7), "before\n");
  o.screen.erase(0, 7);
  return o;
}

// Played back, the piece leaves the screen, the diagnostics and the file as
// it does run in place, wherever the disk fills up and whether or not the
// piece stops itself.
TEST(JournalTest, PlayedBackAsIfRunInPlace) {
  for (bool stopAfterCommit : {false, true})
    for (long room : {1000L, -1L, 0L, 7L, 20L, 30L, 45L, 60L, 80L, 95L}) {
      SCOPED_TRACE("room " + std::to_string(room) + (stopAfterCommit ? ", stopping" : ""));
      Outcome here = runHere(room, stopAfterCommit);
      EXPECT_EQ(runInJournal(room, stopAfterCommit), here);
    }
}

TEST(JournalTest, AWholeRunShowsEverythingAndPublishesTheFile) {
  Outcome o = runInJournal(1000, false);
  EXPECT_FALSE(o.stopped);
  EXPECT_EQ(o.file, std::optional<std::string>("line 1\r\nmore 1\r\nline 2\r\nmore 2\r\nline 3\r\nmore 3\r\n"
                                               "line 4\r\nmore 4\r\nline 5\r\nmore 5\r\nline 6\r\nmore 6\r\n"));
  EXPECT_EQ(o.warnings, 3);
  EXPECT_EQ(o.diagnostics, (std::vector<std::string>{"OUT.TXT:2: warning: note 2",
                                                     "OUT.TXT:4: warning: note 4",
                                                     "OUT.TXT:6: warning: note 6"}));
}

}  // namespace
}  // namespace zorq
