/*
 * Counts the CPUs the calling thread may run on, which can be fewer than the machine has.
 */
#include "plugins/korvath/beamcalc/available_cores.h"

#include <algorithm>
#include <thread>

#include <sched.h>

namespace korvath {

unsigned AvailableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
    // hardware_concurrency may return 0 when the count is unknown; the result is then 1.
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace korvath
