// The cut lines of a span: where its outline runs into the members around it, the piece of
// the outline inside them gives the line across the beam at which its formwork ends.
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "plugins/zelmont/beam/beam_form_edge.h"
#include "plugins/zelmont/beam/beam_form_neighbour_list.h"
#include "plugins/zelmont/beam/beam_form_span.h"
#include "plugins/zelmont/beam/beam_junction_rule.h"
#include "plugins/zelmont/beam/clipper_paths.h"
#include "plugins/zelmont/beam/zrd_mb_fouces.h"

namespace zelmont {

namespace {

// A vertex of an intersection piece matched against the span outline.
struct CutVertex {
    sys::Point2d p;
    int at = -1; // at outline vertex
    int on = -1; // on outline edge (from vertex on to the next)
    bool OnOutline() const { return at >= 0 || on >= 0; }
    int Index() const { return at >= 0 ? at : on; }
};

using CutLineVertices = std::vector<CutVertex>;

std::vector<CutVertex> MatchPiece(const std::vector<sys::Point2d>& piece,
                                  const std::vector<sys::Point2d>& outline) {
    const std::size_t m = outline.size();
    std::vector<CutVertex> out;
    for (const sys::Point2d& q : piece) {
        CutVertex v{q};
        for (std::size_t j = 0; j < m && v.at < 0; ++j) {
            if (std::fabs(q.x - outline[j].x) < 2 && std::fabs(q.y - outline[j].y) < 2) {
                v.p = outline[j];
                v.at = static_cast<int>(j);
            }
        }
        for (std::size_t j = 0; j < m && !v.OnOutline(); ++j) {
            const sys::Point2d a = outline[j];
            const sys::Point2d b = outline[(j + 1) % m];
            const double len = (b - a).Length();
            if (len == 0) continue;
            const sys::Point2d d = (b - a).Multiply(1.0 / len);
            const double t = (q - a).Dot(d);
            if (t >= 0 && t <= len && std::fabs((q - a).Cross(d)) < 2) v.on = static_cast<int>(j);
        }
        out.push_back(v);
    }
    return out;
}

// The cut line of one piece and its side (true: start); false when the piece gives none.
bool ExtractCutLine(const std::vector<sys::Point2d>& piece, int n, const std::vector<sys::Point2d>& outline,
                    CutLineVertices* cut, bool* atStart) {
    const int m = static_cast<int>(outline.size());
    const std::vector<CutVertex> v = MatchPiece(piece, outline);
    const int count = static_cast<int>(v.size());
    if (count == 0) return false;
    auto isCorner = [&](int j) { return j == 0 || j == n - 1 || j == n || j == m - 1; };
    int corners = 0;
    int firstCorner = -1;
    for (const CutVertex& c : v) {
        if (c.at >= 0 && isCorner(c.at)) {
            if (firstCorner < 0) firstCorner = c.at;
            ++corners;
        }
    }
    if (corners == 0 || corners == count) return false;
    if (corners == 1) {
        const bool rightCorner = firstCorner == 0 || firstCorner == n - 1;
        for (const CutVertex& c : v) {
            if (c.on < 0) continue;
            if (rightCorner ? (c.on > n && c.on <= m - 2) : (c.on >= 0 && c.on <= n - 2)) return false;
        }
    }
    int k = -1;
    for (int i = 0; i < count && k < 0; ++i) {
        if (v[static_cast<std::size_t>(i)].at < 0) k = i;
    }
    if (k < 0) return false;
    auto at = [&](int i) -> const CutVertex& {
        return v[static_cast<std::size_t>(((i % count) + count) % count)];
    };
    int first = k;
    int steps = 0;
    while (at(first - 1).at < 0 && steps++ < count)
        --first;
    cut->clear();
    for (int i = first; static_cast<int>(cut->size()) < count && at(i).at < 0; ++i)
        cut->push_back(at(i));
    const sys::Point2d& corner = outline[static_cast<std::size_t>(firstCorner)];
    *atStart = (corner - outline.front()).Length() <= 2 || (corner - outline.back()).Length() <= 2;
    if (!*atStart) std::reverse(cut->begin(), cut->end());
    if (cut->size() == 1) {
        const CutVertex next = at(first + 1);
        const CutVertex prev = at(first - 1);
        const bool lowSide = !(*cut)[0].OnOutline() || (*cut)[0].Index() < n;
        if (*atStart) {
            cut->insert(cut->begin(), lowSide ? next : prev);
        } else {
            cut->push_back(lowSide ? prev : next);
        }
    }
    while (cut->size() > 2 && (*cut)[0].OnOutline() && (*cut)[1].OnOutline())
        cut->erase(cut->begin());
    while (cut->size() > 2 && cut->back().OnOutline() && (*cut)[cut->size() - 2].OnOutline())
        cut->pop_back();
    return true;
}

void CloseCutLine(CutLineVertices* cut, int n, const std::vector<sys::Point2d>& outline, bool atStart) {
    if (cut->empty()) return;
    const int m = static_cast<int>(outline.size());
    const CutVertex first = cut->front();
    const sys::Point2d& last = outline.back();
    if (!first.OnOutline()) {
        cut->insert(cut->begin(),
                    CutVertex{atStart ? outline[0] : outline[static_cast<std::size_t>(n - 1)], 0});
    } else if (first.on == m - 1) {
        cut->insert(cut->begin(), CutVertex{outline[0], 0});
    } else if (first.on == n - 1) {
        cut->insert(cut->begin(), CutVertex{outline[static_cast<std::size_t>(n - 1)], n - 1});
    }
    const CutVertex tail = cut->back();
    if (!tail.OnOutline()) {
        cut->push_back(CutVertex{atStart ? last : outline[static_cast<std::size_t>(n)], 0});
    } else if (tail.on == m - 1) {
        cut->push_back(CutVertex{last, m - 1});
    } else if (tail.on == n - 1) {
        cut->push_back(CutVertex{outline[static_cast<std::size_t>(n)], n});
    }
}

ClipperLib::Paths UnionOutlines(const std::vector<const std::vector<sys::Point2d>*>& group) {
    ClipperLib::Paths out;
    if (group.size() < 2) {
        for (const auto* o : group)
            out.push_back(ToClipperPath(*o));
        return out;
    }
    ClipperLib::Clipper c;
    c.AddPath(ToClipperPath(*group.back()), ClipperLib::ptSubject, true);
    for (std::size_t i = 0; i + 1 < group.size(); ++i)
        c.AddPath(ToClipperPath(*group[i]), ClipperLib::ptClip, true);
    c.Execute(ClipperLib::ctUnion, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return out;
}

ClipperLib::Paths Intersect(const std::vector<sys::Point2d>& subject, const ClipperLib::Paths& clip) {
    ClipperLib::Paths out;
    ClipperLib::Clipper c;
    c.AddPath(ToClipperPath(subject), ClipperLib::ptSubject, true);
    c.AddPaths(clip, ClipperLib::ptClip, true);
    c.Execute(ClipperLib::ctIntersection, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return out;
}

const BeamFormSpan* SpanOfRecord(const BeamFormNeighbour& record) {
    const auto* member = dynamic_cast<const ZrdMBFouces*>(record.entity);
    if (member == nullptr || record.index < 0 || record.index >= member->SpanCount()) return nullptr;
    return &member->spans[static_cast<std::size_t>(record.index)];
}

// Whether the span's start (or end): its axis point or an end corner of its outline, lies in
// the polygon, boundary included.
bool SpanEndIn(const BeamFormSpan& span, const std::vector<sys::Point2d>& polygon, bool atStart) {
    std::vector<sys::Point2d> outline;
    const int n = span.Outline(&outline);
    const sys::Point2d ends[3] = {atStart ? span.start : span.end,
                                  atStart ? outline.front() : outline[static_cast<std::size_t>(n - 1)],
                                  atStart ? outline.back() : outline[static_cast<std::size_t>(n)]};
    return std::any_of(std::begin(ends), std::end(ends),
                       [&polygon](const sys::Point2d& p) { return PointInOutline(p, polygon) != 0; });
}

// Span `index` of its member as a party at a junction with the polygon: its straight run's
// axis and whether an end of the run lies there, so that a beam met at the joint of two
// spans runs through it.
JunctionParty PartyOf(const BeamFormSpan& span, int index, const std::vector<sys::Point2d>& polygon) {
    JunctionParty party;
    party.section = span.EffectiveSection();
    const BeamFormSpan* first = &span;
    const BeamFormSpan* last = &span;
    if (span.owner != nullptr && index >= 0 && index < span.owner->SpanCount() &&
        &span.owner->spans[static_cast<std::size_t>(index)] == &span) {
        int a = index, b = index;
        span.owner->StraightRun(index, &a, &b);
        first = &span.owner->spans[static_cast<std::size_t>(a)];
        last = &span.owner->spans[static_cast<std::size_t>(b)];
    }
    party.endsInOther = SpanEndIn(*first, polygon, true) || SpanEndIn(*last, polygon, false);
    party.start = first->start;
    party.end = last->end;
    if (span.owner != nullptr) {
        party.frameBeam = IsFrameBeamName(span.owner->name);
        party.handle = span.owner->Handle();
    }
    return party;
}

// A piece of the outline that no end corner of the span touches lies between its ends.
bool TouchesEndCorner(const std::vector<sys::Point2d>& piece, int n,
                      const std::vector<sys::Point2d>& outline) {
    const int m = static_cast<int>(outline.size());
    for (const CutVertex& v : MatchPiece(piece, outline)) {
        if (v.at == 0 || v.at == n - 1 || v.at == n || v.at == m - 1) return true;
    }
    return false;
}

// Spans a and a + 1 of the member join into one chain, measured as one solid with its
// corners mitred, as the chain walk joins them before any cut breaks it.
bool JoinedInChain(const ZrdMBFouces& member, int a) {
    const BeamFormSpan& s = member.spans[static_cast<std::size_t>(a)];
    const BeamFormSpan& t = member.spans[static_cast<std::size_t>(a + 1)];
    return (t.start - s.end).LengthSquared() <= 5.0 && s.ContinuesInto(t);
}

// The member's own spans that span `index` may run into: every span outside its chain (the
// next span of another section at a corner), each a record as the neighbour list makes one
// for a beam, so that the overlap of two spans of one member is measured once, as between
// two beams.
std::vector<std::unique_ptr<BeamFormNeighbour>> OwnSpanRecords(ZrdMBFouces& member, int index) {
    std::vector<std::unique_ptr<BeamFormNeighbour>> out;
    const int count = member.SpanCount();
    int first = index, last = index;
    while (first > 0 && JoinedInChain(member, first - 1))
        --first;
    while (last + 1 < count && JoinedInChain(member, last))
        ++last;
    for (int j = 0; j < count; ++j) {
        if (j >= first && j <= last) continue;
        const BeamFormSpan& span = member.spans[static_cast<std::size_t>(j)];
        std::vector<sys::PolyVertex> polygon;
        span.BulgeOutline(&polygon);
        const SpanElevations v = span.Elevations();
        auto record = std::make_unique<BeamFormNeighbour>();
        record->kind = kNeighbourBeamSpan;
        record->entity = &member;
        record->floorHeight = member.FloorHeight();
        record->index = j;
        if (MakeNeighbourOutline(record.get(), polygon, std::max(v.topStart, v.topEnd),
                                 std::min(v.bottomStart, v.bottomEnd)))
            out.push_back(std::move(record));
    }
    return out;
}

// Whether the member's spans make more than one chain, so that they may overlap each other.
bool HasSeveralChains(const ZrdMBFouces& member) {
    for (int a = 0; a + 1 < member.SpanCount(); ++a)
        if (!JoinedInChain(member, a)) return true;
    return false;
}

} // namespace

void BeamFormSpan::CutByNeighbours(int index) {
    ClearCutsAndCaches();
    std::vector<sys::Point2d> outline;
    const int n = Outline(&outline);
    const sys::Bound2d bounds(outline.data(), static_cast<int>(outline.size()));
    const SpanElevations v = Elevations();
    const int top = std::max(v.topStart, v.topEnd);
    const int bottom = std::min(v.bottomStart, v.bottomEnd);
    const sys::Point2d d = (end - start).Normalized();
    const sys::Point2d middle = sys::Point2d::MidPoint(start, end);
    const std::uint64_t ownHandle = owner != nullptr ? owner->Handle() : 0;

    // The list's records of this member stand for it as it was listed; its other chains come
    // as they are now.
    std::vector<std::pair<const BeamFormNeighbour*, bool>> records;
    for (const auto& holder : BeamFormNeighbours()) {
        const BeamFormNeighbour& record = *holder;
        if (record.kind == kNeighbourBeamSpan && record.entity != nullptr &&
            (record.entity == owner || (ownHandle != 0 && record.entity->Handle() == ownHandle))) {
            continue;
        }
        records.emplace_back(&record, false);
    }
    const std::vector<std::unique_ptr<BeamFormNeighbour>> own =
        owner != nullptr ? OwnSpanRecords(*owner, index) : std::vector<std::unique_ptr<BeamFormNeighbour>>();
    for (const auto& record : own)
        records.emplace_back(record.get(), true);

    std::vector<const std::vector<sys::Point2d>*> startGroup, endGroup, crossers;
    for (const auto& entry : records) {
        const BeamFormNeighbour& record = *entry.first;
        // A plain local, not a structured binding: the lambda below captures it.
        const bool ownSpan = entry.second;
        if (IsInfillUnderBeams(record) || !NeighbourOverlaps(record, bounds, top, bottom)) continue;
        // A junction of the member with itself is no batch's: each of the two spans decides.
        if (!ownSpan && !IsJunctionOpen(owner, index, record)) continue;
        const auto recordJunction = [&] {
            if (!ownSpan) RecordJunction(owner, index, record);
        };
        const BeamFormSpan* other = nullptr;
        if (record.kind == kNeighbourBeamSpan) {
            other = SpanOfRecord(record);
            if (other == nullptr) continue;
            const JunctionParty self = PartyOf(*this, index, record.outline);
            if (!YieldsAtJunction(self, PartyOf(*other, record.index, outline))) continue;
        }
        auto inside = [&record](const sys::Point2d& p) { return PointInOutline(p, record.outline) != 0; };
        if (inside(start) || inside(outline.front()) || inside(outline.back())) {
            recordJunction();
            startGroup.push_back(&record.outline);
        } else if (!inside(end) && !inside(outline[static_cast<std::size_t>(n)]) &&
                   !inside(outline[static_cast<std::size_t>(n - 1)])) {
            const ClipperLib::Paths common = Intersect(outline, {ToClipperPath(record.outline)});
            if (common.empty() || common.front().empty()) continue;
            recordJunction();
            const sys::Point2d p = FromClipper(common.front().front());
            ((p - middle).Dot(d) < 0 ? startGroup : endGroup).push_back(&record.outline);
            // A beam that crosses between the ends leaves a piece that no cut line holds.
            if (other != nullptr) crossers.push_back(&record.outline);
        } else {
            recordJunction();
            endGroup.push_back(&record.outline);
        }
    }
    if (startGroup.empty() && endGroup.empty()) return;
    if (!crossers.empty()) {
        for (const ClipperLib::Path& piece : Intersect(outline, UnionOutlines(crossers))) {
            const std::vector<sys::Point2d> points = FromClipperPath(piece);
            if (!TouchesEndCorner(points, n, outline)) StoreCrossCut(points);
        }
    }
    ClipperLib::Paths clip = UnionOutlines(startGroup);
    const ClipperLib::Paths ends = UnionOutlines(endGroup);
    clip.insert(clip.end(), ends.begin(), ends.end());
    const ClipperLib::Paths pieces = Intersect(outline, clip);

    std::vector<CutLineVertices> starts, finishes;
    for (const ClipperLib::Path& piece : pieces) {
        CutLineVertices cut;
        bool atStart = true;
        if (ExtractCutLine(FromClipperPath(piece), n, outline, &cut, &atStart))
            (atStart ? starts : finishes).push_back(cut);
    }
    auto join = [](std::vector<CutLineVertices>& lines, bool ascending) {
        std::stable_sort(lines.begin(), lines.end(),
                         [ascending](const CutLineVertices& a, const CutLineVertices& b) {
                             return ascending ? a.front().Index() < b.front().Index()
                                              : a.front().Index() > b.front().Index();
                         });
        CutLineVertices joined;
        for (const CutLineVertices& l : lines)
            joined.insert(joined.end(), l.begin(), l.end());
        return joined;
    };
    for (int side = 0; side < 2; ++side) {
        std::vector<CutLineVertices>& lines = side == 0 ? starts : finishes;
        if (lines.empty()) continue;
        CutLineVertices cut = join(lines, side == 0);
        CloseCutLine(&cut, n, outline, side == 0);
        std::vector<sys::Point2d> points;
        for (const CutVertex& c : cut)
            points.push_back(c.p);
        StoreCut(points, side == 0);
    }
}

int ZrdMBFouces::Rebuild(bool clearList) {
    if (clearList) ClearBeamFormNeighbours();
    // The outlines, solids and hatches follow the edit that asked for the rebuild even when
    // no neighbour recomputes the cut lines: without this a section edit on a floor with no
    // supports kept drawing the old section.
    AdoptSpans();
    for (BeamFormSpan& span : spans)
        span.ClearCaches();
    labelDirection = {};
    CollectBeamFormNeighbours(this, 0, true);
    if (BeamFormNeighbours().empty() && !HasSeveralChains(*this)) return 0;
    for (int i = 0; i < SpanCount(); ++i)
        spans[static_cast<std::size_t>(i)].CutByNeighbours(i);
    return SpanCount();
}

} // namespace zelmont
