/*
 * Offers the outline corners and the label as grips and applies their drags. The grip index is the
 * link between the two methods: the label has 1, corner i has 2 * i + 2.
 */
#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/haunch/haunch_support_cache.h"
#include "plugins/korvath/haunch/zrd_spjy.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"

namespace korvath {

namespace {

constexpr int kLabelGrip = 1;

} // namespace

void ZrdSPJY::GetGrips(sys::GripArray* grips) {
    if (grips == nullptr) return;
    for (std::size_t i = 0; i < outline.size(); ++i)
        grips->Add(sys::Point3d(outline[i].x, outline[i].y, 0), static_cast<int>(2 * i + 2));
    if (ModuleDisplayToggles().haunchName != 0)
        grips->Add(sys::Point3d(labelPosition.x, labelPosition.y, 0), kLabelGrip);
}

void ZrdSPJY::MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool /*snapped*/, bool commit) {
    if (grip == nullptr || IsLocked()) return;
    sys::Point3d at;
    grip->Position(at);
    const sys::Point2d moved(at.x + drag.offset.x, at.y + drag.offset.y);
    const int index = grip->Index();
    if (index == kLabelGrip) {
        labelPosition = moved;
        return;
    }
    // Undoes the numbering of GetGrips: index 4 gives 4 / 2 - 1 = corner 1. The range test guards
    // against an index that no longer fits the outline.
    const int vertex = index / 2 - 1;
    if (vertex < 0 || vertex >= static_cast<int>(outline.size())) return;
    outline[static_cast<std::size_t>(vertex)] = moved;
    DropCaches();
    // While the drag runs only the outline and caches change; the pieces and bars are renewed
    // once, on commit.
    if (!commit) return;
    pieces.clear();
    ClearRebar(nullptr);
    // Without a list the supports give top, height and distribution kind again.
    FindSupports(nullptr);
    ResetSupportCache();
}

} // namespace korvath
