// The handle page table: free-handle search, storing, lookup and deletion.
#include "tolvek/sys/db/handle_pages.h"

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <utility>

#include "tolvek/sys/entity/handled_object.h"

namespace sys {

namespace {

constexpr std::size_t kHandleBlockBytes = std::size_t{4} * kHandlePageSlots * sizeof(HandledObject*);
// How many slots ahead Clear asks for the object it frees later: far enough that the lines
// asked for arrive while the objects before are freed.
constexpr std::uint32_t kFreeLookAhead = 32;
// And how many of its first lines: a destructor reads the heap pointers of its strings and
// arrays, which a member lays after its bases' fields.
constexpr std::uintptr_t kFreeLines = 4;

// Blocks of cleared pages, every slot empty again, kept for the next database that opens a
// page: an open lets the old project go just before it reads the new one, and a block mapped
// anew costs the system's clearing of its 2 MB on first touch, a few milliseconds for a large
// model. At most this many are kept (32 MB); any more are given back to the system.
constexpr std::size_t kKeptBlocks = 16;

struct KeptBlocks {
    std::mutex lock;
    std::size_t count = 0;
    void* blocks[kKeptBlocks] = {};
};

// Trivially destroyed, so that a database freed at exit after it still finds it whole.
KeptBlocks& Kept() {
    static KeptBlocks kept;
    return kept;
}

void* TakeKeptBlock() {
    KeptBlocks& kept = Kept();
    const std::lock_guard<std::mutex> hold(kept.lock);
    return kept.count == 0 ? nullptr : kept.blocks[--kept.count];
}

} // namespace

void HandlePages::FreePage::operator()(HandledObject** slots) const {
    std::free(slots);
}

void HandlePages::ReleaseBlock::operator()(void* block) const {
    KeptBlocks& kept = Kept();
    {
        const std::lock_guard<std::mutex> hold(kept.lock);
        if (kept.count < kKeptBlocks) {
            kept.blocks[kept.count++] = block;
            return;
        }
    }
    ::munmap(block, kHandleBlockBytes);
}

HandledObject** HandlePages::OpenPage(std::uint32_t index) {
    static_assert(kHandleBlockBytes == std::size_t{kPagesPerBlock} * kHandlePageSlots * sizeof(HandledObject*));
    if (index == 0) {
        firstPage_.reset(static_cast<HandledObject**>(std::calloc(kHandlePageSlots, sizeof(HandledObject*))));
        if (!firstPage_)
            throw std::bad_alloc();
        return pages_[0] = firstPage_.get();
    }
    Block& block = blocks_[(index - 1) / kPagesPerBlock];
    if (!block)
        block.reset(TakeKeptBlock());
    if (!block) {
        // Twice the size, then cut to the 2 MB boundary inside: a huge page needs it.
        void* const mapped = ::mmap(nullptr, 2 * kHandleBlockBytes, PROT_READ | PROT_WRITE,
                                    MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            throw std::bad_alloc();
        const auto start = reinterpret_cast<std::uintptr_t>(mapped);
        const std::uintptr_t aligned = (start + kHandleBlockBytes - 1) & ~std::uintptr_t{kHandleBlockBytes - 1};
        if (aligned != start)
            ::munmap(mapped, aligned - start);
        if (const std::uintptr_t tail = start + 2 * kHandleBlockBytes - (aligned + kHandleBlockBytes))
            ::munmap(reinterpret_cast<void*>(aligned + kHandleBlockBytes), tail);
        block.reset(reinterpret_cast<void*>(aligned));
        // Advice only: refused, the block stays on small pages and works the same.
        ::madvise(block.get(), kHandleBlockBytes, MADV_HUGEPAGE);
    }
    return pages_[index] =
               static_cast<HandledObject**>(block.get()) + (index - 1) % kPagesPerBlock * kHandlePageSlots;
}

HandlePages::~HandlePages() {
    Clear();
}

void HandlePages::SetMembers(const HandledObject* first, const HandledObject* second) {
    members_ = {first, second};
}

bool HandlePages::IsMember(const HandledObject* object) const {
    return object && (object == members_[0] || object == members_[1]);
}

std::uint64_t HandlePages::NewId() {
    const std::uint32_t tag = DrawHandleTag();
    while (pageIndex_ < kHandlePageCount) {
        HandledObject** slots = pages_[pageIndex_];
        const std::uint32_t number = pageIndex_ + 1;
        if (!slots) {
            OpenPage(pageIndex_);
            slotCursor_ = 0;
            return MakeHandle(number, 0, tag);
        }
        for (; slotCursor_ < kHandlePageSlots; ++slotCursor_) {
            if (!slots[slotCursor_])
                return MakeHandle(number, slotCursor_, tag);
        }
        slotCursor_ = 0;
        ++pageIndex_;
    }
    return 0;
}

std::uint64_t HandlePages::Store(HandledObject* object) {
    const std::uint64_t h = NewId();
    if (h == 0)
        return 0;
    *SlotOf(h) = object;
    object->SetHandle(h);
    return h;
}

std::uint64_t HandlePages::AllocHandle(std::unique_ptr<HandledObject> object) {
    if (!object)
        return 0;
    const std::uint64_t h = Store(object.get());
    if (h != 0)
        (void)object.release(); // now owned by its slot
    return h;
}

std::uint64_t HandlePages::AllocMember(HandledObject* member) {
    return member ? Store(member) : 0;
}

bool HandlePages::PutObject(std::uint64_t handle, std::unique_ptr<HandledObject> object) {
    const std::uint32_t page = HandlePageNumber(handle);
    if (!object || page == 0 || page > kHandlePageCount)
        return false;
    HandledObject** slots = pages_[page - 1];
    if (!slots)
        slots = OpenPage(page - 1);
    HandledObject*& slot = slots[HandleSlot(handle)];
    if (slot)
        return false;
    object->SetHandle(handle);
    slot = object.release();
    return true;
}

HandledObject* HandlePages::Lookup(std::uint64_t h) const {
    HandledObject** slot = SlotOf(h);
    if (!slot || !*slot || (*slot)->Handle() != h)
        return nullptr;
    return *slot;
}

void HandlePages::DeleteObject(std::uint64_t h) {
    HandledObject** slot = SlotOf(h);
    if (!slot || !*slot || (*slot)->Handle() != h || IsMember(*slot))
        return;
    delete std::exchange(*slot, nullptr);
    const std::uint32_t index = HandlePageNumber(h) - 1;
    if (index < pageIndex_) {
        pageIndex_ = index;
        slotCursor_ = 0;
    }
}

void HandlePages::Clear() {
    // A page is closed as soon as its objects are freed, so that an object on a page after
    // it does not find those in a lookup while it is freed.
    for (HandledObject**& slots : pages_) {
        if (!slots)
            continue;
        // The objects lie scattered in memory, and the delete of each waits for its first
        // line (its class); asked for a few slots ahead, those waits overlap.
        // Each slot is emptied once its object is gone, so that a block goes back to be kept
        // with every slot free, and a destructor that looks up an object freed before it on the
        // same page finds nothing.
        for (std::uint32_t i = 0; i < kHandlePageSlots; ++i) {
            if (i + kFreeLookAhead < kHandlePageSlots && slots[i + kFreeLookAhead]) {
                const auto start = reinterpret_cast<std::uintptr_t>(slots[i + kFreeLookAhead]);
                for (std::uintptr_t line = 0; line < kFreeLines; ++line)
                    __builtin_prefetch(reinterpret_cast<const void*>(start + line * kCacheLine), 1);
            }
            if (HandledObject* const object = slots[i]) {
                if (!IsMember(object))
                    delete object;
                slots[i] = nullptr;
            }
        }
        slots = nullptr;
    }
    firstPage_.reset();
    for (Block& block : blocks_)
        block.reset();
    pageIndex_ = 0;
    slotCursor_ = 0;
}

} // namespace sys
