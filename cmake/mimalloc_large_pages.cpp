// Linked into each executable that takes mimalloc (cmake/QuarnelAllocator.cmake): its segments
// are asked for in 2 MiB pages. A calculation walks tens of megabytes of small blocks, and with
// 4 KiB pages the walk misses the TLB the more often the larger the storey: its formwork grew
// ×11.1-11.3 for ×10 beams with them, ×10.7 with large pages.
#include <mimalloc.h>

namespace {

// Run while the executable's statics are made, before main starts a thread: the segments
// made since (every worker thread's, and the main thread's past its first) take the large pages.
// Where the system has none to give, mimalloc falls back to small ones.
[[maybe_unused]] const bool largePagesAsked = (mi_option_enable(mi_option_large_os_pages), true);

} // namespace
