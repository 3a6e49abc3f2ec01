// Linked into each executable that takes mimalloc (cmake/QuarnelAllocator.cmake): the
// allocator's options, set while the executable's statics are made, before main starts a thread.
#include <mimalloc.h>
#include <sys/mman.h>

#include <cstddef>
#include <cstdint>

namespace {

// The segments come from one range of address space taken at the start, and what is freed in it
// is given back to the system only after a while. Without it the open of a project lost the
// memory of the project before to the system the moment it was freed, and read the new model
// into pages the system had to find and clear again: a third of the read of a 700 000-entity
// model (its median 69 ms against 47 with the range, in 20 opens each taken in turns, the
// read alone). Only what is touched takes memory; past the range mimalloc asks the system as
// before, and where the range cannot be had nothing changes.
//
// The range is backed by 2 MiB pages where the system makes them (transparent huge pages on
// request). A calculation or a frame of a large floor walks tens of megabytes of small blocks,
// and with 4 KiB pages the walk misses the TLB the more often the larger the storey: the
// formwork of a storey grew ×10.9-11.7 for ×10 beams on them, ×10.3 on 2 MiB pages. The
// allocator's own option for large pages does not reach a range it is handed, so the range is
// mapped here and advised before the allocator takes it; the first segments, made while the
// statics before these were built, stay on small pages.
constexpr std::size_t kReservedBytes = std::size_t{2} << 30;
// The allocator lays its segments on boundaries of their size; this is a multiple of it.
constexpr std::size_t kRangeAlignment = std::size_t{64} << 20;
constexpr long kPageReturnDelayMs = 1000;
constexpr long kSegmentReturnDelayMs = 2000;

// The range, aligned, its slack given back; null where it cannot be mapped.
void* MapRange() {
    const std::size_t mapped = kReservedBytes + kRangeAlignment;
    void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kRangeAlignment - 1) & ~(std::uintptr_t{kRangeAlignment} - 1);
    const std::uintptr_t end = start + mapped;
    if (aligned > start) munmap(raw, aligned - start);
    if (end > aligned + kReservedBytes) munmap(reinterpret_cast<void*>(aligned + kReservedBytes), end - aligned - kReservedBytes);
    void* range = reinterpret_cast<void*>(aligned);
    // Refused where the system has no transparent huge pages: the range then stays on small ones.
    madvise(range, kReservedBytes, MADV_HUGEPAGE);
    return range;
}

[[maybe_unused]] const bool rangeTaken = [] {
    mi_option_enable(mi_option_large_os_pages);
    mi_option_set(mi_option_decommit_delay, kPageReturnDelayMs);
    mi_option_set(mi_option_segment_decommit_delay, kSegmentReturnDelayMs);
    void* range = MapRange();
    if (range == nullptr) return false;
    // Mapped afresh, so already zero, and readable and writable (committed) as it stands.
    if (mi_manage_os_memory(range, kReservedBytes, true, false, true, -1)) return true;
    munmap(range, kReservedBytes);
    return false;
}();

} // namespace
