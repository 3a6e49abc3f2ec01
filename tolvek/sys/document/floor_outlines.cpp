// The walk over the current floor's outlines behind view messages 8 (a region set is built
// from them) and 88 (they are drawn into a sink).
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/entity_outlines.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/planar/region_set.h"

namespace sys {

namespace {

constexpr int kMaxClassNames = 255;

bool OfListedClass(const HandledObject& object, const char* const* names) {
    if (!names)
        return true;
    for (int i = 0; i < kMaxClassNames && names[i]; ++i) {
        if (object.IsKindOfName(names[i]))
            return true;
    }
    return false;
}

// Calls visit(outline) for each outline of at least one vertex of every entity of the
// floor that is live, not hidden, passes the layer filter and is of a listed class. The walk
// stops when keepGoing answers false (asked before each entry).
template <typename KeepGoing, typename Visit>
void WalkFloorOutlines(InDatabase& database, InBlockTable& floor, const char* const* classNames,
                       KeepGoing keepGoing, Visit visit) {
    const std::int64_t filter = database.CurrentLayer();
    for (const EntityTable& entry : floor.Entries()) {
        if (!keepGoing())
            return;
        if (entry.flags & kEntryHidden)
            continue;
        HandledObject* object = database.GetObject(entry.handle);
        if (!object || !object->IsKindOf(&Entity::ClassDesc))
            continue;
        const int layer = static_cast<Entity*>(object)->Layer();
        if (filter != 0 && layer >= 1 && layer <= 19 && layer != filter)
            continue;
        if (!OfListedClass(*object, classNames))
            continue;
        EntityOutlines outlines;
        if (!object->GetProperty(kPropertyOutlines, &outlines))
            continue;
        for (const auto& outline : outlines) {
            if (!outline.empty())
                visit(outline);
        }
    }
}

} // namespace

void DocumentA::DrawOutlines(const OutlineDrawRequest& request) {
    InBlockTable* floor = CurrentFloor();
    if (!floor || !request.draw)
        return;
    std::vector<PolyVertex> vertices;
    WalkFloorOutlines(*database_, *floor, request.classNames, [] { return true; },
                      [&](const std::vector<Point3d>& outline) {
                          vertices.clear();
                          for (const Point3d& p : outline)
                              vertices.emplace_back(p.x, p.y);
                          request.draw->DrawBulgePolyline(vertices.data(), static_cast<int>(vertices.size()), 0.0,
                                                          true);
                      });
}

void DocumentA::RegionOutlines(const RegionOutlineRequest& request) {
    InBlockTable* floor = CurrentFloor();
    if (!floor || !request.regions)
        return;
    const ULONGLONG start = GetTickCount64();
    bool timedOut = false;
    std::vector<PolyVertex> vertices;
    WalkFloorOutlines(
        *database_, *floor, request.classNames,
        [&] {
            if (GetTickCount64() - start <= 5000)
                return true;
            timedOut = true;
            return false;
        },
        [&](const std::vector<Point3d>& outline) {
            vertices.clear();
            for (const Point3d& p : outline)
                vertices.emplace_back(p.x, p.y);
            request.regions->AddOutline(vertices.data(), static_cast<int>(vertices.size()), request.box);
        });
    if (timedOut) {
        // Half a floor would give regions that are not there; the caller finds none instead.
        request.regions->Clear();
        MessageBoxW(view_, L"创建失败！", L"Quarnel精算3D", MB_OK);
    }
}

} // namespace sys
