/*
 * Checks the lock against real files in a temporary folder. One test lets two threads compete for
 * the same file; the others cover a free lock, its move to another owner, and paths that must give
 * no lock.
 */
#include "common/run_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "testing/temporary_folder.h"

namespace zorq {
namespace {

namespace fs = std::filesystem;

using testing::TemporaryFolder;

class RunLockTest : public ::testing::Test {
 protected:
  RunLockTest() { folder_.write("GAME.DAT", "source"); }

  std::string path(const char* name) const { return (folder_.path() / name).string(); }

  TemporaryFolder folder_;
};

TEST_F(RunLockTest, ASecondLockWaitsForTheFirstAndSaysSoOnce) {
  // Held through a pointer so that reset() can release it in the middle of the test. Two opens of
  // one file conflict under flock even within a process, so threads can stand for two runs.
  auto first = std::make_unique<RunLock>(lockFile(path("GAME.DAT"), [] {}));
  ASSERT_TRUE(first->held());
  std::atomic<int> waits = 0;
  std::atomic<bool> taken = false;
  std::thread second([&] {
    RunLock lock = lockFile(path("GAME.DAT"), [&] { ++waits; });
    taken = lock.held();
  });
  // The second lock is refused while the first is held, however long.
  while (waits == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Gives a lock that wrongly succeeded time to set taken.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(taken);
  first.reset();
  second.join();
  EXPECT_TRUE(taken);
  EXPECT_EQ(waits, 1);
}

TEST_F(RunLockTest, AFreeLockIsTakenWithoutWaiting) {
  RunLock lock = lockFile(path("GAME.DAT"), [] { ADD_FAILURE() << "waited"; });
  EXPECT_TRUE(lock.held());
  RunLock moved = std::move(lock);
  EXPECT_TRUE(moved.held());
  // The move left -1 behind, so one owner closes the descriptor.
  EXPECT_FALSE(lock.held());
}

// Nothing to lock: a missing file, a directory, a FIFO (never waited on).
TEST_F(RunLockTest, OnlyARegularFileIsLocked) {
  fs::create_directory(folder_.path() / "DIR.DAT");
  ASSERT_EQ(mkfifo(path("FIFO.DAT").c_str(), 0644), 0);
  for (const char* name : {"NONE.DAT", "DIR.DAT", "FIFO.DAT"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(lockFile(path(name), [] { ADD_FAILURE() << "waited"; }).held());
  }
}

}  // namespace
}  // namespace zorq
