/*
 * Starts a program as a child process with fork and execve, and reports how it ended, what it
 * wrote and its peak memory. One way of running sends the two output streams to files that are
 * read back afterwards; the other holds a conversation over a pseudo-terminal, answering texts as
 * they appear. Both prepare the arguments and environment before the fork, and both finish in
 * awaitProgram, which reaps the child.
 */
#include "tests/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <thread>

extern char** environ;

namespace zorq::testing {

namespace {

// The "=" makes the whole name match: TERM covers "TERM=xterm" but not "TERMINFO=/x".
bool setsVariable(std::string_view entry,
                  const std::vector<std::pair<std::string, std::string>>& environment) {
  for (const auto& [name, value] : environment)
    if (entry.starts_with(name + "=")) return true;
  return false;
}

// The child's environment: this process's, without any drive mapping, with
// the given variables.
std::vector<std::string> childEnvironment(
    const std::vector<std::pair<std::string, std::string>>& environment) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string_view text = *entry;
    // Inherited entries that are about to be replaced are dropped, so the program never finds an
    // old value ahead of the new one.
    if (!text.starts_with("ZORQ_DRIVE_") && !setsVariable(text, environment))
      result.emplace_back(text);
  }
  for (const auto& [name, value] : environment) result.push_back(name + "=" + value);
  return result;
}

// The pointers lead into the given strings, so those must stay alive and unchanged until execve;
// the closing null marks the end of the list for it.
std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> result;
  for (auto& text : texts) result.push_back(text.data());
  result.push_back(nullptr);
  return result;
}

using Clock = std::chrono::steady_clock;

// Waits for the program to end (killing it when it hangs); its status and
// peak memory.
RunResult awaitProgram(pid_t pid) {
  // The time counts from this call, not from the fork, so a terminal run gets a fresh allowance
  // once its screen loop is over.
  Clock::time_point deadline = Clock::now() + std::chrono::seconds(HANG_SECONDS);
  int status = 0;
  rusage usage{};
  auto pause = std::chrono::microseconds(200);
  while (wait4(pid, &status, WNOHANG, &usage) == 0) {
    // The loop goes on after the kill, since the child must still be reaped for its status and
    // usage.
    if (Clock::now() > deadline) kill(pid, SIGKILL);
    std::this_thread::sleep_for(pause);
    // The pauses run 200, 400, 800 and so on to 12800 microseconds, then stay at 20 milliseconds:
    // short runs are noticed quickly, long ones cost little polling.
    pause = std::min<std::chrono::microseconds>(pause * 2, std::chrono::milliseconds(20));
  }
  RunResult result;
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.peakMemoryKiB = usage.ru_maxrss;
  return result;
}

}  // namespace

RunResult runProgram(const std::string& program, const std::vector<std::string>& arguments,
                     const std::filesystem::path& folder,
                     const std::vector<std::pair<std::string, std::string>>& environment) {
  // The captures live outside the folder, so the program sees only its files.
  TemporaryFolder captures;
  std::filesystem::path outPath = captures.path() / "stdout";
  std::filesystem::path errPath = captures.path() / "stderr";
  std::vector<std::string> variables = childEnvironment(environment);
  std::vector<char*> envp;
  for (auto& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = fork();
  // Tests call this from several threads at once, so the child makes only plain system calls; a
  // lock held by another thread at the fork would never be released here.
  if (pid == 0) {
    int in = open("/dev/null", O_RDONLY);
    int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    // _exit skips the exit handlers and stream buffers copied from the parent. A relative program
    // path is resolved after this change of folder.
    if (chdir(folder.c_str()) != 0) _exit(126);
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  RunResult result = awaitProgram(pid);
  // Read only after the child has ended, when its output is complete. Files, unlike pipes, cannot
  // fill up and block it meanwhile.
  result.output = captures.read("stdout");
  result.errors = captures.read("stderr");
  return result;
}

RunResult runProgramOnTerminal(
    const std::string& program, const std::vector<std::string>& arguments,
    const std::filesystem::path& folder, const std::vector<std::string>& pressReturnAt,
    std::string_view stopAt, int signal,
    const std::vector<std::pair<std::string, std::string>>& environment) {
  int terminal = posix_openpt(O_RDWR | O_NOCTTY);
  if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0)
    throw std::runtime_error("no pseudo-terminal");
  // Copied at once, as ptsname may reuse its buffer on the next call.
  std::string side = ptsname(terminal);
  std::vector<std::string> variables = childEnvironment(environment);
  std::vector<char*> envp = pointers(variables);
  std::vector<std::string> words = {program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv = pointers(words);
  pid_t pid = fork();
  if (pid == 0) {
    // A session of its own, in which the stop signals act as they would.
    for (int stop : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) std::signal(stop, SIG_DFL);
    // Must precede the open: only a session leader that has no controlling terminal can gain one
    // by it.
    setsid();
    int screen = open(side.c_str(), O_RDWR);  // becomes the controlling terminal
    dup2(screen, 0);
    dup2(screen, 1);
    dup2(screen, 2);
    close(terminal);
    if (chdir(folder.c_str()) != 0) _exit(126);
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  std::string output;
  std::size_t seen = 0;     // the screen up to here has been answered
  std::size_t returns = 0;  // the RETURNs typed so far
  bool signalled = false;
  Clock::time_point deadline = Clock::now() + std::chrono::seconds(HANG_SECONDS);
  while (Clock::now() < deadline) {
    pollfd ready{terminal, POLLIN, 0};
    // The short timeout lets the deadline be checked even while the program is silent.
    if (poll(&ready, 1, 100) <= 0) continue;
    char buffer[4096];
    ssize_t n = read(terminal, buffer, sizeof buffer);
    if (n <= 0) break;  // the program has ended and closed the terminal
    output.append(buffer, n);
    if (returns < pressReturnAt.size()) {
      // Searches the collected output, not just this read, so a text split across two reads is
      // still found.
      std::size_t at = output.find(pressReturnAt[returns], seen);
      if (at == std::string::npos) continue;
      // Moving past the match means a text listed twice must appear twice before the second
      // RETURN.
      seen = at + pressReturnAt[returns].size();
      ++returns;
      if (write(terminal, "\r", 1) != 1) break;
    } else if (!signalled && !stopAt.empty() && output.find(stopAt, seen) != std::string::npos) {
      kill(pid, signal);
      // Reading continues after the signal, so what the program prints while stopping is captured
      // too.
      signalled = true;
    }
  }
  if (Clock::now() >= deadline) kill(pid, SIGKILL);
  RunResult result = awaitProgram(pid);
  close(terminal);
  // Standard error shares the terminal, so its text is in here and errors stays empty.
  result.output = output;
  return result;
}

}  // namespace zorq::testing
