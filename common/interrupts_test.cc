/*
 * Lets forked children be ended by stop signals and checks from the parent how each one ended and
 * what it left behind, either files in a temporary folder or bytes on a pipe. A child leaves by a
 * signal or by _exit, so it never returns into the test runner. The parent waits for the child
 * before it looks at the results.
 */
#include "common/interrupts.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "common/file_system.h"
#include "testing/temporary_folder.h"

namespace zorq {
namespace {

namespace fs = std::filesystem;

using testing::TemporaryFolder;

// Gives each test a folder of its own; inChild enters it before body runs, so plain file names
// land there.
class InterruptedRun : public ::testing::Test {
 protected:
  // Runs body in a child process in the folder; returns its wait status.
  int inChild(const std::function<void(RealFileSystem&)>& body) {
    pid_t pid = fork();
    if (pid == 0) {
      // As in a session of its own, whatever this test process ignores.
      for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) std::signal(signal, SIG_DFL);
      RealFileSystem files;
      // Status 90 tells a folder that could not be entered from a normal end; the tests then fail
      // on the wait status.
      if (!files.changeDirectory(folder_.path().string())) _exit(90);
      body(files);
      // Reached when no signal ended body. _exit skips the exit handlers and the buffered output
      // copied from the test process.
      _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
  }

  std::vector<std::string> entries() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.path()))
      names.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order, and the tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
  }

  TemporaryFolder folder_;
};

// Stops in the middle of an output: the bytes are written but not committed, and out is still
// alive, so only the signal handler can clean up.
void writeAndStop(RealFileSystem& files, int signal) {
  auto out = files.createOutput("GAME.DAB");
  std::string text(100000, 'x');
  out->write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  raise(signal);
}

TEST_F(InterruptedRun, SignalRemovesTheTemporaryFileAndEndsByThatSignal) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
    SCOPED_TRACE(signal);
    folder_.write("GAME.DAB", "earlier build");
    int status = inChild([&](RealFileSystem& files) { writeAndStop(files, signal); });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), signal);
    EXPECT_EQ(entries(), std::vector<std::string>{"GAME.DAB"});
    EXPECT_EQ(folder_.read("GAME.DAB"), "earlier build");
  }
}

// The handlers are looked at once per process; a forked child, whose
// actions were put back to the defaults, looks again.
TEST_F(InterruptedRun, AChildForkedAfterTheHandlersWereSetUpSetsThemUpAgain) {
  RealFileSystem files;
  ASSERT_TRUE(files.changeDirectory(folder_.path().string()));
  // Sets the handlers up in the parent, so the fork copies handlersChecked as true. Since inChild
  // puts the default actions back, the child would die without cleaning up if the fork hook did
  // not clear that flag.
  files.createOutput("GAME.DA1").reset();
  folder_.write("GAME.DAB", "earlier build");
  int status = inChild([](RealFileSystem& child) { writeAndStop(child, SIGTERM); });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_EQ(entries(), std::vector<std::string>{"GAME.DAB"});
  EXPECT_EQ(folder_.read("GAME.DAB"), "earlier build");
}

TEST_F(InterruptedRun, EveryOpenOutputIsRemoved) {
  int status = inChild([](RealFileSystem& files) {
    auto first = files.createOutput("GAME.DA1");
    auto second = files.createOutput("GAME.DA2");
    auto third = files.createOutput("GAME.DA3");
    // Dropped without a commit before the signal, so its file must be gone as well for the folder
    // to end up empty.
    third.reset();
    raise(SIGTERM);
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_TRUE(entries().empty());
}

TEST_F(InterruptedRun, CommittedFilesStay) {
  int status = inChild([](RealFileSystem& files) {
    auto done = files.createOutput("GAME.DAB");
    // Once committed, the file has its final name and is out of the handler's reach; only the open
    // GAME.MSB is removed.
    done->commit();
    auto open = files.createOutput("GAME.MSB");
    raise(SIGINT);
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGINT);
  EXPECT_EQ(entries(), std::vector<std::string>{"GAME.DAB"});
}

TEST_F(InterruptedRun, IgnoredSignalStaysIgnored) {
  int status = inChild([](RealFileSystem& files) {
    // Must come before createOutput: installHandlers takes over only signals that still have their
    // default action.
    std::signal(SIGINT, SIG_IGN);
    auto out = files.createOutput("GAME.DAB");
    raise(SIGINT);
    out->commit();
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(entries(), std::vector<std::string>{"GAME.DAB"});
}

TEST_F(InterruptedRun, DeferredSignalActsWhenTheStepIsDone) {
  int status = inChild([](RealFileSystem& files) {
    auto out = files.createOutput("GAME.DAB");
    {
      InterruptsDeferred deferred;
      // The signal stays pending through the commit and acts when deferred is destroyed, so the
      // file is in place before the process ends.
      raise(SIGTERM);
      out->commit();
    }
    // Reached only if the held signal were lost; WIFSIGNALED would then be false.
    _exit(0);
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_EQ(entries(), std::vector<std::string>{"GAME.DAB"});
}

// Runs body in a child whose standard output is a pipe; returns its wait
// status and what it wrote there.
std::pair<int, std::string> withOutputCaptured(const std::function<void()>& body) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {-1, ""};
  pid_t pid = fork();
  if (pid == 0) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    body();
    _exit(0);
  }
  // While the parent held this end open, the read loop below would never see the end of the
  // output.
  close(pipeEnds[1]);
  std::string output;
  char buffer[256];
  // Reads to the end before waitpid, so a child facing a full pipe is not left waiting for a
  // reader.
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, n);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return {status, output};
}

TEST(TerminalRestore, IsWrittenWhenASignalEndsTheRun) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    auto [status, output] = withOutputCaptured([signal] {
      setTerminalRestore("first");
      // Replaces the first text rather than adding to it, so "first" must not show up in the
      // output.
      setTerminalRestore("\x1b[0m\x1b[?25h");
      raise(signal);
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), signal);
    EXPECT_EQ(output, "\x1b[0m\x1b[?25h");
  }
}

TEST(TerminalRestore, NothingOnceTheRunHasPutTheTerminalBack) {
  auto [status, output] = withOutputCaptured([] {
    setTerminalRestore("\x1b[0m");
    // An empty text sets the length to zero: the handlers installed by the call above stay, but
    // write nothing to the terminal.
    setTerminalRestore({});
    rememberTemporaryFile("/nonexistent/zorq-restore-test");
    raise(SIGTERM);
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(output, "");
}

TEST(TerminalRestore, LongTextsAreCut) {
  auto [status, output] = withOutputCaptured([] {
    // Of these 74 bytes the handler writes the first 64.
    setTerminalRestore(std::string(TERMINAL_RESTORE_CAPACITY + 10, 'x'));
    raise(SIGINT);
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(output, std::string(TERMINAL_RESTORE_CAPACITY, 'x'));
}

}  // namespace
}  // namespace zorq
