/*
 * Hands the wall a query carrying the address of a local vertex list, which GetProperty fills in
 * place, so the list must outlive that call.
 */
#include "plugins/durvane/common/wall_segment_polygon.h"

#include "plugins/durvane/common/wall_property_keys.h"
#include "tolvek/sys/entity/handled_object.h"

namespace durvane {

std::vector<sys::PolyVertex> WallSegmentPolygon(const sys::HandledObject& wall, int segment, int key) {
    std::vector<sys::PolyVertex> outline;
    WallSegmentListQuery query;
    query.segment = segment;
    query.vertices = &outline;
    if (!wall.GetProperty(key, &query)) outline.clear();
    return outline;
}

} // namespace durvane
