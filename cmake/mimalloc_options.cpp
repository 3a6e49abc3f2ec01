// Linked into each executable that takes mimalloc (cmake/QuarnelAllocator.cmake): the
// allocator's options, set while the executable's statics are made, before main starts a thread.
#include <mimalloc.h>

#include <cstddef>

namespace {

// Its segments are asked for in 2 MiB pages. A calculation walks tens of megabytes of small
// blocks, and with 4 KiB pages the walk misses the TLB the more often the larger the storey: its
// formwork grew ×11.1-11.3 for ×10 beams with them, ×10.7 with large pages. The segments made
// since (every worker thread's, and the main thread's past its first) take them; where the
// system has none to give, mimalloc falls back to small ones.
[[maybe_unused]] const bool largePagesAsked = (mi_option_enable(mi_option_large_os_pages), true);

// The segments come from one range of address space taken at the start, and what is freed in it
// is given back to the system only after a while. Without it the open of a project lost the
// memory of the project before to the system the moment it was freed, and read the new model
// into pages the system had to find and clear again: a third of the read of a 700 000-entity
// model (its median 69 ms against 47 with the range, in 20 opens each taken in turns, the
// read alone). Only what is touched takes memory; past the range mimalloc asks the system as
// before, and where the range cannot be had nothing changes.
constexpr std::size_t kReservedBytes = std::size_t{2} << 30;
constexpr long kPageReturnDelayMs = 1000;
constexpr long kSegmentReturnDelayMs = 2000;

[[maybe_unused]] const bool rangeTaken = [] {
    mi_option_set(mi_option_decommit_delay, kPageReturnDelayMs);
    mi_option_set(mi_option_segment_decommit_delay, kSegmentReturnDelayMs);
    return mi_reserve_os_memory(kReservedBytes, true, true) == 0;
}();

} // namespace
