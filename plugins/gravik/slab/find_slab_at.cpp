/*
 * Walks the floor's entities in order and returns the first slab that passes three tests: its
 * kind, its layer and the point lying in its outline.
 */
#include "plugins/gravik/slab/find_slab_at.h"

#include <vector>

#include "plugins/gravik/slab/gravik.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/plugin/bulge_polygon.h"

namespace gravik {

sys::HandledObject* FindSlabAt(sys::Database& db, sys::BlockTable& floor, const sys::Point2d& p, std::int64_t layer) {
    for (std::int32_t i = 0; i < floor.EntityCount(); ++i) {
        sys::HandledObject* object = db.GetObject(floor.EntityAt(i));
        // The kind test has to come before the cast to Gravik; ids that yield no object are
        // skipped.
        if (object == nullptr || !object->IsKindOfName("Gravik")) continue;
        const auto* slab = static_cast<const Gravik*>(object);
        if (slab->Layer() != layer) continue;
        const std::vector<sys::PolyVertex>& outline = slab->Outline();
        if (sys::PointInBulgePolygon(outline.data(), static_cast<int>(outline.size()), p) != 0) return object;
    }
    return nullptr;
}

} // namespace gravik
