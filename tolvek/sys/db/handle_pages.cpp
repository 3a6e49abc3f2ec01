// The handle page table: free-handle search, storing, lookup and deletion.
#include "tolvek/sys/db/handle_pages.h"

#include <cstdlib>
#include <new>
#include <utility>

#include "tolvek/sys/entity/handled_object.h"

namespace sys {

void HandlePages::FreePage::operator()(HandledObject** slots) const {
    std::free(slots);
}

HandlePages::Page HandlePages::NewPage() {
    auto* slots = static_cast<HandledObject**>(std::calloc(kHandlePageSlots, sizeof(HandledObject*)));
    if (!slots)
        throw std::bad_alloc();
    return Page(slots);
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
        Page& slots = pages_[pageIndex_];
        const std::uint32_t number = pageIndex_ + 1;
        if (!slots) {
            slots = NewPage();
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
    Page& slots = pages_[page - 1];
    if (!slots)
        slots = NewPage();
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
    for (Page& slots : pages_) {
        if (!slots)
            continue;
        for (std::uint32_t i = 0; i < kHandlePageSlots; ++i) {
            if (slots[i] && !IsMember(slots[i]))
                delete slots[i];
        }
        slots.reset();
    }
    pageIndex_ = 0;
    slotCursor_ = 0;
}

} // namespace sys
