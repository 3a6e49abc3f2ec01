/*
 * Searches a floor's beams for a span at a point, asking each beam through its property queries.
 * Both searches hand a visitor to FirstBeam, which chooses where the beams come from and stops at
 * the first one accepted. A span's plan box is tested first; the search by level goes on to the
 * outline and the depth range. As the first match wins, list order decides between overlapping
 * beams.
 */
#include "plugins/mirvale/common/beam_search.h"

#include <cstring>

#include "plugins/mirvale/common/host_access.h"
#include "plugins/mirvale/common/support_plan_index.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/plugin/bulge_polygon.h"
#include "tolvek/sys/plugin/floor_info.h"
#include "tolvek/sys/plugin/host_document.h"

namespace mirvale {

namespace {

bool IsBeam(const sys::HandledObject& object) {
    const char* name = object.ClassName();
    return name != nullptr && std::strcmp(name, "ZrdFoucs") == 0;
}

// Each beam of the floor in list order until visit answers true; that beam, or null.
template <typename Visit> sys::HandledObject* FirstBeam(std::uint64_t floorId, Visit visit) {
    if (floorId == 0) return nullptr;
    sys::Database* database = sys::OpenDatabase();
    if (database == nullptr) return nullptr;
    auto* floor = static_cast<sys::BlockTable*>(database->GetObject(floorId));
    if (floor == nullptr) return nullptr;
    // During a run the floor's plan index holds its beams in the same order.
    if (const SupportPlanIndex* index = CurrentSupportIndex(*database, floorId)) {
        // The index yields only handles, so each object is still looked up and its class checked.
        // When an index exists its answer is final: the entity list is not walked after it.
        for (std::uint64_t handle : index->Beams()) {
            sys::HandledObject* object = database->GetObject(handle);
            if (object != nullptr && IsBeam(*object) && visit(*object)) return object;
        }
        return nullptr;
    }
    const std::int32_t count = floor->EntityCount();
    for (std::int32_t n = 0; n < count; ++n) {
        sys::HandledObject* object = database->GetObject(floor->EntityAt(n));
        if (object != nullptr && IsBeam(*object) && visit(*object)) return object;
    }
    return nullptr;
}

bool SpanBoxHolds(const sys::HandledObject& beam, std::int32_t span, const sys::Point2d& at) {
    sys::Bound2d box;
    beam_query::SpanBox query{span, &box};
    beam.GetProperty(beam_query::kSpanBox, &query);
    return box.Contains(at);
}

} // namespace

bool GetFloorInfo(std::uint64_t floorId, std::wstring* name, int* storeyHeight, int* bottomElevation) {
    sys::Database* database = sys::OpenDatabase();
    // Without a database a null object is passed on, the same as for an id that names nothing.
    return sys::ReadFloorInfo(database != nullptr ? database->GetObject(floorId) : nullptr, name, storeyHeight,
                              bottomElevation);
}

sys::HandledObject* FindBeamSpanAt(std::uint64_t floorId, const sys::Point2d& at, int* topElevation) {
    return FirstBeam(floorId, [&](const sys::HandledObject& beam) {
        // Starts at 0, so a beam that does not answer the count has no spans to test.
        std::int32_t spans = 0;
        beam.GetProperty(beam_query::kSpanCount, &spans);
        for (std::int32_t j = 0; j < spans; ++j) {
            if (!SpanBoxHolds(beam, j, at)) continue;
            beam_query::SpanHeight height{j, 0, 0};
            beam.GetProperty(beam_query::kSpanHeight, &height);
            // Written only on a match; when null is returned the caller's value is unchanged.
            if (topElevation != nullptr) *topElevation = height.top;
            return true;
        }
        return false;
    });
}

sys::HandledObject* FindBeamSpanAtLevel(std::uint64_t floorId, const sys::Point2d& at, int level, int* spanIndex) {
    return FirstBeam(floorId, [&](const sys::HandledObject& beam) {
        std::int32_t spans = 0;
        beam.GetProperty(beam_query::kSpanCount, &spans);
        for (std::int32_t j = 0; j < spans; ++j) {
            if (!SpanBoxHolds(beam, j, at)) continue;
            std::vector<sys::PolyVertex> outline;
            beam_query::SpanOutline query{j, &outline};
            beam.GetProperty(beam_query::kSpanOutline, &query);
            // The box of a slanting or curved span also covers ground beside it, so the outline
            // decides. A span that gives no outline is passed over.
            if (outline.empty() ||
                sys::PointInBulgePolygon(outline.data(), static_cast<int>(outline.size()), at) == 0)
                continue;
            beam_query::SpanHeight height{j, 0, 0};
            if (!beam.GetProperty(beam_query::kSpanHeight, &height)) continue;
            // A top of 2800 and a depth of 400 accept levels 2400 to 2800. The subtraction is done
            // in 64 bits so that it cannot overflow.
            if (static_cast<std::int64_t>(height.top) - height.depth <= level && level <= height.top) {
                if (spanIndex != nullptr) *spanIndex = j;
                return true;
            }
        }
        return false;
    });
}

} // namespace mirvale
