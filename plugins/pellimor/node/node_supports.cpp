/*
 * Measures how far a bar may run into the member that carries it, and lays out stirrup paths
 * across a box; the two jobs share only this file's constants. For a bar, a probe point just past
 * its end picks the support, a long ray from that point finds where the support ends, and the
 * support's grades give the length needed. The lookup goes through the run's index when one is
 * available and otherwise walks the whole floor.
 */
#include "plugins/pellimor/node/node_supports.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/common/member_properties.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"
#include "plugins/pellimor/geometry/segment_measures.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/node_anchorage.h"
#include "plugins/pellimor/node/node_support_index.h"

namespace pellimor {
namespace {

// The probe starts this far into the support, so that a bar end on its face still finds it.
constexpr double kProbeStep = 5;
// How far the probe looks for the support's far face.
constexpr double kProbeReach = 10000;
// A probe or edge whose x extent is at most this counts as vertical.
constexpr double kVerticalTolerance = 5;
// The grades a support that does not answer them is taken to have.
constexpr std::int32_t kDefaultSeismic = 3;
constexpr std::int32_t kDefaultConcrete = 25;
// The cover of a stirrup zone on every side.
constexpr double kLegCover = 40;

// Both bounds are inclusive, and an object that does not answer property 1 matches no level.
bool LevelWithin(const sys::HandledObject& object, int level) {
    std::int32_t range[2] = {0, 0}; // top, bottom
    if (!object.GetProperty(1, range)) return false;
    return range[1] <= level && level <= range[0];
}

sys::PolyVertex Corner(double x, double y) { return sys::PolyVertex(x, y); }

} // namespace

// The match is exact and case-sensitive. The support index filters with this same test, so a class
// added here reaches both ways of searching.
bool IsNodeSupportClassName(const char* name) {
    if (name == nullptr) return false;
    return std::strcmp(name, "CZhuGouJian") == 0 || std::strcmp(name, "CQiangGouJian") == 0 ||
           std::strcmp(name, "ZrdFoucs") == 0;
}

sys::HandledObject* FindNodeSupportOnFloor(std::uint64_t floorId, const sys::Point2d& probe, int level,
                                           std::vector<sys::PolyVertex>* outline) {
    sys::HandledObject* found = nullptr;
    const auto visit = [&](sys::HandledObject& object) {
        // The index knows only plan positions, so the level must be tested here even for the
        // supports it returns.
        if (!IsNodeSupportClassName(object.ClassName()) || !LevelWithin(object, level)) return true;
        for (auto& polygon : Outlines(object)) {
            if (LocatePointInPolygon(probe, polygon) == 0) continue;
            found = &object;
            if (outline != nullptr) *outline = std::move(polygon);
            return false;
        }
        return true;
    };
    // Within a calculation run only the supports near the point are looked at.
    std::vector<sys::HandledObject*> near;
    // An empty list from the index is a final answer: null is returned without a walk over the
    // floor. Only a false return, outside a run, leads to the full walk.
    if (RunNodeSupportsNear(floorId, probe, near)) {
        for (sys::HandledObject* object : near)
            if (!visit(*object)) break;
        return found;
    }
    ForEachEntity(floorId, visit);
    return found;
}

// Each early return leaves *length as the caller set it, so it must hold a usable value
// beforehand. The direction must have length 1, since the probe step and the reach are multiplied
// by it.
void AnchorageIntoSupport(const sys::Point3d& barEnd, const sys::Point2d& direction, const CZaoXingGouJian* node,
                          int* length, const DianJin_Base* barDot) {
    if (node == nullptr || length == nullptr) return;
    const sys::Point2d end(barEnd.x, barEnd.y);
    const sys::Point2d probe = end + direction * kProbeStep;
    int floorBottom = 0;
    if (!GetFloorInfo(node->BlockId(), nullptr, nullptr, &floorBottom)) return;
    // Bar heights count from the floor's bottom while supports answer absolute levels, so the two
    // are added. The same absolute level serves for the search on the floor above.
    const double rawLevel = floorBottom + barEnd.z;
    if (!std::isfinite(rawLevel)) return;
    const int level = Whole(rawLevel);

    std::vector<sys::PolyVertex> outline;
    sys::HandledObject* support = FindNodeSupportOnFloor(node->BlockId(), probe, level, &outline);
    if (support == nullptr) {
        sys::Database* database = OpenDatabase();
        const std::uint64_t above = database != nullptr ? database->NextFloorId(node->BlockId()) : 0;
        if (above != 0) support = FindNodeSupportOnFloor(above, probe, level, &outline);
    }
    if (support == nullptr || outline.empty()) return;

    // The ray starts at the probe, already inside the support, so the face the bar entered by lies
    // behind it. With the end on a face at x 0, direction +x and a support 400 deep, the ray runs
    // from 5 to 10005 and crosses at 400.
    const sys::Point2d reach = probe + direction * kProbeReach;
    std::vector<sys::Point2d> hits;
    for (std::size_t j = 0; j < outline.size(); ++j) {
        const sys::Point2d& a = outline[j].point;
        const sys::Point2d& b = outline[(j + 1) % outline.size()].point;
        sys::Point2d hit;
        if (SegmentIntersectionPoint(probe, reach, a, b, kVerticalTolerance, hit)) hits.push_back(hit);
    }
    if (hits.empty()) return;
    const auto along = [&](const sys::Point2d& p) { return p.x * direction.x + p.y * direction.y; };
    // Takes the crossing nearest along the direction, which in a concave outline is where the bar
    // would first leave the support. The length is then measured from the bar end, not from the
    // probe.
    const sys::Point2d farFace =
        *std::min_element(hits.begin(), hits.end(), [&](const auto& a, const auto& b) { return along(a) < along(b); });

    std::int32_t seismic = kDefaultSeismic;
    std::int32_t concrete = kDefaultConcrete;
    if (!support->GetProperty(1001, &seismic)) seismic = kDefaultSeismic;
    if (!support->GetProperty(1002, &concrete)) concrete = kDefaultConcrete;
    const int required = RequiredNodeAnchorage(barDot, seismic, concrete);
    *length = AnchorageBeforeFarFace(end.Subtract(farFace).Length(), required);
}

void LayoutStirrupLegs(const sys::Bound2d& box, int legs, int gridLegs,
                       std::vector<std::vector<sys::PolyVertex>>* out) {
    if (out == nullptr || legs < 2 || box.IsEmpty()) return;
    const double width = box.max.x - box.min.x;
    const double stepA = (width - 2 * kLegCover) / (legs - 1);
    std::vector<double> positions;
    // A grid of fewer than three legs has no inner leg to snap to (and no step to divide by).
    if (gridLegs >= 3) {
        const double stepB = (width - 2 * kLegCover) / (gridLegs - 1);
        for (int i = 1; i <= legs - 2; ++i) {
            // Offsets run from the left outer leg. With a width of 880, 4 legs and a grid of 5,
            // stepA is 266.7 and stepB 200: the offset 266.7 snaps to 200 and 533.3 to 600. A tie
            // goes to the left grid leg, and the 1 of slack keeps an offset on a grid line from
            // being missed through rounding.
            const double d = stepA * i;
            for (int j = 1; j <= gridLegs - 2; ++j) {
                const double e = stepB * j;
                const double f = stepB * (j + 1);
                if (!(e - 1 < d && d < f + 1)) continue;
                positions.push_back(kLegCover + (d - e > f - d ? f : e));
                break;
            }
        }
    }
    const double low = box.min.y + kLegCover;
    const double high = box.max.y - kLegCover;
    std::size_t first = 0;
    // The odd leg is taken from the front so that an even number remains to pair. Three inner
    // positions give a tie on the first and a closed stirrup on the other two, which with the
    // outer stirrup makes five legs.
    if (positions.size() % 2 == 1) {
        out->push_back({Corner(positions[0], low), Corner(positions[0], high)});
        first = 1;
    }
    for (std::size_t k = first; k + 1 < positions.size(); k += 2) {
        const double a = positions[k];
        const double b = positions[k + 1];
        out->push_back({Corner(b, low), Corner(b, high), Corner(a, high), Corner(a, low), Corner(b, low)});
    }
    const double left = box.min.x + kLegCover;
    const double right = box.max.x - kLegCover;
    out->push_back({Corner(left, low), Corner(right, low), Corner(right, high), Corner(left, high), Corner(left, low)});
}

} // namespace pellimor
