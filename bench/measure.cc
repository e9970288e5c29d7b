// Runs one or more commands several times in a folder, with standard input
// and output on /dev/null, and reports for each the median, lowest and
// highest wall time and the peak resident memory of its runs. The commands
// take turns, so a change in the machine's load falls on all of them alike.
// Every run must exit with status 0.
//
//   measure RUNS FOLDER PROGRAM [ARGUMENT...] [-- PROGRAM [ARGUMENT...]]...
//
// Prints one line per command: median_ms=M min_ms=L max_ms=H peak_kib=P

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

struct Run {
  double milliseconds;
  long peakKib;
};

struct Command {
  std::vector<char*> argv;  // ends with nullptr
  std::vector<double> times;
  long peakKib = 0;
};

[[noreturn]] void runChild(const char* folder, char** argv) {
  int null = open("/dev/null", O_RDWR);
  if (null < 0 || chdir(folder) != 0) _exit(126);
  dup2(null, STDIN_FILENO);
  dup2(null, STDOUT_FILENO);
  execv(argv[0], argv);
  _exit(127);
}

Run runOnce(const char* folder, char** argv) {
  auto start = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child < 0) {
    std::perror("measure: fork");
    std::exit(2);
  }
  if (child == 0) runChild(folder, argv);
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) {
    std::perror("measure: wait4");
    std::exit(2);
  }
  auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "measure: %s in %s ended with status %d\n", argv[0], folder,
                 WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    std::exit(1);
  }
  return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

std::vector<Command> splitCommands(int argc, char** argv) {
  std::vector<Command> commands(1);
  for (int i = 3; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--") {
      commands.back().argv.push_back(nullptr);
      commands.emplace_back();
    } else {
      commands.back().argv.push_back(argv[i]);
    }
  }
  commands.back().argv.push_back(nullptr);
  return commands;
}

double median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  std::size_t n = times.size();
  return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: measure RUNS FOLDER PROGRAM [ARGUMENT...] [-- PROGRAM...]\n");
    return 2;
  }
  int runs = std::max(1, std::atoi(argv[1]));
  const char* folder = argv[2];
  std::vector<Command> commands = splitCommands(argc, argv);
  for (Command& c : commands) {
    if (c.argv.size() < 2) {
      std::fprintf(stderr, "measure: a command without a program\n");
      return 2;
    }
    runOnce(folder, c.argv.data());  // warms the file cache; not counted
  }
  for (int i = 0; i < runs; ++i) {
    for (Command& c : commands) {
      Run r = runOnce(folder, c.argv.data());
      c.times.push_back(r.milliseconds);
      c.peakKib = std::max(c.peakKib, r.peakKib);
    }
  }
  for (const Command& c : commands) {
    std::printf("median_ms=%.3f min_ms=%.3f max_ms=%.3f peak_kib=%ld\n", median(c.times),
                *std::min_element(c.times.begin(), c.times.end()),
                *std::max_element(c.times.begin(), c.times.end()), c.peakKib);
  }
  return 0;
}
