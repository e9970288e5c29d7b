#include "common/console.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zorq {
namespace {

// What arrives on the descriptor within a few seconds, up to `until`.
std::string readUntil(int descriptor, const std::string& until) {
  std::string got;
  while (got.find(until) == std::string::npos) {
    pollfd ready{descriptor, POLLIN, 0};
    if (poll(&ready, 1, 10000) <= 0) break;
    char buffer[256];
    ssize_t n = read(descriptor, buffer, sizeof buffer);
    if (n <= 0) break;
    got.append(buffer, static_cast<std::size_t>(n));
  }
  return got;
}

// Standard output on a pipe (as under `| tee log`) gets each line as soon as
// it is ended, while the run goes on.
TEST(TerminalConsole, AScreenOnAPipeGetsEachLineAtOnce) {
  int screen[2], gate[2];
  ASSERT_EQ(pipe(screen), 0);
  ASSERT_EQ(pipe(gate), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    dup2(screen[1], STDOUT_FILENO);
    close(screen[0]);
    close(gate[1]);
    TerminalConsole console(true);
    console.write("BIG Compiling LANTERN\n");
    console.write("a line not ended yet");
    char go;
    if (read(gate[0], &go, 1) != 1) _exit(3);
    console.write("\n");
    _exit(console.outputFailed() ? 2 : 0);
  }
  close(screen[1]);
  close(gate[0]);
  EXPECT_EQ(readUntil(screen[0], "\n"), "BIG Compiling LANTERN\n");
  ASSERT_EQ(write(gate[1], "x", 1), 1);
  EXPECT_EQ(readUntil(screen[0], "\n"), "a line not ended yet\n");
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  close(screen[0]);
  close(gate[1]);
}

// Standard output on a file gets the screen text in blocks: nothing of it
// before a flush (every publish of a file flushes), all of it after.
TEST(TerminalConsole, AScreenOnAFileGetsItsTextInBlocks) {
  std::filesystem::path log =
      std::filesystem::temp_directory_path() / ("screen-" + std::to_string(getpid()) + ".txt");
  int ready[2], gate[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(gate), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (std::freopen(log.c_str(), "w", stdout) == nullptr) _exit(3);
    TerminalConsole console(true);
    console.write("BIG Compiling LANTERN\n");
    char go;
    if (write(ready[1], "x", 1) != 1 || read(gate[0], &go, 1) != 1) _exit(3);
    console.flush();
    if (write(ready[1], "x", 1) != 1) _exit(3);
    _exit(console.outputFailed() ? 2 : 0);
  }
  auto content = [&] {
    std::ostringstream text;
    text << std::ifstream(log).rdbuf();
    return text.str();
  };
  char signal;
  ASSERT_EQ(read(ready[0], &signal, 1), 1);
  EXPECT_EQ(content(), "");
  ASSERT_EQ(write(gate[1], "x", 1), 1);
  ASSERT_EQ(read(ready[0], &signal, 1), 1);
  EXPECT_EQ(content(), "BIG Compiling LANTERN\n");
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (int descriptor : {ready[0], ready[1], gate[0], gate[1]}) close(descriptor);
  std::filesystem::remove(log);
}

}  // namespace
}  // namespace zorq
