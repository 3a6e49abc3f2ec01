// A span's section, elevations, axis, outline and cut lines, and the chains of spans.
#include <algorithm>
#include <cmath>

#include "plugins/zelmont/beam/beam_form_span.h"
#include "plugins/zelmont/beam/beam_junction_rule.h"
#include "plugins/zelmont/beam/span_chain.h"
#include "plugins/zelmont/beam/span_geometry.h"
#include "plugins/zelmont/beam/whole_millimetres.h"
#include "plugins/zelmont/beam/zrd_mb_fouces.h"

namespace zelmont {

// An empty solid is what makes DrawChainSolid build again, and chainEnd -1 means that the chain's
// extent is not known. The new solid has kind 0 until BuildChainSolid gives it kind 1.
void BeamFormSpan::ClearCaches() {
    gradeZones.clear();
    solid = BeamFormSolid();
    outlineCache.clear();
    chainEnd = -1;
}

void BeamFormSpan::ClearCutsAndCaches() {
    startCut.clear();
    endCut.clear();
    crossCuts.clear();
    // The outline, solid and grade zones are all derived from the cuts, so they cannot outlive
    // them.
    ClearCaches();
}

BeamFormSection BeamFormSpan::EffectiveSection() const {
    BeamFormSection s = section;
    // Width and both heights are taken over together, so a span never mixes its own dimensions
    // with the member's here. The top offset is inherited on its own, even by a span that has a
    // section. The work is done on a copy; the span's stored section keeps its unset values.
    if (s.IsEmpty() && owner != nullptr) {
        s.width = owner->section.width;
        s.height = owner->section.height;
        s.endHeight = owner->section.endHeight;
    }
    if (s.topOffset == kTopUnset && owner != nullptr) s.topOffset = owner->section.topOffset;
    return s;
}

double BeamFormSpan::Width() const {
    // A width counts only together with a height: a span with width 300 and height 0 in a member
    // of width 250 answers 250. Without an owner the fallback is 0.
    if (section.width != 0 && section.height != 0) return section.width;
    return owner != nullptr ? owner->section.width : 0.0;
}

bool BeamFormSpan::IsArc() const {
    EdgeArc arc;
    // A bulge from which no arc can be made counts as straight; Centreline and Outline apply the
    // same double test.
    return bulge != 0.0f && EdgeArcOf(start, end, bulge, &arc);
}

SpanElevations BeamFormSpan::Elevations() const {
    const std::int32_t h = owner != nullptr ? owner->FloorHeight() : 0;
    SpanElevations v;
    // An explicit top is the one case where the two ends may differ in level. Otherwise both ends
    // share one top, from the span's own offset or else the member's: floor height 3000, offset
    // -50 and depth 600 give top 2950 and bottom 2350.
    if (section.topOffset == kTopExplicit) {
        v.topStart = h + topStart;
        v.topEnd = h + topEnd;
        if (profile.size() > 3) {
            int most = profile.front().second;
            int least = profile.front().second;
            for (const ProfilePair& p : profile) {
                most = std::max<int>(most, p.second);
                least = std::min<int>(least, p.second);
            }
            v.topStart += most;
            v.topEnd += most;
            v.bottomStart = v.topStart + least;
            v.bottomEnd = v.topEnd + least;
            return v;
        }
    } else {
        std::int32_t top = h;
        if (section.HasTopOffset()) {
            top += section.topOffset;
        } else if (owner != nullptr) {
            owner->section.AddTopOffset(&top);
        }
        v.topStart = v.topEnd = top;
    }
    int depth = section.MaxHeight();
    // A span without a height of its own hangs as deep as the member's section.
    if (depth < 1 && owner != nullptr) depth = owner->section.MaxHeight();
    v.bottomStart = v.topStart - depth;
    v.bottomEnd = v.topEnd - depth;
    return v;
}

// Fills out with the axis and returns its length cut to a whole number: the distance between the
// ends for a straight span, the length along the curve for an arc.
int BeamFormSpan::Centreline(std::vector<sys::Point2d>* out) const {
    out->clear();
    EdgeArc arc;
    if (bulge == 0.0f || !EdgeArcOf(start, end, bulge, &arc)) {
        out->push_back(start);
        out->push_back(end);
        return TruncatedInt((end - start).Length());
    }
    // About one point per degree, both ends included: a quarter turn gives 1.5708 / 0.017453 + 0.5
    // = 90.5, so 90 points and 89 steps.
    const int count = TruncatedInt(std::fabs(arc.sweep) / 0.017453 + 0.5);
    for (int k = 0; k < count; ++k) {
        // A single point would make the divisor count - 1 zero, so the start stands in for it.
        out->push_back(count > 1 ? arc.PointAt(static_cast<double>(k) / (count - 1)) : start);
    }
    return TruncatedInt(std::fabs(arc.sweep) * arc.radius);
}

int BeamFormSpan::Outline(std::vector<sys::Point2d>* out) const {
    out->clear();
    const double w = Width();
    EdgeArc arc;
    if (bulge != 0.0f && EdgeArcOf(start, end, bulge, &arc)) {
        // The centre lies left of a counter-clockwise span: its right side is the outer one.
        const double rightChange = arc.sweep > 0 ? w / 2 : -w / 2;
        // The change is added to the radius, so the two sides always lie w apart: on a clockwise
        // span the right side is the one with the smaller radius.
        const double leftChange = -rightChange;
        // One point per 2 degrees on each side, both ends included.
        const int count = TruncatedInt(std::fabs(arc.sweep) / 0.034906 + 0.5);
        // A turn too short for three points per side is outlined as a straight piece below. A
        // quarter turn gives 45 points a side and returns 45: points 44 and 45 are the two corners
        // at the end.
        if (count > 2) {
            for (int k = 0; k < count; ++k)
                out->push_back(arc.PointAt(static_cast<double>(k) / (count - 1), rightChange));
            // Walked backwards, so that the ring goes on from the right end corner to the left one
            // and closes at the start.
            for (int k = count - 1; k >= 0; --k) {
                out->push_back(arc.PointAt(static_cast<double>(k) / (count - 1), leftChange));
            }
            return count;
        }
    }
    const sys::Point2d d = (end - start).Normalized();
    // Half the width, pointing left of the span. For (0,0) to (1000,0) and width 200 the corners
    // are (0,-100), (1000,-100), (1000,100), (0,100), and the end corners are points 1 and 2,
    // matching the answer 2.
    const sys::Point2d n = d.Perpendicular().Multiply(w / 2);
    *out = {start - n, end - n, end + n, start + n};
    return 2;
}

// Compares profile, levels and width only. That the spans touch and that no cut lies between them
// is tested by GetSpanChain.
bool BeamFormSpan::ContinuesInto(const BeamFormSpan& next) const {
    if (profile != next.profile) return false;
    const SpanElevations a = Elevations();
    const SpanElevations b = next.Elevations();
    // Widened before subtracting, as two extreme 32-bit elevations could overflow. Tops of 2950
    // and 2955 still join, 2956 does not.
    if (std::abs(static_cast<long long>(a.topEnd) - b.topStart) > 5) return false;
    if (std::abs((static_cast<long long>(a.topStart) - a.bottomStart) -
                 (static_cast<long long>(b.topStart) - b.bottomStart)) > 5) {
        return false;
    }
    // The profiles are already known to be equal, so for such spans the width has no say.
    if (profile.size() > 3) return true;
    return std::fabs(Width() - next.Width()) <= 4;
}

void BeamFormSpan::CutLine(std::vector<sys::Point2d>* out, bool atStart) const {
    out->clear();
    // Cuts are kept as offsets from their own end point, so they move with it.
    const sys::Point2d& base = atStart ? start : end;
    for (const CutOffset& c : atStart ? startCut : endCut)
        out->push_back(base.Add({c.dx, c.dy}));
}

void BeamFormSpan::StoreCut(const std::vector<sys::Point2d>& points, bool atStart) {
    std::vector<CutOffset>& cut = atStart ? startCut : endCut;
    // The old cut goes first: storing fewer than two points leaves the end uncut, which lets a
    // chain run on through it.
    cut.clear();
    if (points.size() < 2) return;
    const sys::Point2d& base = atStart ? start : end;
    for (const sys::Point2d& p : points) {
        // The subtraction is done in double, before narrowing: near 50,000,000 a float can only
        // step by 4, while a short offset keeps its fractions.
        cut.push_back({static_cast<float>(p.x - base.x), static_cast<float>(p.y - base.y)});
    }
}

void BeamFormSpan::CrossCuts(std::vector<std::vector<sys::Point2d>>* out) const {
    out->clear();
    for (const std::vector<CutOffset>& cut : crossCuts) {
        std::vector<sys::Point2d> points;
        for (const CutOffset& c : cut)
            points.push_back({start.x + c.dx, start.y + c.dy});
        out->push_back(std::move(points));
    }
}

void BeamFormSpan::StoreCrossCut(const std::vector<sys::Point2d>& points) {
    if (points.size() < 3) return;
    std::vector<CutOffset> cut;
    for (const sys::Point2d& p : points)
        cut.push_back({static_cast<float>(p.x - start.x), static_cast<float>(p.y - start.y)});
    crossCuts.push_back(std::move(cut));
}

// A taller but narrower beam is not cut by a lower, wider one: only one of two beams may
// give way where they meet, or their junction would be measured with neither.
bool BeamFormSpan::IsSmallerThan(const BeamFormSpan& other) const {
    // Effective sections, so that a span inheriting the member's section is compared by its real
    // size.
    return SectionIsSmaller(EffectiveSection(), other.EffectiveSection());
}

void BeamFormSpan::BulgeOutline(std::vector<sys::PolyVertex>* out) const {
    const double w = Width();
    const std::vector<sys::PolyVertex> axis{sys::PolyVertex(start, bulge), sys::PolyVertex(end, 0.0f)};
    std::vector<sys::PolyVertex> left, right;
    OffsetBulgedPolyline(axis, &left, w / 2);
    OffsetBulgedPolyline(axis, &right, -w / 2);
    out->assign(right.begin(), right.end());
    // The left side reversed: each arc's bulge moves to the edge's new first vertex, negated.
    for (std::size_t k = left.size(); k-- > 0;) {
        const float b = k > 0 ? -left[k - 1].bulge : 0.0f;
        out->push_back(sys::PolyVertex(left[k].point, b));
    }
    // Holds twice the signed area, as the cross products sum to that; this is why the segment
    // below is doubled too. For a half circle of radius 100 the segment is 10000 * 3.1416 / 2 =
    // 15708.
    double area = 0;
    for (std::size_t i = 0; i < out->size(); ++i) {
        const sys::PolyVertex& a = (*out)[i];
        const sys::PolyVertex& b = (*out)[(i + 1) % out->size()];
        area += a.point.Cross(b.point);
        EdgeArc arc;
        if (a.bulge != 0.0f && EdgeArcOf(a.point, b.point, a.bulge, &arc)) {
            // The circular segment between chord and arc, signed with the arc's turn.
            const double theta = std::fabs(arc.sweep);
            const double segment = arc.radius * arc.radius * (theta - std::sin(theta)) / 2;
            area += 2 * (arc.sweep > 0 ? segment : -segment);
        }
    }
    // A negative sum means clockwise. Turning the ring round makes each vertex start the edge that
    // used to end at it, so the bulge comes from the vertex before, negated; for vertex 0 that is
    // the closing edge's, at n - 1.
    if (area < 0) {
        std::vector<sys::PolyVertex> reversed;
        const std::size_t n = out->size();
        for (std::size_t k = n; k-- > 0;) {
            const float b = -(*out)[(k + n - 1) % n].bulge;
            reversed.push_back(sys::PolyVertex((*out)[k].point, b));
        }
        *out = std::move(reversed);
    }
}

// ------------------------------------------------------------------ chains

bool ZrdMBFouces::GetSpanChain(int* index, std::vector<sys::PolyVertex>* out) {
    out->clear();
    AdoptSpans();
    const int count = SpanCount();
    int i = *index;
    if (i < 0 || i >= count) return false;
    const BeamFormSpan* current = &spans[static_cast<std::size_t>(i)];
    out->push_back(sys::PolyVertex(current->start, current->bulge));
    bool anyArc = current->bulge != 0.0f;
    ++i;
    while (true) {
        out->push_back(sys::PolyVertex(current->end, 0.0f));
        // A cut on either side of a joint ends the chain, since a support or another beam lies
        // there.
        if (!current->endCut.empty() || i >= count) break;
        const BeamFormSpan& next = spans[static_cast<std::size_t>(i)];
        // Squared, so a gap of up to about 2.2 is bridged.
        if (!next.startCut.empty() || (next.start - out->back().point).LengthSquared() > 5.0 ||
            !current->ContinuesInto(next)) {
            break;
        }
        // The joint is one vertex, at the earlier span's end. Its bulge describes the edge that
        // leaves it, so it is taken from the next span.
        out->back().bulge = next.bulge;
        current = &next;
        anyArc = anyArc || next.bulge != 0.0f;
        ++i;
    }
    *index = i;
    if (out->size() > 2) {
        std::vector<sys::PolyVertex> kept{out->front()};
        for (std::size_t k = 1; k + 1 < out->size(); ++k) {
            const sys::PolyVertex& v = (*out)[k];
            const sys::Point2d& a = kept.back().point;
            const sys::Point2d& b = (*out)[k + 1].point;
            // Joints between collinear straight spans are dropped: (0,0), (3000,0), (6000,0)
            // becomes two points. Two vertices can therefore stand for several spans, and the span
            // count must be taken from index. A vertex next to an arc stays, or the arc would lose
            // its end.
            if (kept.back().bulge == 0.0f && v.bulge == 0.0f && std::fabs((v.point - a).Cross(b - a)) < 1e-9)
                continue;
            kept.push_back(v);
        }
        kept.push_back(out->back());
        *out = std::move(kept);
    }
    return anyArc;
}

void BuildChainOutline(BeamFormSpan& s, int* index, std::vector<sys::Point2d>* out,
                       const std::vector<sys::PolyVertex>* vertices, bool anyArc) {
    out->clear();
    ZrdMBFouces* owner = s.owner;
    std::vector<sys::PolyVertex> own;
    const int first = *index;
    // Without given vertices the chain is walked here and index moves past it. With them index
    // stays put, and the end of the chain comes from chainEnd.
    if (vertices == nullptr) {
        if (owner == nullptr) return;
        anyArc = owner->GetSpanChain(index, &own);
        vertices = &own;
    }
    if (vertices->size() < 2) return;
    const double w = s.Width();
    std::vector<sys::PolyVertex> leftV, rightV;
    // A positive offset is the left side, a negative one the right, both in the direction of the
    // chain.
    OffsetBulgedPolyline(*vertices, &leftV, w / 2);
    OffsetBulgedPolyline(*vertices, &rightV, -w / 2);
    std::vector<sys::Point2d> left, right;
    if (anyArc) {
        FlattenBulgedPolyline(leftV, &left);
        FlattenBulgedPolyline(rightV, &right);
    } else {
        for (const sys::PolyVertex& v : leftV)
            left.push_back(v.point);
        for (const sys::PolyVertex& v : rightV)
            right.push_back(v.point);
    }
    std::vector<sys::Point2d> startCut, endCut;
    s.CutLine(&startCut, true);
    if (owner != nullptr) {
        // The chain's last span: the one before the index the chain walk stopped at.
        int last = *index - 1;
        // index has just been moved by the walk, so the one before it is the last span. The start
        // cut belongs to the first span, the end cut to this one.
        if (vertices == &own && last >= first && last < owner->SpanCount()) {
            owner->spans[static_cast<std::size_t>(last)].CutLine(&endCut, false);
        } else if (vertices != &own) {
            // Vertices given: the chain ends at the span the caches say.
            last = s.chainEnd > 0 ? s.chainEnd - 1 : first;
            if (last >= 0 && last < owner->SpanCount())
                owner->spans[static_cast<std::size_t>(last)].CutLine(&endCut, false);
        }
    }
    if (!startCut.empty() || !endCut.empty()) {
        TrimSidesToCut(&left, &right, startCut, true);
        TrimSidesToCut(&left, &right, endCut, false);
        // The sides already meet the cut's outer points, so only the inner ones are added. Cuts
        // run from right to left, while the ring passes the start from left to right: hence
        // reversed here and forwards at the end. A cut R, M, L adds just M.
        if (startCut.size() > 2) {
            right.insert(right.begin(), startCut.rbegin() + 1, startCut.rend() - 1);
        }
        if (endCut.size() > 2) right.insert(right.end(), endCut.begin() + 1, endCut.end() - 1);
    }
    *out = std::move(right);
    // Right side forwards, left side backwards: one counter-clockwise ring.
    out->insert(out->end(), left.rbegin(), left.rend());
}

} // namespace zelmont
