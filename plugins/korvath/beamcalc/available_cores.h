// How many threads a batch may run side by side when it is asked for "as many as there are
// cores".
#pragma once

namespace korvath {

// The cores this process may run on, which under a CPU affinity (taskset, a container's
// share) are fewer than the machine's; at least one.
unsigned AvailableCores();

} // namespace korvath
