/*
 * Takes an exclusive flock, first without blocking and then, when another holder refuses it, with
 * a blocking call after telling the caller. The descriptor belongs to a RunLock before the checks,
 * so an early return closes it.
 */
#include "common/run_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zorq {

RunLock::~RunLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

RunLock lockFile(const std::string& path, const std::function<void()>& beforeWaiting) {
  // Non-blocking, so that a FIFO under the name cannot hold the run up.
  int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return {};
  RunLock held(descriptor);
  struct stat status;
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return {};
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return held;
  if (errno != EWOULDBLOCK) return {};
  beforeWaiting();
  int result;
  // A signal can interrupt the wait, so EINTR starts it again.
  while ((result = flock(descriptor, LOCK_EX)) != 0 && errno == EINTR) {
  }
  if (result != 0) return {};
  return held;
}

}  // namespace zorq
