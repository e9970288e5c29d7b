#include "common/interrupts.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>

namespace zorq {

namespace {

// A run has a handful of outputs open at once; each slot holds one path.
std::array<std::atomic<char*>, 32> temporaryFiles{};
static_assert(std::atomic<char*>::is_always_lock_free);

// Written by the handler with write(2): a fixed buffer and its length, set
// with the length zero meanwhile, so the handler never sees half a text.
std::array<char, TERMINAL_RESTORE_CAPACITY> terminalRestore{};
std::atomic<std::size_t> terminalRestoreLength{0};
static_assert(std::atomic<std::size_t>::is_always_lock_free);

// Interrupt, termination, a closed terminal, and a closed pipe on the screen's
// side (a write to it would end the run by SIGPIPE).
constexpr std::array<int, 4> STOP_SIGNALS = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

// Uses only unlink, write and raise, which are safe in a signal handler.
// The files go first: a write to a closed screen could end the run at once.
extern "C" void removeTemporaryFilesAndStop(int signal) {
  for (auto& slot : temporaryFiles)
    if (char* path = slot.load()) unlink(path);
  if (std::size_t length = terminalRestoreLength.load(); length > 0) {
    ssize_t ignored = write(STDOUT_FILENO, terminalRestore.data(), length);
    static_cast<void>(ignored);
  }
  // SA_RESETHAND has put back the default action and SA_NODEFER lets it act
  // at once: the process ends by this signal.
  raise(signal);
}

// Set once the stop signals have been looked at in this process: nothing
// else here changes their actions, so a run looks once, not for every file.
// A forked child, which may change them, looks again.
std::atomic<bool> handlersChecked{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void checkHandlersAgain() { handlersChecked.store(false); }

// Takes over every stop signal that still has its default action; one that
// is ignored (as under nohup) stays ignored.
void installHandlers() {
  if (handlersChecked.load()) return;
  [[maybe_unused]] static const int forks = pthread_atfork(nullptr, nullptr, checkHandlersAgain);
  handlersChecked.store(true);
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

void setTerminalRestore(std::string_view bytes) {
  if (!bytes.empty()) installHandlers();
  std::size_t length = std::min(bytes.size(), terminalRestore.size());
  terminalRestoreLength.store(0);
  std::copy_n(bytes.data(), length, terminalRestore.data());
  terminalRestoreLength.store(length);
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
