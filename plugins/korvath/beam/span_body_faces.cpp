// The span as a body of planar faces: a prism over the outline for a level span, or a body
// under the top profile of a sloped one. Bar ends and height queries test against it.
#include <algorithm>
#include <cstdlib>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/floor_queries.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "plugins/korvath/common/polyline_offsets.h"

namespace korvath {

namespace {

// One loop; the plane from its first, second and last points, its normal not normalised
// again after the cross product.
sys::LoopFace Face(std::vector<sys::Point3d> loop)
{
    sys::LoopFace face;
    const sys::Point3d& p0 = loop.front();
    // The point order decides which way the normal points: a level loop (0,0), (1,0), (1,1), (0,1)
    // gives (0,0,1), and the reversed loop (0,0,-1). The first, second and last points must not
    // lie in one line, or the cross product is zero.
    const sys::Point3d normal = loop[1].Subtract(p0).Normalized().Cross(loop.back().Subtract(p0).Normalized());
    face.plane = sys::Plane3d(normal, -normal.Dot(p0));
    face.loops.push_back(std::move(loop));
    return face;
}

// Drops z so that the sideways offsets are taken in plan; the caller puts the heights back by
// vertex index.
std::vector<sys::Point2d> PlanOf(const std::vector<sys::Point3d>& line)
{
    std::vector<sys::Point2d> plan;
    plan.reserve(line.size());
    for (const sys::Point3d& p : line) plan.emplace_back(p.x, p.y);
    return plan;
}

} // namespace

// Takes the levels and the section in force from QueryBeamSpan, then builds the sloped body, a
// six-faced box for a straight span, or a ring prism for the rest. The list is cleared before a
// shape is tried, so it stays empty where none can be built.
void BeamSpanModel::BuildBodyFaces(std::vector<sys::LoopFace>& faces, const ZrdFoucs* beam, int topItem,
                                   bool useTopLine)
{
    int top = 0;
    // The receiver has to match the item: kSpanTopBottom fills a SpanTopBottom, any other item
    // passed here a 32-bit integer.
    if (topItem == kSpanTopBottom) {
        SpanTopBottom levels;
        QueryBeamSpan(*this, kSpanTopBottom, beam, &levels);
        top = levels.top;
    } else {
        std::int32_t value = 0;
        QueryBeamSpan(*this, topItem, beam, &value);
        top = value;
    }
    notation::BeamSection section;
    QueryBeamSpan(*this, kSpanSection, beam, &section);
    faces.clear();

    if (!topProfile.empty() && useTopLine) {
        const std::size_t m = topProfile.size();
        // The profile's heights are used as stored unless kSpanTopBottom is asked; then they are
        // raised by the floor's top elevation less FloorElevation(0).
        double lift = 0.0;
        if (topItem == kSpanTopBottom) {
            const std::uint64_t floor = beam != nullptr ? beam->BlockId() : 0;
            lift = FloorTopElevation(floor) - FloorElevation(0);
        }
        std::vector<sys::Point3d> bottom;
        OffsetProfile3d(topProfile, section.MinHeight(), bottom);
        // Truncated to a whole number, so a width of 225 gives 112 to either side.
        const int w = static_cast<int>(section.width * 0.5);
        std::vector<sys::Point2d> tr, tl, br, bl;
        OffsetPolyline(PlanOf(topProfile), w, tr);
        OffsetPolyline(PlanOf(topProfile), -w, tl);
        OffsetPolyline(PlanOf(bottom), w, br);
        OffsetPolyline(PlanOf(bottom), -w, bl);
        // The faces below pair the four side lines and the profile by index, so an offset that
        // gains or drops a vertex ends the build with no faces.
        if (tr.size() != m || tl.size() != m || br.size() != m || bl.size() != m) return;
        const auto topAt = [&](const std::vector<sys::Point2d>& side, std::size_t i) {
            return PointAtLevel(side[i], topProfile[i].z + lift);
        };
        const auto bottomAt = [&](const std::vector<sys::Point2d>& side, std::size_t i) {
            return PointAtLevel(side[i], bottom[i].z + lift);
        };
        // Each stretch adds a top, a bottom and two sides, and the first and last add an end cap:
        // three profile points give 2 * 4 + 2 = 10 faces.
        for (std::size_t j = 1; j < m; ++j) {
            const std::size_t i = j - 1;
            faces.push_back(Face({topAt(tl, i), topAt(tl, j), topAt(tr, j), topAt(tr, i)}));
            faces.push_back(Face({bottomAt(br, i), bottomAt(br, j), bottomAt(bl, j), bottomAt(bl, i)}));
            faces.push_back(Face({topAt(tr, j), topAt(tr, i), bottomAt(br, i), bottomAt(br, j)}));
            faces.push_back(Face({topAt(tl, i), topAt(tl, j), bottomAt(bl, j), bottomAt(bl, i)}));
            if (j == 1) faces.push_back(Face({bottomAt(br, 0), topAt(tr, 0), topAt(tl, 0), bottomAt(bl, 0)}));
            if (j == m - 1) {
                faces.push_back(Face({topAt(tr, j), topAt(tl, j), bottomAt(bl, j), bottomAt(br, j)}));
            }
        }
        return;
    }

    // The width matters only while the cache is empty; a kept outline is used as it stands.
    if (outlineCache.empty()) BuildOutline(section.width);
    const std::vector<sys::Point2d>& o = outlineCache;
    if (o.size() < 4) return;
    int kind = static_cast<int>(GetSpanKind());
    if (kind == 0) kind = EndKind(beam);
    double topStart = top;
    double topEnd = top;
    double hStart = section.height;
    double hEnd = section.height;
    // Kind 1 has the smaller height at the start, kind 2 at the end. With heights 400 and 700,
    // kind 1 and top 0, the bottom runs from -400 to -700; on a foundation beam the start top
    // drops by 300 to -300, which puts the bottom at -700 at both ends.
    if (section.secondHeight != 0 && (kind == 1 || kind == 2)) {
        hStart = kind == 1 ? section.MinHeight() : section.MaxHeight();
        hEnd = kind == 1 ? section.MaxHeight() : section.MinHeight();
        // A foundation beam keeps a level bottom, any other beam a level top.
        if (beam != nullptr && beam->IsFoundationBeam()) {
            const double drop = std::abs(hEnd - hStart);
            if (kind == 1)
                topStart -= drop;
            else
                topEnd -= drop;
        }
    }

    if (centreLine.size() == 2 && centreLine[0].bulge == 0.0f && o.size() == 4) {
        const sys::Point3d t[4] = {PointAtLevel(o[0], topStart), PointAtLevel(o[1], topEnd),
                                   PointAtLevel(o[2], topEnd), PointAtLevel(o[3], topStart)};
        // Listed in reverse so that the bottom's normal is opposed to the top's; b[3 - k]
        // therefore lies under t[k].
        const sys::Point3d b[4] = {PointAtLevel(o[3], topStart - hStart), PointAtLevel(o[2], topEnd - hEnd),
                                   PointAtLevel(o[1], topEnd - hEnd), PointAtLevel(o[0], topStart - hStart)};
        faces.push_back(Face({t[0], t[1], t[2], t[3]}));
        faces.push_back(Face({b[0], b[1], b[2], b[3]}));
        static constexpr int kPrevious[4] = {3, 0, 1, 2};
        for (int k = 0; k < 4; ++k) {
            const int p = kPrevious[k];
            faces.push_back(Face({t[p], t[k], b[3 - k], b[3 - p]}));
        }
        return;
    }

    // The outline runs along one side to the far end and back along the other, so points 0 and f -
    // 1 close the start, h - 1 and h the end. With six points the end cap stands on points 2 and
    // 3.
    const std::size_t f = o.size();
    const std::size_t h = f / 2;
    const double bottomZ = top - hStart;
    std::vector<sys::Point3d> topRing;
    std::vector<sys::Point3d> bottomRing;
    for (const sys::Point2d& p : o) {
        topRing.push_back(PointAtLevel(p, top));
        bottomRing.push_back(PointAtLevel(p, bottomZ));
    }
    faces.push_back(Face(topRing));
    faces.push_back(Face(bottomRing));
    faces.push_back(Face({topRing[0], bottomRing[0], bottomRing[f - 1], topRing[f - 1]}));
    faces.push_back(Face({topRing[h], bottomRing[h], bottomRing[h - 1], topRing[h - 1]}));
    // Walks both sides at once, the second one backwards from the last point.
    for (std::size_t m = 1; m < h; ++m) {
        faces.push_back(Face({topRing[m - 1], topRing[m], bottomRing[m], bottomRing[m - 1]}));
        faces.push_back(Face({topRing[f - m], topRing[f - m - 1], bottomRing[f - m - 1], bottomRing[f - m]}));
    }
}

const std::vector<sys::LoopFace>& BeamSpanModel::BodyFaces(const ZrdFoucs* beam, bool useTopLine)
{
    // The arguments count only while the cache is empty; after that the kept faces are returned
    // whatever is passed, so a change to the span has to empty faceCache.
    if (faceCache.empty()) BuildBodyFaces(faceCache, beam, kSpanTop, useTopLine);
    return faceCache;
}

} // namespace korvath
