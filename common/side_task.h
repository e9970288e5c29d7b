// Work done on a thread beside the caller's, its result (or what it threw)
// taken back with get().
#pragma once

#include <functional>
#include <future>
#include <system_error>
#include <thread>
#include <utility>

namespace zorq {

// Keeps the calling thread off the given processor where the system lets it
// choose (nothing elsewhere, or when no other processor is allowed): a new
// thread is often started on its parent's processor, and on a virtual
// machine the two then take turns there for most of their run.
void leaveProcessor(int processor);

// The processor the calling thread runs on; -1 where it cannot be told.
int currentProcessor();

// Where the system cannot start another thread, the work is done at once on
// the caller's, and get() gives its result all the same.
template <typename Result>
class SideTask {
 public:
  explicit SideTask(std::function<Result()> work)
      : task_(std::move(work)), result_(task_.get_future()) {
    try {
      thread_ = std::thread([this, processor = currentProcessor()] {
        leaveProcessor(processor);
        task_();
      });
    } catch (const std::system_error&) {
      task_();
    }
  }
  // Waits for the work when its result was never taken.
  ~SideTask() {
    if (thread_.joinable()) thread_.join();
  }
  SideTask(const SideTask&) = delete;
  SideTask& operator=(const SideTask&) = delete;

  // Waits for the work; throws what it threw.
  Result get() { return result_.get(); }

 private:
  std::packaged_task<Result()> task_;
  std::future<Result> result_;
  std::thread thread_;
};

}  // namespace zorq
