// The handle set's bits: one word of 64 slots at a time, a page's words made on first use.
#include "tolvek/sys/db/handle_set.h"

#include <algorithm>

namespace sys {

bool HandleSet::Contains(std::uint64_t handle) const {
    const std::uint32_t page = HandlePageNumber(handle);
    if (page == 0 || page > kHandlePageCount || !pages_[page - 1]) return false;
    const std::uint32_t slot = HandleSlot(handle);
    return (pages_[page - 1][slot / 64] >> (slot % 64) & 1) != 0;
}

bool HandleSet::Insert(std::uint64_t handle) {
    const std::uint32_t page = HandlePageNumber(handle);
    if (page == 0 || page > kHandlePageCount) return false;
    PageBits& bits = pages_[page - 1];
    if (!bits) bits = std::make_unique<std::uint64_t[]>(kWordsPerPage); // all clear
    const std::uint32_t slot = HandleSlot(handle);
    std::uint64_t& word = bits[slot / 64];
    const std::uint64_t mask = std::uint64_t{1} << (slot % 64);
    if ((word & mask) != 0) return false;
    word |= mask;
    return true;
}

void HandleSet::Clear() {
    for (PageBits& bits : pages_) {
        if (bits) std::fill_n(bits.get(), kWordsPerPage, std::uint64_t{0});
    }
}

} // namespace sys
