// Joint-zone pieces of a span: the ends next to columns of stronger concrete as prisms owned
// by those columns, the rest owned by the beam, and haunch prisms with their ends.
#include "plugins/korvath/beam/span_joint_zone_solids.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_end_columns.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/span_side_faces.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "plugins/korvath/common/solid_model.h"
#include "plugins/korvath/notation/haunch_spec.h"
#include "plugins/korvath/supports/beam_support.h"
#include "tolvek/sys/entity/entity.h"

namespace korvath {

namespace {

// Pieces are solids of a beam, so that their bottoms count as formed bottoms.
constexpr int kPieceSolidKind = 2;
// A straight span shorter than both zones and this gap is one zone (or two meeting halves).
constexpr double kZoneGap = 5.0;

// Direction u turned 90° counter-clockwise in plan: (1, 0) gives (0, 1). For a unit u the result
// is a unit too, so multiplying it by half the width reaches a side face.
sys::Point3d LeftNormal(const sys::Point2d& u) {
    return sys::Point3d(-u.y, u.x, 0);
}

// A prism between the polygon moved by +o and by -o: one quad per polygon edge and the two
// copies as ends, all facing outwards, all of kind 5.
void AddPrismAcross(SolidModel& solid, const std::vector<sys::Point3d>& polygon, const sys::Point3d& o) {
    // The polygon may wind either way, because the faces are turned by its normal. That normal is
    // taken at corner 0, so the corner must be convex and its two edges must not be collinear; the
    // quads of straight pieces and the haunch triangles meet this.
    const std::size_t n = polygon.size();
    if (n < 3) return;
    std::vector<sys::Point3d> plus, minus;
    for (const sys::Point3d& p : polygon) {
        plus.push_back(p + o);
        minus.push_back(p - o);
    }
    // inner: the copy whose own winding faces the other copy; it is reversed as an end face.
    const sys::Point3d normal = (polygon[1] - polygon[0]).Cross(polygon[n - 1] - polygon[0]);
    // When the normal points against o, the minus copy lies on the side the normal faces and
    // already looks outwards. The plus copy then has to be reversed, and the side quads run from
    // it to the other.
    const bool plusInner = normal.Dot(o) < 0;
    const std::vector<sys::Point3d>& inner = plusInner ? plus : minus;
    const std::vector<sys::Point3d>& outer = plusInner ? minus : plus;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t next = (i + 1) % n;
        solid.AddFace({inner[i], inner[next], outer[next], outer[i]}, SolidModel::kSideAuto);
    }
    solid.AddFace(std::vector<sys::Point3d>(inner.rbegin(), inner.rend()), SolidModel::kSideAuto);
    solid.AddFace(outer, SolidModel::kSideAuto);
}

// Carries what the pieces of one span have in common: full width and the levels of top and bottom.
// Its methods append to span.formworkPieces, and owner 0 stands for the beam itself.
struct PieceBuilder {
    BeamSpanModel& span;
    double width;
    double top;
    double bottom;

    // Fill the returned solid before the next Push, since appending may move the pieces and leave
    // the reference dangling.
    SolidModel& Push(std::uint64_t owner) {
        span.formworkPieces.push_back({owner, SolidModel::SolidModelOfKind(kPieceSolidKind)});
        return span.formworkPieces.back().solid;
    }

    // The body over a plan path, its side faces left and right of direction u.
    void ExtrudeStraightPiece(std::uint64_t owner, const sys::Point2d& u,
                              const std::vector<sys::Point2d>& path) {
        if (path.size() < 2) return;
        std::vector<sys::Point3d> outline;
        for (const sys::Point2d& p : path)
            outline.push_back(PointAtLevel(p, top));
        // Going back along the path at the bottom level closes the outline into a ring: path {B,
        // A} gives B top, A top, A bottom, B bottom.
        for (auto it = path.rbegin(); it != path.rend(); ++it)
            outline.push_back(PointAtLevel(*it, bottom));
        AddPrismAcross(Push(owner), outline, LeftNormal(u) * (width / 2.0));
    }

    void ExtrudeHaunch(std::uint64_t owner, const sys::Point2d& u,
                       const std::vector<sys::Point3d>& triangle) {
        AddPrismAcross(Push(owner), triangle, LeftNormal(u) * (width / 2.0));
    }

    // Takes the centre line left over after the end zones were cut off, not the span's own, so the
    // beam's piece begins where the zones stop.
    void BuildCurvedMiddle(const std::vector<sys::PolyVertex>& centre) {
        const int half = static_cast<int>(width) / 2;
        std::vector<sys::PolyVertex> left, right;
        span.OffsetCentreLine(left, half, &centre);
        span.OffsetCentreLine(right, -half, &centre);
        AddArcSpanSides(Push(0), top, bottom, left, right, static_cast<int>(top - bottom));
    }
};

} // namespace

// On entry grade is the value to beat, on return the winner's. Only a strictly higher grade counts
// and the first of equals stays: from 30, columns of 30, 40, 35 and 40 yield the first 40. A
// winner without an entity still raises grade but answers 0, which the zone builders take as no
// column.
std::uint64_t StrongerColumnAt(const std::vector<const BeamSupport*>& endSupports, int& grade) {
    const BeamSupport* best = nullptr;
    for (const BeamSupport* support : endSupports) {
        if (support == nullptr || support->kind != kSupportColumn) continue;
        const int g = static_cast<int>(support->concreteGrade);
        if (g > grade && (best == nullptr || g > static_cast<int>(best->concreteGrade))) best = support;
    }
    if (best == nullptr) return 0;
    grade = static_cast<int>(best->concreteGrade);
    return best->entity != nullptr ? best->entity->Handle() : 0;
}

// Half the height plus the larger of 500 and that half: height 600 gives 500 + 300 = 800, height
// 1200 gives 600 + 600 = 1200. From 1000 upwards the zone is as long as the beam is high.
double JointZoneLength(int height) {
    const double half = height / 2.0;
    return std::max(500.0, half) + half;
}

void BuildJointZoneSolids(BeamSpanModel& span, const ZrdFoucs* beam, const SpanEndColumns* ends, int spanIndex) {
    // Cleared before any early return, because DrawSpanSolid draws the span's ordinary solid only
    // when no pieces are left here.
    span.formworkPieces.clear();
    if (beam == nullptr || ends == nullptr || spanIndex < 0) return;
    const int beamGrade = beam->ConcreteGrade();
    JointColumn start;
    JointColumn end;
    // EndColumns looks for columns above the grades it is handed, so the beam's own grade must be
    // in place before the call.
    start.grade = beamGrade;
    end.grade = beamGrade;
    if (!ends->EndColumns(spanIndex, start, end)) return;
    if (start.id == 0 && end.id == 0) return;
    BuildJointZonePieces(span, beam, start, end);
}

void BuildJointZonePieces(BeamSpanModel& span, const ZrdFoucs* beam, const JointColumn& start,
                          const JointColumn& end) {
    // Cleared here as well, so a direct call cannot add to the pieces of an earlier one.
    span.formworkPieces.clear();
    if (beam == nullptr || beam->IsFoundationBeam()) return;
    const notation::BeamSection section = SpanSectionInForce(span, beam);
    if (section.width < 1) return;
    // The pieces are prisms between one top and one bottom level. A cantilever with a second
    // height or a span with a top profile gets none and keeps its ordinary solid.
    const SpanKind kind = span.GetSpanKind();
    if ((kind == SpanKind::LeftCantilever || kind == SpanKind::RightCantilever) && section.HasSecondHeight())
        return;
    if (!span.topProfile.empty()) return;
    if (span.centreLine.size() < 2) return;
    std::uint64_t s = start.id;
    std::uint64_t e = end.id;
    if (s == 0 && e == 0) return;

    std::int32_t topLevel = 0;
    QueryBeamSpan(span, kSpanTop, beam, &topLevel);
    // The bottom follows the greater of the section's heights, while the zone length below is
    // taken from section.height.
    PieceBuilder builder{span, static_cast<double>(section.width), static_cast<double>(topLevel),
                         static_cast<double>(topLevel) - section.MaxHeight()};
    const double L = JointZoneLength(section.height);
    const std::vector<sys::PolyVertex>& p = span.centreLine;
    const std::size_t n = p.size();
    const bool hasArc = span.HasArcSegment();

    if (n == 2 && !hasArc) {
        const sys::Point2d A = p[0].point;
        const sys::Point2d B = p[1].point;
        const sys::Point2d u = (B - A).Normalized();
        const double len = (B - A).Length();
        // Paths run against u, from the far end of a piece back to its near end.
        if (s != 0 && e != 0 && len < 2 * L + kZoneGap) {
            if (start.grade == end.grade) {
                builder.ExtrudeStraightPiece(s, u, {B, A});
            } else {
                const sys::Point2d middle = (A + B) * 0.5;
                builder.ExtrudeStraightPiece(s, u, {middle, A});
                builder.ExtrudeStraightPiece(e, u, {B, middle});
            }
        } else {
            // An end without a zone keeps its inner point at the span's end, so the beam's piece
            // runs out to it: a 6000 span with an 800 zone at the start only leaves the beam 800
            // to 6000.
            sys::Point2d inner0 = A, inner1 = B;
            if (e != 0) {
                inner1 = B - u * L;
                builder.ExtrudeStraightPiece(e, u, {B, inner1});
            }
            if (s != 0) {
                inner0 = A + u * L;
                builder.ExtrudeStraightPiece(s, u, {inner0, A});
            }
            builder.ExtrudeStraightPiece(0, u, {inner1, inner0});
        }
    } else {
        // A vertex's bulge bends the segment that leaves it, so the last segment is governed by
        // vertex n - 2. Zones are straight prisms, hence an end on an arc gives up its zone.
        if (p[0].bulge != 0.0f) s = 0;
        if (p[n - 2].bulge != 0.0f) e = 0;
        if (s == 0 && e == 0) return;
        std::vector<sys::PolyVertex> line = p;
        if (s != 0) {
            const sys::Point2d d = line[1].point - line[0].point;
            const sys::Point2d u = d.Normalized();
            // A zone does not turn a corner. If less than the gap would remain, it takes the whole
            // segment and the vertex is dropped: with a zone of 800, a segment of 804 goes
            // entirely, one of 805 leaves 5 to the beam.
            if (L > d.Length() - kZoneGap)
                line.erase(line.begin());
            else
                line[0].point = line[0].point + u * L;
            builder.ExtrudeStraightPiece(s, u, {line[0].point, p[0].point});
        }
        if (e != 0 && line.size() >= 2) {
            const std::size_t m = line.size();
            // Here u points from the span's end back into it, so the path below runs along u
            // instead of against it; AddPrismAcross settles the facing.
            const sys::Point2d d = line[m - 2].point - line[m - 1].point;
            const sys::Point2d u = d.Normalized();
            if (L > d.Length() - kZoneGap)
                line.pop_back();
            else
                line[m - 1].point = line[m - 1].point + u * L;
            builder.ExtrudeStraightPiece(e, u, {p[n - 1].point, line.back().point});
        }
        // Fewer than two vertices remain when the zones have used up the line, as on two short
        // legs with a column at each end; the beam then has no piece of its own.
        if (line.size() >= 2) builder.BuildCurvedMiddle(line);
        if (hasArc) return;
    }

    notation::HaunchSpec haunch;
    QueryBeamSpan(span, kSpanHaunch, beam, &haunch);
    // Haunches are added below the bottom level as separate prisms under the column's id, and only
    // for spans without arcs.
    if (haunch.height == 0) return;
    const double d = haunch.height;
    const double k = haunch.length;
    const double bottom = builder.bottom;
    // The triangle is deepest at the span's end and runs out along the bottom: length 500 and
    // height 250 give 250 at the column and nothing 500 further in.
    if (s != 0 && haunch.AtLeftEnd() && span.IsChainStart()) {
        const sys::Point2d u = (p[1].point - p[0].point).Normalized();
        builder.ExtrudeHaunch(s, u,
                              {PointAtLevel(p[0].point, bottom), PointAtLevel(p[0].point, bottom - d),
                               PointAtLevel(p[0].point + u * k, bottom)});
    }
    if (e != 0 && haunch.AtRightEnd() && span.IsChainEnd()) {
        // u points into the span again, which also reverses the sideways offset; the corners are
        // listed in the other order, though either order would give outward faces.
        const sys::Point2d u = (p[n - 2].point - p[n - 1].point).Normalized();
        builder.ExtrudeHaunch(e, u,
                              {PointAtLevel(p[n - 1].point, bottom),
                               PointAtLevel(p[n - 1].point + u * k, bottom),
                               PointAtLevel(p[n - 1].point, bottom - d)});
    }
}

} // namespace korvath
