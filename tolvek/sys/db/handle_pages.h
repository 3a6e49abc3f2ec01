// sys::HandlePages: the database's page table of stored objects and its two cursors.
//
// Up to 510 pages of 65 536 slots; page number n (counting from 1) is entry n - 1. A page
// is allocated (all slots empty) only when the cursor reaches it or an object is put there,
// and freed only by Clear. Ownership: every object in a slot is owned by the pages and
// freed through its virtual destructor, except the database's own members (its default
// building and layer table), which are only listed here and never deleted through a handle.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "tolvek/sys/db/handle.h"

namespace sys {

class HandledObject;

class HandlePages {
public:
    HandlePages() = default;
    ~HandlePages();
    HandlePages(const HandlePages&) = delete;
    HandlePages& operator=(const HandlePages&) = delete;

    // The database's member objects: stored like the others, never deleted here.
    void SetMembers(const HandledObject* first, const HandledObject* second);

    // A free handle with a fresh tag (drawn on every call); 0 when every page is full. The
    // cursor stays on the free slot, so two calls without storing give the same slot.
    std::uint64_t NewId();
    // Stores the object under a new handle written into its id word; 0 when every page is
    // full, and the object is then freed.
    std::uint64_t AllocHandle(std::unique_ptr<HandledObject> object);
    // The same for one of the database's members, which stays the database's.
    std::uint64_t AllocMember(HandledObject* member);
    // Stores the object under a given handle (model files put objects back under their
    // stored handles) and writes it into the id word. Refused (false, the object freed) for
    // a null object, page 0, a page above 510 or an occupied slot: a file's handle never
    // replaces an object or writes outside the page table.
    bool PutObject(std::uint64_t handle, std::unique_ptr<HandledObject> object);
    // The object whose handle is exactly h (erased ones included); null otherwise.
    HandledObject* Lookup(std::uint64_t h) const;
    // Asks the processor to bring the object in slot h into the cache, without waiting for
    // it: a walk over a long list of handles calls it a few entries ahead of the one it
    // looks up, as the objects lie scattered in memory and each first look at one waits for
    // it. The first lines of the object are asked for, not only the first: a member's drawing
    // reads the fields its class lays after its bases' (a column's plan its first five lines).
    // Nothing for a handle without a slot or an empty one. Always inlined: the compiler takes a
    // function that only prefetches for one without effect and drops a call it does not inline.
    [[gnu::always_inline]] void Prefetch(std::uint64_t h) const {
        HandledObject* const* slot = SlotOf(h);
        if (!slot || !*slot)
            return;
        const auto start = reinterpret_cast<std::uintptr_t>(*slot);
        for (std::uintptr_t line = 0; line < kPrefetchLines; ++line)
            __builtin_prefetch(reinterpret_cast<const void*>(start + line * kCacheLine));
    }
    // What Prefetch asks for of an object: its first lines of 64 bytes. Past the end of a
    // smaller object they are its heap neighbours', which a prefetch only reads.
    static constexpr std::uintptr_t kCacheLine = 64;
    static constexpr std::uintptr_t kPrefetchLines = 4;
    // Asks the processor to bring slot h itself into the cache for a store: a model read
    // puts its objects back in the order the floors list them, which hops through the page
    // table, and the check that the slot is free would otherwise wait for memory each time.
    // Nothing for a handle without a slot. Always inlined, as Prefetch is.
    [[gnu::always_inline]] void PrefetchSlot(std::uint64_t h) const {
        if (HandledObject* const* slot = SlotOf(h))
            __builtin_prefetch(slot, 1);
    }
    // Frees the object whose handle is exactly h and empties its slot; nothing for a stale
    // handle or a member. The next NewId then starts from the lowest page that lost an object.
    void DeleteObject(std::uint64_t h);
    // Frees every owned object and every page; both cursors return to 0.
    void Clear();

    // Calls f(object) for every stored object, in page and slot order.
    template <typename F> void ForEach(F&& f) const {
        for (HandledObject* const* slots : pages_) {
            if (!slots)
                continue;
            for (std::uint32_t i = 0; i < kHandlePageSlots; ++i) {
                if (slots[i])
                    f(slots[i]);
            }
        }
    }

    // Cursors, for tests: the page index (0-510) and the slot within it (0-65 536).
    std::uint32_t PageCursor() const { return pageIndex_; }
    std::uint32_t SlotCursor() const { return slotCursor_; }

private:
    // Page 1, which every database opens, comes from calloc: the system hands a block this
    // large over already zeroed, so a new or cleared database does not clear half a megabyte,
    // and slots never used cost no memory.
    struct FreePage {
        void operator()(HandledObject** slots) const;
    };
    using FirstPage = std::unique_ptr<HandledObject*[], FreePage>;
    // Pages 2 on lie four to a block of 2 MB, mapped on a 2 MB boundary and advised to be
    // backed by one huge page. A model read puts its objects back in the order the floors
    // list them, which hops through the page table, and on pages of 4 KB nearly every store
    // missed the processor's address cache. Only a database that outgrew page 1 (65 536
    // handles) maps a block, and a block costs at most 1.5 MB more than the pages in it.
    // A block whose pages were cleared is kept, all slots empty, for the next database
    // (handle_pages.cpp), not unmapped.
    struct ReleaseBlock {
        void operator()(void* block) const;
    };
    using Block = std::unique_ptr<void, ReleaseBlock>;
    static constexpr std::uint32_t kPagesPerBlock = 4;
    static constexpr std::uint32_t kBlockCount = (kHandlePageCount - 1 + kPagesPerBlock - 1) / kPagesPerBlock;

    // The slots of page index (0-509), all empty, and from then on in pages_; throws
    // std::bad_alloc when there is no memory for them.
    HandledObject** OpenPage(std::uint32_t index);

    // The slot of a handle, or null when its page number is 0, above 510 or not allocated.
    // Here in the header: a model read asks it twice for every record it stores.
    HandledObject** SlotOf(std::uint64_t h) const {
        const std::uint32_t page = HandlePageNumber(h);
        if (page == 0 || page > kHandlePageCount)
            return nullptr;
        HandledObject** const slots = pages_[page - 1];
        if (!slots)
            return nullptr;
        return &slots[HandleSlot(h)];
    }
    bool IsMember(const HandledObject* object) const;
    std::uint64_t Store(HandledObject* object);

    // Null for a page not yet opened.
    std::array<HandledObject**, kHandlePageCount> pages_{};
    FirstPage firstPage_;
    std::array<Block, kBlockCount> blocks_;
    std::uint32_t pageIndex_ = 0;
    std::uint32_t slotCursor_ = 0;
    std::array<const HandledObject*, 2> members_{};
};

} // namespace sys
