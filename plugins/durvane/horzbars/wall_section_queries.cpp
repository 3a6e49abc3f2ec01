/*
 * Turns the wall's bottom and top faces into answers about where a line meets its concrete. The
 * two line queries share SectionsAlong, which builds both faces in bar form and cuts them by the
 * line's plan projection, then they shift heights between the floor's level and world level. The
 * surface query takes the faces as points with z instead, and leaves them relative to the floor.
 */
#include "plugins/durvane/horzbars/wall_section_queries.h"

#include <cmath>
#include <cstddef>
#include <ctime>

#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/horzbars/segment_section_profiles.h"
#include "plugins/durvane/horzbars/wall_faces.h"
#include "plugins/durvane/horzbars/wall_sections.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {

namespace {

// The foundation search under the bottom faces runs afresh for each query.
int FreshStamp() {
    return static_cast<int>(std::clock());
}

// The faces' elevations are the floor's; other members ask and read in world elevations.
double FloorBottom(const CQiangGouJian& wall) {
    int bottom = 0;
    // When the floor can't be read the base is 0, so heights then pass through both ways
    // unshifted.
    if (!GetFloorInfo(wall.BlockId(), nullptr, nullptr, &bottom)) return 0.0;
    return bottom;
}

void SectionsAlong(const CQiangGouJian& wall, const sys::Line3d& line, int selector,
                   std::vector<WallSectionOutline>& sections) {
    WallBarFaceSet bottom, top;
    WallBottomVertices(wall, bottom, FreshStamp(), selector);
    WallTopVertices(wall, top, selector);
    const sys::Line2d plan(sys::Point2d(line.origin.x, line.origin.y),
                           sys::Point2d(line.direction.x, line.direction.y));
    // The null count selects piece mode, which keeps groups that start with an arc and can yield
    // several outlines per group.
    CutFaceGroupsByLine(bottom, top, plan, sections, nullptr);
}

} // namespace

void LineCrossingsWithSection(const CQiangGouJian& wall, const sys::Line3d& line,
                              std::vector<sys::Point3d>& out, int selector) {
    const sys::Point2d planDirection(line.direction.x, line.direction.y);
    const double along = planDirection.Length();
    if (along == 0.0) return; // a vertical line has no vertical plane of its own
    std::vector<WallSectionOutline> sections;
    SectionsAlong(wall, line, selector, sections);
    // In the line's vertical plane: x the distance along it, y the height above its origin.
    const sys::Point2d unit = planDirection / along;
    const sys::Point2d origin(line.origin.x, line.origin.y);
    const double base = FloorBottom(wall);
    // Heights are compared relative to the floor. With a floor at 3000 and a line origin at 4500,
    // originZ is 1500; a section point at 2800 gets y 1300, and a hit there returns as 1500 + 1300
    // + 3000 = 5800.
    const double originZ = line.origin.z - base;
    for (const WallSectionOutline& section : sections) {
        std::vector<sys::Point3d> plane;
        plane.reserve(section.size());
        for (const sys::Point3d& p : section)
            plane.emplace_back((sys::Point2d(p.x, p.y) - origin).Dot(unit), p.z - originZ, 0.0);
        std::vector<sys::Point3d> hits;
        // The plan length is paired with the unscaled z component, so the line keeps its true
        // slope in this plane.
        LineOutlineHits(sys::Point2d(0, 0), sys::Point2d(along, line.direction.z), plane, hits);
        for (const sys::Point3d& h : hits) {
            const sys::Point2d p = origin + unit * h.x;
            out.emplace_back(p.x, p.y, originZ + h.y + base);
        }
    }
}

void SectionAlongLine(const CQiangGouJian& wall, const sys::Line3d& line, std::vector<sys::Point3d>& out) {
    std::vector<WallSectionOutline> sections;
    SectionsAlong(wall, line, -1, sections);
    if (sections.empty()) return;
    const double base = FloorBottom(wall);
    // Replaces whatever out held, unlike the other two queries, which append.
    out = sections.front();
    for (sys::Point3d& p : out)
        p.z += base;
}

void WallSurfacePolygons(const CQiangGouJian& wall, std::vector<WallFaceGroup>& out) {
    const WallLoopList polygons = wall.MergedLoops();
    WallFaceSet bottoms, tops;
    WallBottomProfile(wall, bottoms, FreshStamp(), -1);
    WallTopProfile(wall, tops, -1);
    // Outline, bottom and top belong together by index, so the walk ends with the shortest list.
    for (std::size_t i = 0; i < polygons.size() && i < bottoms.size() && i < tops.size(); ++i) {
        bool curved = false;
        for (const sys::PolyVertex& v : polygons[i])
            if (std::fabs(v.bulge) > 0.001) curved = true;
        // A skipped outline leaves no empty group, so positions in out need not match outline
        // indices.
        if (curved) continue;
        WallFaceGroup& group = out.emplace_back();
        group.bottoms = bottoms[i];
        group.tops = tops[i];
        WallSideFaces(polygons[i], tops[i], bottoms[i], group.sides);
    }
}

} // namespace durvane
