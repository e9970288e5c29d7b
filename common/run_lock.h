// One run at a time per game and folder: an advisory lock on one of the
// game's files that neither program replaces, held for the whole run.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace zorq {

class RunLock {
 public:
  RunLock() = default;
  explicit RunLock(int descriptor) : descriptor_(descriptor) {}
  RunLock(RunLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  RunLock& operator=(RunLock&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
  }
  RunLock(const RunLock&) = delete;
  RunLock& operator=(const RunLock&) = delete;
  // Closing the file releases the lock.
  ~RunLock();

  bool held() const { return descriptor_ >= 0; }

 private:
  int descriptor_ = -1;
};

// Locks the regular file at path, waiting while another run holds it;
// beforeWaiting is called once before the wait. Not held when the file
// cannot be opened or is no regular file: the run meets that when it reads it.
RunLock lockFile(const std::string& path, const std::function<void()>& beforeWaiting);

}  // namespace zorq
