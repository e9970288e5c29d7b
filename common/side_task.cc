/*
 * Moves the calling thread off a processor by narrowing its affinity mask; on systems other than
 * Linux it does nothing.
 */
#include "common/side_task.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace zorq {

#if defined(__linux__)

void leaveProcessor(int processor) {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (processor < 0 || processor >= CPU_SETSIZE ||
      sched_getaffinity(0, sizeof allowed, &allowed) != 0)
    return;
  // Clearing the last allowed processor would leave an empty mask, which the system refuses.
  if (!CPU_ISSET(processor, &allowed) || CPU_COUNT(&allowed) < 2) return;
  CPU_CLR(processor, &allowed);
  sched_setaffinity(0, sizeof allowed, &allowed);
}

int currentProcessor() { return sched_getcpu(); }

#else

void leaveProcessor(int) {}

int currentProcessor() { return -1; }

#endif

}  // namespace zorq
