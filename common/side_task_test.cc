/*
 * Checks that a SideTask hands back a result or an exception and finishes its work before it is
 * destroyed. On Linux it also reads affinity masks to see which processors the work was left.
 */
#include "common/side_task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace zorq {
namespace {

TEST(SideTaskTest, GivesBackTheResultOrWhatTheWorkThrew) {
  SideTask<std::string> task([] { return std::string("planned"); });
  EXPECT_EQ(task.get(), "planned");
  SideTask<int> failing([]() -> int { throw std::runtime_error("no plan"); });
  EXPECT_THROW(failing.get(), std::runtime_error);
}

TEST(SideTaskTest, AnUntakenResultIsWaitedFor) {
  bool done = false;
  { SideTask<int> task([&] { return done = true; }); }
  // The destructor has joined the thread by now, so done is set and can be read without a race.
  EXPECT_TRUE(done);
}

#if defined(__linux__)
// With its caller held to two processors, the work is left the one the
// caller was not on.
TEST(SideTaskTest, WorkLeavesTheCallersProcessor) {
  cpu_set_t allowed;
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  if (CPU_COUNT(&allowed) < 2) GTEST_SKIP() << "one processor only";
  cpu_set_t two;
  CPU_ZERO(&two);
  // Ends because at least two processors are allowed, as checked above.
  for (int processor = 0; CPU_COUNT(&two) < 2; ++processor)
    if (CPU_ISSET(processor, &allowed)) CPU_SET(processor, &two);
  // The new thread inherits this mask, so giving up the caller's processor leaves it one.
  ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
  SideTask<cpu_set_t> task([] {
    cpu_set_t mine;
    sched_getaffinity(0, sizeof mine, &mine);
    return mine;
  });
  cpu_set_t left = task.get();
  sched_setaffinity(0, sizeof allowed, &allowed);
  EXPECT_EQ(CPU_COUNT(&left), 1);
}

TEST(SideTaskTest, AnUnknownProcessorChangesNothing) {
  // Run on its own thread, so a mask changed by mistake would not reach later tests.
  std::thread([] {
    cpu_set_t before, after;
    sched_getaffinity(0, sizeof before, &before);
    leaveProcessor(-1);
    sched_getaffinity(0, sizeof after, &after);
    EXPECT_TRUE(CPU_EQUAL(&before, &after));
  }).join();
}
#endif

}  // namespace
}  // namespace zorq
