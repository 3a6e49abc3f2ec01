/*
 * Builds a strip from two edge chains, binds the nearest section texts to it, and splits strips
 * that cross. The constructor puts a centre edge midway between the chains and stores it in the
 * recognizer's centres, whose elements keep their addresses. SplitCrossingStrips goes through the
 * list and lets SplitAtCrossings decide which of two crossing strips gives way; the strip that
 * gives way is shortened in place and its far part is appended as a new strip.
 */
#include "plugins/zelmont/recognition/beam_strip.h"
#include "plugins/zelmont/beam/meet_lines.h"
#include "plugins/zelmont/beam/whole_millimetres.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plugins/zelmont/recognition/beam_recognizer.h"

namespace zelmont {

namespace {

// Counts from 0 to 2; SplitAtCrossings uses it to keep the better supported strip whole.
int EndsAtNeighbours(const BeamStrip& s) {
    return (s.centre->startNeighbour != nullptr ? 1 : 0) + (s.centre->endNeighbour != nullptr ? 1 : 0);
}

// Cuts the chain at p along h: segments behind p go to the target (or away), a segment
// across p is cut in two.
void SplitEdgeChain(BeamRecognizer& r, std::vector<BeamFormEdge*>& chain, const sys::Point2d& h,
                    const sys::Point2d& p, std::vector<BeamFormEdge*>* target) {
    std::vector<BeamFormEdge*> kept;
    for (BeamFormEdge* e : chain) {
        double s1 = (e->start - p).Dot(h);
        double s2 = (e->end - p).Dot(h);
        if (s1 > s2) std::swap(s1, s2);
        // The tolerance of 1 keeps an edge whole when it reaches past p by less than that, so no
        // sliver is cut off.
        if (s1 > -1 && s2 > -1) {
            kept.push_back(e);
        } else if (s1 < 0 && s2 < 0) {
            if (target != nullptr) target->push_back(e);
        } else {
            BeamFormEdge copy = *e;
            // An edge running against h begins on the kept side, so its end is moved to p and the
            // copy gets the rest; otherwise the two roles swap.
            if (e->direction.Dot(h) < 0) {
                MoveEdgeEnd(e, p, false);
                MoveEdgeEnd(&copy, p, true);
            } else {
                MoveEdgeEnd(e, p, true);
                MoveEdgeEnd(&copy, p, false);
            }
            kept.push_back(e);
            if (target != nullptr) {
                // The chains hold pointers, so the new piece needs a lasting place. Appending to
                // the deque leaves pointers to earlier elements valid. Without a target the piece
                // is dropped.
                r.centres.push_back(copy);
                target->push_back(&r.centres.back());
            }
        }
    }
    chain = std::move(kept);
}

// A split by b: this strip keeps the part before b, the part behind b goes to a new strip.
bool SplitAt(BeamStrip& a, const BeamStrip& b, std::vector<BeamStrip>* added) {
    BeamRecognizer& r = *a.owner;
    sys::Point2d x;
    if (!MeetLines(a.centre->start, a.centre->direction, b.centre->start, b.centre->direction, &x))
        return false;
    // The far side of b along a's direction is the one a leaves b through.
    const double sign = a.centre->direction.Dot(b.centre->normal) >= 0 ? 1.0 : -1.0;
    const double o1 = sign * b.edgeOffsets[0];
    const double o2 = sign * b.edgeOffsets[1];
    // Dividing by the cosine turns distances across b into distances along a. A strip b of width
    // 300 has offsets -150 and 150: crossed at right angles they stay so, while at 30 degrees the
    // divisor is 0.5 and they become -300 and 300.
    const double enter = std::min(o1, o2) / std::fabs(a.centre->direction.Dot(b.centre->normal));
    const double leave = std::max(o1, o2) / std::fabs(a.centre->direction.Dot(b.centre->normal));
    const sys::Point2d nearPoint = x.Add(a.centre->direction.Multiply(enter));
    const sys::Point2d farPoint = x.Add(a.centre->direction.Multiply(leave));

    // The copy carries over owner, width and bound texts; the centre and the chains are replaced
    // below.
    BeamStrip n = a;
    // The tail has to be built before the centre is shortened, because it needs the old end. It
    // inherits the neighbour there, while the new ends beside b have none.
    BeamFormEdge tail = BeamFormEdge::FromPoints(farPoint, a.centre->end);
    tail.endNeighbour = a.centre->endNeighbour;
    tail.startNeighbour = nullptr;
    r.centres.push_back(tail);
    n.centre = &r.centres.back();
    n.first.clear();
    n.second.clear();
    MoveEdgeEnd(a.centre, nearPoint, false);
    a.centre->endNeighbour = nullptr;
    for (int side = 0; side < 2; ++side) {
        std::vector<BeamFormEdge*>& chain = side == 0 ? a.first : a.second;
        std::vector<BeamFormEdge*>& target = side == 0 ? n.first : n.second;
        if (chain.empty()) continue;
        // The cut points are found separately for each edge line, along b's direction, so at a
        // skew crossing the two sides are cut at different places.
        const sys::Point2d base = chain.front()->start;
        sys::Point2d p1, p2;
        if (!MeetLines(base, a.centre->direction, nearPoint, b.centre->direction, &p1) ||
            !MeetLines(base, a.centre->direction, farPoint, b.centre->direction, &p2)) {
            continue;
        }
        // The first cut keeps what lies before b and passes the rest to the target; the second
        // removes from the target the stretch inside b.
        SplitEdgeChain(r, chain, a.centre->direction.Negated(), p1, &target);
        SplitEdgeChain(r, target, a.centre->direction, p2, nullptr);
    }
    // A tail with no edge left on one side is not a strip and is discarded, though this strip has
    // been shortened by then.
    if (!n.first.empty() && !n.second.empty()) added->push_back(std::move(n));
    return true;
}

} // namespace

// Both chains must hold at least one edge. The first edge of the first chain is the reference for
// direction, normal and extent.
BeamStrip::BeamStrip(BeamRecognizer* recognizer, int group, std::vector<BeamFormEdge*> firstChain,
                     std::vector<BeamFormEdge*> secondChain)
    : first(std::move(firstChain)), second(std::move(secondChain)), owner(recognizer) {
    BeamFormEdge& ref = *first.front();
    double lo = 0;
    double hi = ref.length;
    for (auto* chain : {&first, &second}) {
        for (BeamFormEdge* e : *chain) {
            for (const sys::Point2d& p : {e->start, e->end}) {
                // The extent starts as that of the reference edge and grows to cover the ends of
                // both chains, so the centre can be longer than either edge.
                const double t = (p - ref.start).Dot(ref.direction);
                lo = std::min(lo, t);
                hi = std::max(hi, t);
            }
            e->spent = true;
            // The first neighbour found on either chain is written to the reference edge and from
            // there goes to the centre.
            if (ref.startNeighbour == nullptr) ref.startNeighbour = e->startNeighbour;
            if (ref.endNeighbour == nullptr) ref.endNeighbour = e->endNeighbour;
        }
    }
    // Signed distance from the reference to the other edge. At -300 the centre shifts by -150
    // along the normal, the width is 300 and the edge offsets are -150 and 150.
    const double e = (second.front()->start - ref.start).Dot(ref.normal);
    const double w = std::fabs(e);
    const sys::Point2d shift = ref.normal.Multiply(e / 2);
    BeamFormEdge c = BeamFormEdge::FromPoints(ref.start.Add(ref.direction.Multiply(lo)).Add(shift),
                                              ref.start.Add(ref.direction.Multiply(hi)).Add(shift));
    c.startNeighbour = ref.startNeighbour;
    c.endNeighbour = ref.endNeighbour;
    owner->centres.push_back(c);
    centre = &owner->centres.back();
    edgeOffsets[0] = -w / 2;
    edgeOffsets[1] = w / 2;
    widthGroups.push_back({TruncatedInt(w), {{-w / 2, w / 2}}});
    // Has to come last, as the search works from the centre set above.
    BindSectionTexts(group);
}

void BeamStrip::BindSectionTexts(int group) {
    if (owner == nullptr || centre == nullptr) return;
    if (group < 0) group = owner->FindDirectionGroup(centre->direction, 0.99997);
    if (group < 0 || static_cast<std::size_t>(group) >= owner->texts.size()) return;
    const sys::Bound2d box = centre->bounds.Inflate(1500, 1500);
    for (SectionText& t : owner->texts[static_cast<std::size_t>(group)]) {
        if (t.text.beamNameMark || !t.text.box.Intersects(box)) continue;
        const double b = TruncatedInt((t.text.centre - centre->start).Dot(centre->direction));
        // The text reaches 0.6 of its width to either side of its centre, a little beyond its real
        // ends. A text 500 wide centred 200 before the strip's start still overlaps it; centred
        // 350 before, it does not.
        const double c = 0.6 * t.text.width;
        if (std::max(0.0, b - c) > std::min(centre->length, b + c)) continue;
        t.text.across = TruncatedInt((t.text.centre - centre->start).Dot(centre->normal));
        // Texts without a section compete for the top text and the others for the section text.
        // The smallest absolute distance wins, the earlier text on a tie, and the sign is kept in
        // the stored value.
        SectionHit& hit = t.section.IsEmpty() ? nearestTop : nearestSection;
        if (std::abs(static_cast<long long>(t.text.across)) <
            std::abs(static_cast<long long>(hit.distance))) {
            hit.section = t.section;
            hit.distance = t.text.across;
        }
    }
}

// The centre of a must reach across both edge lines of b, with a tolerance of 1. With offsets -150
// and 150, a centre running from -149.5 to 2000 spans b, while one that stops at b's centre line
// does not.
bool SpansAcross(const BeamStrip& a, const BeamStrip& b) {
    double u = (a.centre->start - b.centre->start).Dot(b.centre->normal);
    double v = (a.centre->end - b.centre->start).Dot(b.centre->normal);
    if (u > v) std::swap(u, v);
    return u < b.edgeOffsets[0] + 1 && v > b.edgeOffsets[1] - 1;
}

int BeamStrip::SplitAtCrossings(std::vector<BeamStrip>& strips, std::size_t self,
                                std::vector<BeamStrip>* added) {
    if (first.empty() || second.empty()) return 0;
    const std::size_t before = added->size();
    for (std::size_t j = 0; j < strips.size(); ++j) {
        if (j == self) continue;
        BeamStrip& b = strips[j];
        if (b.first.empty() || b.second.empty()) continue;
        // Tested both ways, so that a strip merely ending in another is not treated as a crossing.
        if (!SpansAcross(*this, b) || !SpansAcross(b, *this)) continue;
        const int ea = EndsAtNeighbours(*this);
        const int eb = EndsAtNeighbours(b);
        bool splitThis;
        // The strip with fewer ends at neighbours gives way. On a tie the longer one does if the
        // lengths differ by more than 100, otherwise the narrower one, and this strip when the
        // widths are equal too.
        if (ea != eb) {
            splitThis = ea < eb;
        } else {
            const int la = TruncatedInt(centre->length);
            const int lb = TruncatedInt(b.centre->length);
            if (std::abs(la - lb) > 100) {
                splitThis = la >= lb;
            } else {
                splitThis = Width() <= b.Width();
            }
        }
        if (splitThis) {
            // This strip now has a new extent, so the search stops and the caller starts it again
            // for the same strip.
            if (SplitAt(*this, b, added)) return 2;
            continue;
        }
        SplitAt(b, *this, added);
    }
    return added->size() > before ? 1 : 0;
}

void SplitCrossingStrips(std::vector<BeamStrip>* strips) {
    for (std::size_t i = 0; i < strips->size(); ++i) {
        // New strips wait here because growing the list during the call could move the strips that
        // SplitAtCrossings refers to.
        std::vector<BeamStrip> added;
        const int r = (*strips)[i].SplitAtCrossings(*strips, i, &added);
        for (BeamStrip& s : added)
            strips->push_back(std::move(s));
        // Undoes the loop's increment so the shortened strip is checked again. At index 0 the
        // unsigned value wraps around and the increment brings it back to 0.
        if (r == 2) --i;
        // Each split shortens a strip, so the same strip comes back at most once per crossing.
        if (strips->size() > 100000) break;
    }
}

} // namespace zelmont
