// Runs a program several times in a folder, with standard input and output
// on /dev/null, and reports the median, lowest and highest wall time and the
// peak resident memory of the runs. Every run must exit with status 0.
//
//   measure RUNS FOLDER PROGRAM [ARGUMENT...]
//
// Prints one line: median_ms=M min_ms=L max_ms=H peak_kib=P

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Run {
  double milliseconds;
  long peakKib;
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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: measure RUNS FOLDER PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  int runs = std::atoi(argv[1]);
  if (runs < 1) runs = 1;
  const char* folder = argv[2];
  char** program = argv + 3;
  runOnce(folder, program);  // warms the file cache; not counted
  std::vector<double> times;
  long peak = 0;
  for (int i = 0; i < runs; ++i) {
    Run r = runOnce(folder, program);
    times.push_back(r.milliseconds);
    peak = std::max(peak, r.peakKib);
  }
  std::sort(times.begin(), times.end());
  std::size_t n = times.size();
  double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
  std::printf("median_ms=%.3f min_ms=%.3f max_ms=%.3f peak_kib=%ld\n", median, times.front(),
              times.back(), peak);
  return 0;
}
