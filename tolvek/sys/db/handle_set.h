// sys::HandleSet: a set of handles of one database, one bit for every slot of the handle
// pages, so that marking and testing cost the same however many objects are marked.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "tolvek/sys/db/handle.h"

namespace sys {

// A handle is known by its page and slot: the set holds handles of objects that are stored
// while it is used, and a slot holds one object at a time. Handles of page 0 or beyond the
// page table are never members. A page's bits are allocated when its first handle is added.
class HandleSet {
public:
    HandleSet() = default;
    HandleSet(const HandleSet&) = delete;
    HandleSet& operator=(const HandleSet&) = delete;

    bool Contains(std::uint64_t handle) const;
    // Adds the handle; false when it was a member already or cannot be one.
    bool Insert(std::uint64_t handle);
    // Removes every handle (the pages' bits stay allocated for the next use).
    void Clear();

private:
    static constexpr std::uint32_t kWordsPerPage = kHandlePageSlots / 64;
    using PageBits = std::unique_ptr<std::uint64_t[]>;

    std::array<PageBits, kHandlePageCount> pages_;
};

} // namespace sys
