/*
 * Links entities to floors through one sparse table of handle slots. The constructor files the
 * floors' entries under their handles' slots, Link resolves each record against its slot, and
 * Finish walks the lists again for the bar flags and whatever Link left. The lists must therefore
 * be complete before construction, and Finish must come after the last Link.
 */
#include "tolvek/sys/model/listed_entity_index.h"

#include <cstring>

#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/object_kinds.h"

namespace sys {

std::uint8_t ClassKinds::Of(const HandledObject& object) {
    const ClassDescriptor* descriptor = object.GetClassDesc();
    // A file holds few classes; the records of one class mostly come in runs.
    for (const auto& [known, kinds] : known_)
        if (known == descriptor) return kinds;
    std::uint8_t kinds = 0;
    if (IsEntityObject(&object)) kinds |= kEntity;
    if (IsBar(&object)) kinds |= kBar;
    known_.emplace_back(descriptor, kinds);
    return kinds;
}

ListedEntityIndex::ListedEntityIndex(const std::vector<InBlockTable*>& floors)
    : floors_(floors), pages_(kHandlePageCount) {
    for (std::size_t f = 0; f < floors.size(); ++f) {
        for (const EntityTable& e : floors[f]->Entries()) {
            Slot* slot = SlotOf(e.handle, true);
            if (!slot) continue;
            if (slot->state == kUnlisted) {
                *slot = Slot{e.handle, static_cast<std::uint32_t>(f), kListed};
            } else if (slot->handle != e.handle) {
                // The slot keeps its first handle but never returns to kListed, so Link passes
                // over both handles and Finish looks each up.
                slot->state = kAmbiguous;
            } else {
                // A handle listed on floors 0 and 2 ends with floor 2.
                slot->floor = static_cast<std::uint32_t>(f);
            }
        }
    }
}

ListedEntityIndex::~ListedEntityIndex() = default;

ListedEntityIndex::Slot* ListedEntityIndex::SlotOf(std::uint64_t handle, bool make) {
    const std::uint32_t page = HandlePageNumber(handle);
    // Pages count from 1; a handle outside them gets no slot and is left to the lookup in Finish.
    if (page == 0 || page > kHandlePageCount) return nullptr;
    std::unique_ptr<Slot[]>& slots = pages_[page - 1];
    if (!slots) {
        if (!make) return nullptr;
        // Value-initialised, so new slots start as kUnlisted.
        slots = std::make_unique<Slot[]>(kHandlePageSlots);
    }
    return &slots[HandleSlot(handle)];
}

bool ListedEntityIndex::Link(HandledObject& object, std::uint8_t kinds) {
    Slot* slot = SlotOf(object.Handle(), false);
    if (!slot || slot->state != kListed || slot->handle != object.Handle()) return true;
    if (!(kinds & ClassKinds::kEntity)) return false;
    static_cast<Entity&>(object).SetBlockId(floors_[slot->floor]);
    // The bar is noted in the slot because several entries may list it; Finish flags each of them.
    slot->state = (kinds & ClassKinds::kBar) ? kLinkedBar : kLinked;
    return true;
}

bool ListedEntityIndex::Finish(InDatabase& database) {
    for (InBlockTable* floor : floors_) {
        for (EntityTable& e : floor->Entries()) {
            const Slot* slot = SlotOf(e.handle, false);
            if (slot && slot->handle == e.handle && (slot->state == kLinked || slot->state == kLinkedBar)) {
                if (slot->state == kLinkedBar) e.flags = kBarEntryFlags;
                continue;
            }
            HandledObject* o = database.Lookup(e.handle);
            if (!o) continue;
            if (!IsEntityObject(o)) return false;
            // Floors come in order, so the last one listing the handle overwrites the earlier
            // ones.
            static_cast<Entity*>(o)->SetBlockId(floor);
            if (IsBar(o)) e.flags = kBarEntryFlags;
        }
    }
    return true;
}

} // namespace sys
