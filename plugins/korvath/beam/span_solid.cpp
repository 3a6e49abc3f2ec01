// The 3D body of one span as the view draws it: sloped spans under their top line, level
// spans with arcs as bands and curved walls, straight spans as cross faces between their two
// sides, with cantilever depths and haunches at the supported ends.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/span_side_faces.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "plugins/korvath/common/polyline_offsets.h"
#include "plugins/korvath/common/solid_model.h"
#include "plugins/korvath/notation/haunch_spec.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace korvath {

namespace {

// Solid kinds of the two beam families.
constexpr int kBeamSolidKind = 2;
constexpr int kFoundationBeamSolidKind = 10;
// A two-point top line whose ends differ by less than this is level.
constexpr double kLevelTopTolerance = 6.0;

using Ring = std::vector<sys::Point3d>;

// [l - v, m - v, m + v, l + v]: counter-clockwise from above when v is the left normal.
Ring MakeSegmentQuad(const sys::Point3d& l, const sys::Point3d& m, const sys::Point3d& v) {
    return {l - v, m - v, m + v, l + v};
}

// s of the cantilever rules: the span kind, or its place in the beam when unclassified.
int CantileverSide(const BeamSpanModel& span, const ZrdFoucs* beam) {
    const int kind = static_cast<int>(span.GetSpanKind());
    // In the sloped and straight builders 1 puts the smaller depth at the start of the span and 2
    // at its end.
    return kind != 0 ? kind : span.EndKind(beam);
}

// Builds the body under topProfile as one tapered block or segment by segment. Each cross edge
// uses the same normal, taken in plan from the first to the last point.
void BuildSlopedSolid(BeamSpanModel& span, const ZrdFoucs* beam, const notation::BeamSection& section) {
    SolidModel& solid = span.solidCache;
    const std::vector<sys::Point3d>& topLine = span.topProfile;
    const sys::Point3d chord = topLine.back() - topLine.front();
    const sys::Point3d v = sys::Point3d(-chord.y, chord.x, 0).Normalized() * (section.width / 2.0);
    const double h = section.MinHeight();
    const double H = section.MaxHeight();

    const int s = CantileverSide(span, beam);
    if (section.HasSecondHeight() && topLine.size() == 2 &&
        std::fabs(topLine[0].z - topLine[1].z) < kLevelTopTolerance && (s == 1 || s == 2)) {
        // Corners 0 and 3 lie at the start and 1 and 2 at the end, so lowering the pairs
        // separately tapers the bottom alone. With heights 400 and 600 and s 1, the bottom is 400
        // below the top at the start and 600 at the end.
        const Ring e = MakeSegmentQuad(topLine[0], topLine[1], v);
        const double startDepth = s == 1 ? h : H;
        const double endDepth = s == 1 ? H : h;
        Ring f = e;
        f[0].z -= startDepth;
        f[3].z -= startDepth;
        f[1].z -= endDepth;
        f[2].z -= endDepth;
        solid.Extrude(e, f, 15, SolidModel::kSide, true);
        return;
    }

    std::vector<sys::Point3d> bottomLine;
    OffsetProfile3d(topLine, h, bottomLine);
    // Segments pair top and bottom points by index, so unequal counts end the build before a face
    // is added.
    if (bottomLine.size() != topLine.size()) return;
    const std::size_t last = topLine.size() - 1;
    for (std::size_t i = 1; i <= last; ++i) {
        const Ring e = MakeSegmentQuad(topLine[i - 1], topLine[i], v);
        const Ring f = MakeSegmentQuad(bottomLine[i - 1], bottomLine[i], v);
        // The first segment adds 4 and the last 8, so a single segment gets 15, as the tapered
        // block does. Only these two get an end face; inner joints get none.
        int flags = 3;
        if (i == 1) flags |= 4;
        if (i == last) flags |= 8;
        solid.Extrude(e, f, flags, SolidModel::kSide, false);
        if (i == 1) solid.AddFace({e[0], e[3], f[3], f[0]}, SolidModel::kSideAuto);
        if (i == last) solid.AddFace({e[2], e[1], f[1], f[2]}, SolidModel::kSideAuto);
    }
    solid.CloseLastEdge();
}

// Takes the larger height along the whole span, so a second height makes no taper here. Top and
// bottom come from arc bands or from the extruded outline, and the side walls are added from the
// two offset lines in either case.
void BuildArcSolid(BeamSpanModel& span, const notation::BeamSection& section, int top) {
    SolidModel& solid = span.solidCache;
    if (span.outlineCache.empty()) span.BuildOutline(section.width);
    const int H = section.MaxHeight();
    const double bottom = static_cast<double>(top) - H;
    Ring topRing, bottomRing;
    for (const sys::Point2d& p : span.outlineCache) {
        topRing.push_back(PointAtLevel(p, top));
        bottomRing.push_back(PointAtLevel(p, bottom));
    }
    const int half = section.width / 2;
    std::vector<sys::PolyVertex> left, right;
    span.OffsetCentreLine(left, half);
    span.OffsetCentreLine(right, -half);
    const auto& centre = span.centreLine;
    if (centre.size() == 2)
        solid.AddArcBands(centre.front(), centre.back().point, top, H, section.width);
    else
        solid.Extrude(topRing, bottomRing, 3, SolidModel::kNoSides, false);
    AddArcSpanSides(solid, top, bottom, left, right, H);
    solid.CloseLastEdge();
}

// Walks both sides of the outline together, makes an upright ring on each side per segment and
// joins the two by cross faces. The outline must run along one side and return along the other:
// with 6 points, 0 and 5 face each other at the start, 2 and 3 at the end.
void BuildStraightSolid(BeamSpanModel& span, const ZrdFoucs* beam, const notation::BeamSection& section,
                        int top, bool foundation, bool haunchFlag) {
    SolidModel& solid = span.solidCache;
    if (span.outlineCache.empty()) span.BuildOutline(section.width);
    const std::vector<sys::Point2d>& outline = span.outlineCache;
    const std::size_t n = outline.size();
    if (n < 4 || span.centreLine.size() < 2) return;

    double t0 = top, t1 = top;
    double d0 = section.height, d1 = section.height;
    const int s = CantileverSide(span, beam);
    const double h = section.MinHeight();
    const double H = section.MaxHeight();
    if (!span.IsChained() && section.HasSecondHeight()) {
        // A foundation beam keeps its bottom level, other beams their top.
        if (s == 1) {
            d0 = h;
            d1 = H;
            // With top 0 and heights 400 and 600 the start top drops to -200, and its bottom is
            // -200 - 400 = -600, level with the other end's 0 - 600.
            if (foundation) t0 -= std::fabs(H - h);
        } else if (s == 2) {
            d0 = H;
            d1 = h;
            if (foundation) t1 -= std::fabs(H - h);
        }
    }

    notation::HaunchSpec haunch;
    QueryBeamSpan(span, kSpanHaunch, beam, &haunch);
    const bool haunchCounts = !haunch.IsEmpty() || (haunchFlag && haunch.length != 7 && haunch.height != 0);
    // Outside a chain a cantilever gets no haunch; in a chain the span's place decides, and each
    // end is tested again below.
    const bool haunchesApply = (!span.IsChained() && s != 1 && s != 2) ||
                               (span.IsChained() && (span.IsChainStart() || span.IsChainEnd()));
    const auto& centre = span.centreLine;
    const double c = haunch.length;
    const double g = haunch.height;

    const std::size_t lastK = n / 2 - 1;
    for (std::size_t k = 1; k <= lastK; ++k) {
        const sys::Point2d& pe0 = outline[n - k];
        const sys::Point2d& pe1 = outline[n - k - 1];
        const sys::Point2d& pf0 = outline[k - 1];
        const sys::Point2d& pf1 = outline[k];
        // The haunch inserts and the face loop count on this order: start top, end top, end
        // bottom, start bottom.
        Ring e = {PointAtLevel(pe0, t0), PointAtLevel(pe1, t1), PointAtLevel(pe1, t1 - d1),
                  PointAtLevel(pe0, t0 - d0)};
        Ring f = {PointAtLevel(pf0, t0), PointAtLevel(pf1, t1), PointAtLevel(pf1, t1 - d1),
                  PointAtLevel(pf0, t0 - d0)};
        // j is the index of the last top point, which puts the end face at edge j + 1. A
        // foundation beam's haunch adds a top point and must raise j; a haunch at the bottom
        // leaves it alone.
        std::size_t j = 1;

        if (haunchCounts && haunchesApply) {
            if (k == 1 && haunch.AtLeftEnd() && centre[0].bulge == 0.0f && span.IsChainStart()) {
                const sys::Point2d d = centre[1].point - centre[0].point;
                const sys::Point3d u = sys::Point3d(d.x, d.y, 0).Normalized() * c;
                for (Ring* r : {&e, &f}) {
                    if (foundation) {
                        r->insert(r->begin() + 1, (*r)[0] + u);
                        (*r)[0].z += g;
                    } else {
                        // The start bottom moves from index 3 to 4 and is lowered, while the new
                        // point keeps the old level. With a bottom at -600, length 500 and height
                        // 300, the underside climbs from -900 at the start to -600 at 500 along.
                        r->insert(r->begin() + 3, (*r)[3] + u);
                        (*r)[4].z -= g;
                    }
                }
                if (foundation) ++j;
            }
            const std::size_t m = centre.size();
            if (k == lastK && haunch.AtRightEnd() && centre[m - 2].bulge == 0.0f && span.IsChainEnd()) {
                const sys::Point2d d = centre[m - 2].point - centre[m - 1].point;
                const sys::Point3d u = sys::Point3d(d.x, d.y, 0).Normalized() * c;
                for (Ring* r : {&e, &f}) {
                    if (foundation) {
                        // Counting from the back finds the end top whether or not a start haunch
                        // has added a point: index 1 of 4, or 2 of 5.
                        const std::size_t q = r->size() - 3;
                        r->insert(r->begin() + static_cast<std::ptrdiff_t>(q), (*r)[q] + u);
                        (*r)[q + 1].z += g;
                    } else {
                        r->insert(r->begin() + 3, (*r)[2] + u);
                        (*r)[2].z -= g;
                    }
                }
                if (foundation) ++j;
            }
        }

        const std::size_t size = e.size();
        for (std::size_t m = 0; m < size; ++m) {
            const std::size_t prev = m == 0 ? size - 1 : m - 1;
            // Edge m joins point m - 1 to point m, and edge 0 closes the ring at the start. Start
            // and end edges are skipped at inner joints, where a face would lie inside the body.
            if (m == 0 && k != 1) continue;
            if (m == j + 1 && k != lastK) continue;
            const int kind = m == 0 || m == j + 1 ? SolidModel::kSide
                             : m <= j             ? SolidModel::kTop
                                                  : SolidModel::kBottom;
            solid.AddFace({e[m], e[prev], f[prev], f[m]}, kind);
        }
        solid.AddFace(e, SolidModel::kSide);
        // Reversing the second ring gives it the opposite winding, so the two side faces look away
        // from each other.
        solid.AddFace(Ring(f.rbegin(), f.rend()), SolidModel::kSide);
    }
    solid.CloseLastEdge();
}

} // namespace

// Assigns the cached solid before the checks, so an early return still leaves a model of the right
// kind. A top profile takes precedence over arcs in the centre line, and one with a single point
// adds no body.
void BeamSpanModel::BuildSolid(const ZrdFoucs* beam, bool haunchFlag) {
    const bool foundation = beam != nullptr && beam->IsFoundationBeam();
    SolidModel::Assign(solidCache,
                       SolidModel::SolidModelOfKind(foundation ? kFoundationBeamSolidKind : kBeamSolidKind));
    // The top and the haunch are the beam's where the span has none of its own.
    if (beam == nullptr) return;
    const notation::BeamSection section = SpanSectionInForce(*this, beam);
    if (section.width < 1 || centreLine.size() < 2) return;
    if (!topProfile.empty()) {
        if (topProfile.size() >= 2) BuildSlopedSolid(*this, beam, section);
        return;
    }
    std::int32_t top = 0;
    QueryBeamSpan(*this, kSpanTop, beam, &top);
    if (HasArcSegment())
        BuildArcSolid(*this, section, top);
    else
        BuildStraightSolid(*this, beam, section, top, foundation, haunchFlag);
}

} // namespace korvath
