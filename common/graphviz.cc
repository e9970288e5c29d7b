#include "common/graphviz.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

extern char** environ;

namespace zorq {

namespace {

using Clock = std::chrono::steady_clock;

// A descriptor closed with its owner.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(); }
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int get() const { return fd_; }
  void reset(int fd) {
    close();
    fd_ = fd;
  }

 private:
  int fd_ = -1;
};

// SIGPIPE blocked while a dot that has ended early could make a write fail;
// a SIGPIPE raised meanwhile is taken before the old mask comes back.
class PipeSignalBlock {
 public:
  PipeSignalBlock() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
  }
  ~PipeSignalBlock() {
    timespec zero{};
    while (sigtimedwait(&pipe_, nullptr, &zero) > 0) {
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }

 private:
  sigset_t pipe_;
  sigset_t old_;
};

struct Child {
  pid_t pid = -1;
  Descriptor input;   // the child's standard input, written here
  Descriptor output;  // the child's standard output, read here
};

bool makePipe(Descriptor& readEnd, Descriptor& writeEnd) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  readEnd.reset(fds[0]);
  writeEnd.reset(fds[1]);
  return true;
}

bool startDot(const char* program, Child& child) {
  Descriptor childIn, childOut;
  if (!makePipe(childIn, child.input) || !makePipe(child.output, childOut)) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, childIn.get(), 0);
  posix_spawn_file_actions_adddup2(&actions, childOut.get(), 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(program), const_cast<char*>("-Tsvg"), nullptr};
  int failed = posix_spawnp(&child.pid, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  return failed == 0;
}

// Writes the graph and reads the drawing until dot closes its output; false
// when the time or the size runs out or a pipe fails.
bool exchange(Child& child, std::string_view graph, const DotLimits& limits, Clock::time_point deadline,
              std::string& svg) {
  fcntl(child.input.get(), F_SETFL, O_NONBLOCK);
  std::size_t written = 0;
  if (graph.empty()) child.input.close();
  char buffer[1 << 16];
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd fds[2] = {{child.output.get(), POLLIN, 0}, {child.input.get(), POLLOUT, 0}};
    int count = child.input.get() >= 0 ? 2 : 1;
    if (poll(fds, count, static_cast<int>(left.count())) < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (count == 2 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
      ssize_t n = write(child.input.get(), graph.data() + written, graph.size() - written);
      if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
      if (n > 0) written += static_cast<std::size_t>(n);
      if (written == graph.size()) child.input.close();
    }
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      ssize_t n = read(child.output.get(), buffer, sizeof buffer);
      if (n < 0 && errno != EINTR) return false;
      if (n == 0) return written == graph.size();
      if (n > 0) svg.append(buffer, static_cast<std::size_t>(n));
      if (svg.size() > limits.outputBytes) return false;
    }
  }
}

// Waits for dot to end, until the deadline when it has done its work (a dot
// that closes its output and keeps running is killed then), at once otherwise.
bool endedWell(pid_t pid, bool complete, Clock::time_point deadline) {
  int status = 0;
  while (complete) {
    pid_t ended = waitpid(pid, &status, WNOHANG);
    if (ended == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (ended < 0 && errno != EINTR) return false;
    if (Clock::now() >= deadline) break;
    usleep(10000);
  }
  ::kill(pid, SIGKILL);
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return false;
  return false;
}

}  // namespace

std::optional<std::string> renderSvg(std::string_view graph, const DotLimits& limits,
                                     const char* program) {
  PipeSignalBlock block;
  Child child;
  if (!startDot(program, child)) return std::nullopt;
  auto deadline = Clock::now() + std::chrono::seconds(limits.seconds);
  std::string svg;
  bool complete = exchange(child, graph, limits, deadline, svg);
  child.input.close();
  child.output.close();
  if (!endedWell(child.pid, complete, deadline)) return std::nullopt;
  return svg;
}

}  // namespace zorq
