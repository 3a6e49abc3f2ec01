#include "tolvek/sys/model/entity_list_linker.h"

#include <algorithm>

#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/object_kinds.h"
#include "tolvek/sys/model/class_kinds.h"

namespace sys {

EntityListLinker::EntityListLinker(const std::vector<InBlockTable*>& floors) : floors_(floors) {
    starts_.reserve(floors.size() + 1);
    std::size_t n = 0;
    for (const InBlockTable* floor : floors) {
        starts_.push_back(n);
        n += floor->Entries().size();
    }
    starts_.push_back(n);
    linked_.assign(n, 0);
    if (!floors.empty()) cursorEntries_ = EntriesOf(0);
}

EntityListLinker::FloorEntries EntityListLinker::EntriesOf(std::size_t floor) const {
    return {floors_[floor]->Handle(), floors_[floor]->Entries().data(), starts_[floor], starts_[floor + 1]};
}

bool EntityListLinker::Link(HandledObject& object, std::uint8_t kinds) {
    const std::uint64_t handle = object.Handle();
    const std::size_t end = std::min(linked_.size(), cursor_ + kLookAhead);
    std::size_t floor = cursorFloor_;
    FloorEntries on = cursorEntries_;
    for (std::size_t p = cursor_; p < end; ++p) {
        // Past the last entry of the floor: the next floor that has entries (p < end stays
        // below the entries of all floors).
        while (p >= on.end)
            on = EntriesOf(++floor);
        EntityTable& entry = on.entries[p - on.start];
        if (entry.handle != handle) continue;
        if (!(kinds & ClassKinds::kEntity)) return false;
        // Each object is offered once, as it is stored: linked here, it is linked for the first time.
        ++linkedObjects_;
        static_cast<Entity&>(object).SetBlockHandle(on.floor);
        if (kinds & ClassKinds::kBar) entry.flags = kBarEntryFlags;
        linked_[p] = 1;
        cursor_ = p + 1;
        cursorFloor_ = floor;
        cursorEntries_ = on;
        return true;
    }
    // Not listed where the cursor is: it is found at the end if it is listed at all.
    return true;
}

bool EntityListLinker::LinkedOn(std::size_t floor, std::uint64_t handle) const {
    const std::vector<EntityTable>& entries = floors_[floor]->Entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].handle == handle && linked_[starts_[floor] + i]) return true;
    return false;
}

bool EntityListLinker::Finish(InDatabase& database, ClassKinds& kinds) {
    // Where a floor that the cursor linked an entity to comes in the order of the floors.
    std::unordered_map<std::uint64_t, std::size_t> order;
    for (std::size_t f = 0; f < floors_.size(); ++f)
        order[floors_[f]->Handle()] = f;
    for (std::size_t f = 0; f < floors_.size(); ++f) {
        std::vector<EntityTable>& entries = floors_[f]->Entries();
        const std::uint8_t* linked = linked_.data() + starts_[f];
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (linked[i]) continue;
            EntityTable& e = entries[i];
            HandledObject* o = database.Lookup(e.handle);
            if (!o) continue;
            const std::uint8_t k = kinds.Of(*o);
            if (!(k & ClassKinds::kEntity)) return false;
            auto* entity = static_cast<Entity*>(o);
            // An entity of the file has no floor until it is linked (a floor's handle is never 0).
            if (entity->BlockId() == 0) ++linkedObjects_;
            // A later floor that the cursor linked it to keeps it.
            const auto at = order.find(entity->BlockId());
            if (at == order.end() || at->second <= f || !LinkedOn(at->second, e.handle))
                entity->SetBlockId(floors_[f]);
            if (k & ClassKinds::kBar) e.flags = kBarEntryFlags;
        }
    }
    return true;
}

} // namespace sys
