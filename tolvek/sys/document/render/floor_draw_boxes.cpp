/*
 * Keeps one measured box per place in a floor's entry list and answers which places a view has to
 * draw. Both the list query and the plain measuring pass first call Follow, which drops or marks
 * stale boxes, and then take each shown entry through Brought, which measures only where the kept
 * box no longer fits. Marks made by Forget and Remeasure merely wait until that next pass.
 */
#include "tolvek/sys/document/render/floor_draw_boxes.h"

#include <algorithm>

#include "tolvek/sys/db/entity_table.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/gl/view_volume.h"

namespace sys {

void FloorDrawBoxes::Forget() {
    forgotten_ = true;
}

void FloorDrawBoxes::Remeasure(std::uint64_t handle) {
    if (handle != 0) remeasure_.push_back(handle);
}

void FloorDrawBoxes::Measure(InDatabase& database, std::uint64_t handle, Kept& kept) {
    kept.handle = handle;
    // Emptied before the drawing runs, so a drawing that throws leaves an empty box under kUnknown
    // and not the box of an earlier measure.
    kept.box.SetEmpty();
    ++measures_;
    HandledObject* object = database.GetObject(handle);
    // A missing or erased entity draws nothing; it comes back only through a change of the
    // model, which measures everything again.
    if (object == nullptr || !object->IsKindOf(&Entity::ClassDesc)) {
        kept.reach = Reach::kBox;
        return;
    }
    try {
        const ScreenDrawMeasure::Reach reach = measure_.Measure(*static_cast<Entity*>(object));
        kept.box = reach.box;
        kept.reach = reach.everywhere ? Reach::kEverywhere : Reach::kBox;
    } catch (...) {
        kept.reach = Reach::kUnknown;
    }
}

void FloorDrawBoxes::Follow(const InBlockTable& floor, const Stamp& stamp) {
    if (forgotten_ || floor.Handle() != floorId_ || stamp != stamp_) {
        kept_.clear();
        remeasure_.clear();
        floorId_ = floor.Handle();
        stamp_ = stamp;
        forgotten_ = false;
        measure_.SetRenderMode(stamp.renderMode);
    }
    const std::vector<EntityTable>& entries = floor.Entries();
    // A shorter list loses its tail; places added start with handle 0 and kUnmeasured, so Brought
    // measures them when first shown.
    if (kept_.size() > entries.size()) kept_.resize(entries.size());
    kept_.reserve(entries.size());
    while (kept_.size() < entries.size())
        kept_.emplace_back();
    if (!remeasure_.empty()) {
        // Sorted for the binary search below; a handle named twice does no harm.
        std::sort(remeasure_.begin(), remeasure_.end());
        for (Kept& kept : kept_)
            if (std::binary_search(remeasure_.begin(), remeasure_.end(), kept.handle))
                kept.reach = Reach::kUnmeasured;
        remeasure_.clear();
    }
}

FloorDrawBoxes::Kept& FloorDrawBoxes::Brought(InDatabase& database, const EntityTable& entry, std::size_t i,
                                              bool& started) {
    Kept& kept = kept_[i];
    // Compared by place: when C of A, B, C moves to the front, all three places hold another
    // handle and all three are measured again.
    if (kept.handle != entry.handle || kept.reach == Reach::kUnmeasured) {
        // The pass starts with the first real measure, so a frame that measures nothing does not
        // age the kept texts.
        if (!started) {
            measure_.StartPass();
            started = true;
        }
        Measure(database, entry.handle, kept);
    }
    return kept;
}

void FloorDrawBoxes::Measure(InDatabase& database, const InBlockTable& floor, const Stamp& stamp) {
    Follow(floor, stamp);
    const std::vector<EntityTable>& entries = floor.Entries();
    bool started = false;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!(entries[i].flags & kEntryHidden)) Brought(database, entries[i], i, started);
}

void FloorDrawBoxes::Meeting(InDatabase& database, const InBlockTable& floor, const Stamp& stamp,
                             const ViewVolume& view, std::vector<std::uint32_t>& out) {
    out.clear();
    Follow(floor, stamp);
    const std::vector<EntityTable>& entries = floor.Entries();
    bool started = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A hidden entry (a bar in plan, a class switched off) is not drawn: it is measured once
        // it is shown.
        if (entries[i].flags & kEntryHidden) continue;
        const Kept& kept = Brought(database, entries[i], i, started);
        // Only kBox is tested against the view; kEverywhere and kUnknown are always listed.
        const bool meets = kept.reach != Reach::kBox || view.Meets(kept.box);
        if (meets || (entries[i].flags & kEntryHighlighted)) out.push_back(static_cast<std::uint32_t>(i));
    }
}

} // namespace sys
