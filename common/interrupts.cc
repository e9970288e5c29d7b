#include "common/interrupts.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>

namespace zorq {

namespace {

// A run has a handful of outputs open at once; each slot holds one path.
std::array<std::atomic<char*>, 32> temporaryFiles{};
static_assert(std::atomic<char*>::is_always_lock_free);

// Interrupt, termination, a closed terminal, and a closed pipe on the screen's
// side (a write to it would end the run by SIGPIPE).
constexpr std::array<int, 4> STOP_SIGNALS = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

// Uses only unlink and raise, which are safe in a signal handler.
extern "C" void removeTemporaryFilesAndStop(int signal) {
  for (auto& slot : temporaryFiles)
    if (char* path = slot.load()) unlink(path);
  // SA_RESETHAND has put back the default action and SA_NODEFER lets it act
  // at once: the process ends by this signal.
  raise(signal);
}

// Takes over every stop signal that still has its default action; one that
// is ignored (as under nohup) stays ignored.
void installHandlers() {
  for (int signal : STOP_SIGNALS) {
    struct sigaction current = {};
    if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
    struct sigaction action = {};
    action.sa_handler = removeTemporaryFilesAndStop;
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
  }
}

sigset_t stopSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : STOP_SIGNALS) sigaddset(&set, signal);
  return set;
}

}  // namespace

int rememberTemporaryFile(const std::string& path) {
  installHandlers();
  char* copy = strdup(path.c_str());
  if (copy == nullptr) return -1;
  for (std::size_t i = 0; i < temporaryFiles.size(); ++i) {
    char* expected = nullptr;
    if (temporaryFiles[i].compare_exchange_strong(expected, copy)) return static_cast<int>(i);
  }
  std::free(copy);
  return -1;
}

void forgetTemporaryFile(int ticket) {
  if (ticket < 0 || ticket >= static_cast<int>(temporaryFiles.size())) return;
  std::free(temporaryFiles[ticket].exchange(nullptr));
}

InterruptsDeferred::InterruptsDeferred() {
  sigset_t set = stopSignals();
  sigprocmask(SIG_BLOCK, &set, &previous_);
}

InterruptsDeferred::~InterruptsDeferred() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace zorq
