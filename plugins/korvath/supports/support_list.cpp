// The supports of a beam end: which pieces carry it, where the beam's lines enter them, and
// the questions the calculator and the beam model ask about the end.
#include "plugins/korvath/supports/support_list.h"

#include <algorithm>
#include <cmath>

#include <polyclipping/clipper.hpp>

#include "plugins/korvath/beam/span_levels.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/small_stable_sort.h"
#include "plugins/korvath/supports/support_queries.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/formwork/mold_numbers.h"

namespace korvath {

SupportList::ContinuesBeamAt SupportList::continuesBeamAt = nullptr;

namespace {

// The crossing of an edge's line with a line, as a hit without piece; nothing when they
// run parallel.
void AppendEdgeLineCrossing(const OutlineEdge& edge, const sys::Line2d& line, std::vector<SupportHit>& out)
{
    // The edge counts as an endless line, so the crossing can lie outside it: distances 30 and 10
    // give 30 / 20 = 1.5, half an edge length past its end.
    const sys::Point2d n = line.direction.Perpendicular();
    const double d0 = n.Dot(edge.start.Subtract(line.origin));
    const double d1 = n.Dot(edge.end.Subtract(line.origin));
    if (d0 == d1) return;
    const sys::Point2d p = edge.start.Add(edge.end.Subtract(edge.start).Multiply(d0 / (d0 - d1)));
    out.push_back(SupportHit{nullptr, sys::Point3d(p.x, p.y, 0.0), p.Subtract(line.origin).Dot(line.direction), -1});
}

// Leading hits of members of other floors whose pieces begin at or above the level.
void DropLeadingForeignHits(std::vector<SupportHit>& hits, int level)
{
    // Works from the front, so the hits must already be sorted by along. It stops at the first hit
    // that may not go; foreign hits behind that one stay.
    while (!hits.empty()) {
        const SupportPart* part = hits.front().part;
        if (part == nullptr || part->support == nullptr || part->support->sameFloor || part->bottom < level) return;
        hits.erase(hits.begin());
    }
}

bool OfKind(const SupportHit& hit, int kind)
{
    return hit.part != nullptr && hit.part->support != nullptr && hit.part->support->kind == kind;
}

ClipperLib::Path ToPath(const std::vector<sys::Point2d>& points)
{
    ClipperLib::Path path;
    for (const sys::Point2d& p : points) {
        // Outlines far outside any model would overflow the whole numbers Clipper works on.
        const double x = std::clamp(p.x, -1e15, 1e15), y = std::clamp(p.y, -1e15, 1e15);
        path.emplace_back(static_cast<ClipperLib::cInt>(std::llround(x)),
                          static_cast<ClipperLib::cInt>(std::llround(y)));
    }
    return path;
}

} // namespace

// The far point stays fixed and the origin gives way: with minLength 500 and a far point 300 away,
// the origin moves back by 200 and searchLength becomes 500. Origin plus direction times
// searchLength is therefore still the far point.
SupportList::SupportList(const sys::Point2d& from, const sys::Point2d& farPoint, const sys::Bound3d& box, int minLength,
                         int offset, int tag)
    : elevationOffset(offset), endTag(tag), origin(from), box3d(box)
{
    direction = farPoint.Subtract(from).Normalized();
    searchLength = farPoint.Subtract(from).Length();
    if (searchLength < minLength) {
        origin = farPoint.Subtract(direction.Multiply(minLength));
        searchLength = minLength;
    }
    endBox = sys::Bound2d(farPoint).Inflate(minLength, minLength);
}

// parts holds a piece once, in the order found. That order matters: ClassifyEnd, EndConcreteGrade
// and IsColumnEndAt read the first piece as the leading one.
void SupportList::AddPiece(SupportPart* piece)
{
    if (piece == nullptr || std::find(parts.begin(), parts.end(), piece) != parts.end()) return;
    parts.push_back(piece);
}

// Runs CollectAlong on the beam's centre line and two side lines, each run adding to hits and
// parts. The face of the nearest hit is then carried across the beam's width, and the first hit's
// point is set on the centre line level with the farthest of the three face crossings. Beams that
// continue past the end are taken out of the caller's candidates.
void SupportList::FindEndSupports(int level, std::vector<SupportPart*>& candidates, const sys::Point2d& endPoint,
                                  int width, bool strictLevel, bool looseLevel)
{
    if (candidates.empty()) return;
    // The three lines start in the middle of the search length, so along counts from there and the
    // far point lies at about half, not at searchLength.
    const int half = sys::TruncToInt(searchLength * 0.5);
    const sys::Point2d m = origin.Add(direction.Multiply(half));
    // The side lines run 5 inside the beam's faces (145 from the centre for a width of 300), so a
    // piece that only grazes a face is not met.
    const double side = width * 0.5 - 5;
    const sys::Point2d n = direction.Perpendicular();
    const sys::Line2d centre(m, direction);
    const sys::Line2d side1(m.Add(n.Multiply(side)), direction);
    const sys::Line2d side2(m.Subtract(n.Multiply(side)), direction);

    CollectAlong(centre, half, candidates, endPoint, width, strictLevel, looseLevel, nullptr);
    // Has to be copied here, because the side lines below add to hits as well.
    std::vector<SupportHit> c = hits;
    std::vector<SupportHit> a;
    std::vector<SupportHit> b;
    CollectAlong(side1, half, candidates, endPoint, width, strictLevel, looseLevel, &a);
    CollectAlong(side2, half, candidates, endPoint, width, strictLevel, looseLevel, &b);

    // Only one side line reaches that beam: the end only touches its side.
    if ((!a.empty() || !b.empty()) && !hits.empty()) {
        // Equal sizes mean that the hits all came from this side line. As hits is not empty here,
        // the equality also proves that front() exists, so it must be tested first.
        if ((a.size() == hits.size() && OfKind(a.front(), kSupportBeam)) ||
            (b.size() == hits.size() && OfKind(b.front(), kSupportBeam))) {
            parts.clear();
            hits.clear();
            return;
        }
    }
    for (std::vector<SupportHit>* list : {&hits, &c, &a, &b}) {
        SortHitsByAlong(*list);
        DropLeadingForeignHits(*list, level);
    }
    if (hits.empty() || hits.front().part == nullptr) return;

    SupportPart& facePart = *hits.front().part;
    facePart.BuildEdges();
    const int edgeIndex = hits.front().edge;
    if (edgeIndex < 0 || edgeIndex >= static_cast<int>(facePart.edges.size())) return;
    const OutlineEdge face = facePart.edges[static_cast<std::size_t>(edgeIndex)];
    const sys::Point2d outward = n.Multiply(width * 0.5);
    // From here a gathers one crossing per line: the line's own first hit or, where it has none,
    // the place where the extended face would meet it. Side crossings made up this way use the
    // full half width, not the width less 5.
    if (a.empty()) {
        AppendEdgeLineCrossing(face, sys::Line2d(m.Add(outward), direction), a);
    } else {
        a.resize(1);
    }
    if (!b.empty()) {
        a.push_back(b.front());
    } else {
        AppendEdgeLineCrossing(face, sys::Line2d(m.Subtract(outward), direction), a);
    }
    if (!c.empty()) {
        a.push_back(c.front());
    } else {
        AppendEdgeLineCrossing(face, centre, a);
    }
    if (a.empty()) return;
    SortHitsByAlong(a);
    // On a skew face met at 900, 1000 and 1100 the point goes to 1100, where the whole width of
    // the beam has reached the face.
    const sys::Point2d p = m.Add(direction.Multiply(a.back().along));
    hits.front().point = sys::Point3d(p.x, p.y, 0.0);
}

void SupportList::CollectAlong(const sys::Line2d& line, int halfLength, std::vector<SupportPart*>& candidates,
                               const sys::Point2d& endPoint, int width, bool strictLevel, bool looseLevel,
                               std::vector<SupportHit>* out)
{
    // Kept apart by floor so that a chain of touching pieces is built from one floor's members at
    // a time.
    std::vector<PieceGroup> sameFloor;
    std::vector<PieceGroup> otherFloor;
    for (std::size_t i = 0; i < candidates.size();) {
        SupportPart* piece = candidates[i];
        BeamSupport* support = piece != nullptr ? piece->support : nullptr;
        if (support == nullptr) {
            ++i;
            continue;
        }
        // A continuing beam leaves the caller's list for good, so the later lines do not ask about
        // it again. i stays put because the next candidate moves into this slot.
        if (support->kind == kSupportBeam && continuesBeamAt != nullptr && support->entity != nullptr &&
            continuesBeamAt(*support->entity, endPoint, line, width, piece->index)) {
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
        // Without either flag a piece must share some height with the box; merely touching is not
        // enough (a box up to 3000 and a piece from 3000 give low = high). strictLevel spares only
        // foundation supports from this test, while looseLevel alone spares every piece.
        if ((!strictLevel && !looseLevel) || (strictLevel && !support->isFoundationSupport)) {
            const double low = std::max(box3d.min.z, static_cast<double>(piece->bottom));
            const double high = std::min(box3d.max.z, static_cast<double>(piece->top));
            if (!(low < high)) continue;
        }
        std::vector<SupportHit> crossings;
        piece->CrossLine(line, &crossings, 1);
        if (crossings.empty()) continue;
        SortHitsByAlong(crossings);
        // The piece stops at the beam end, within 2, so the beam does not run into it.
        if (std::abs(crossings.back().along - halfLength) <= 2) continue;
        // Crossings behind the middle are dropped. A piece that already covers the middle loses
        // its entry this way and, with a single exit left, is skipped below.
        const auto firstAhead =
            std::find_if(crossings.begin(), crossings.end(), [](const SupportHit& h) { return h.along >= 0; });
        crossings.erase(crossings.begin(), firstAhead);
        if (crossings.size() < 2) continue;
        const PieceGroup group{piece, crossings[0], crossings[1]};
        if (support->sameFloor) {
            // On the same floor strictLevel also wants the near face within 10 of the beam end.
            if (strictLevel && std::abs(crossings[0].along - halfLength) > 10) continue;
            sameFloor.push_back(group);
        } else {
            otherFloor.push_back(group);
        }
    }
    MergeGroups(sameFloor, halfLength, out);
    MergeGroups(otherFloor, halfLength, out);
}

// Reduces the pieces met on one line to a chain that starts at the beam end, then adds their
// entries and exits to hits, their pieces to parts and the same hits to out when given. Nothing is
// added when the first group does not reach the end.
void SupportList::MergeGroups(std::vector<PieceGroup>& groups, int halfLength, std::vector<SupportHit>* out)
{
    SmallStableSort(groups.begin(), groups.end(),
                    [](const PieceGroup& x, const PieceGroup& y) { return x.entry.along < y.entry.along; });
    // A second piece that starts inside the first one is dropped: 1200 to 1700 goes when the first
    // covers 1000 to 1500. Starting within 2 of the first entry it stays, since neither is then
    // the nearer one.
    while (groups.size() >= 2 && groups[1].entry.along < groups[0].exit.along - 2) {
        if (groups[1].entry.along > groups[0].entry.along + 2) {
            groups.erase(groups.begin() + 1);
        } else {
            break;
        }
    }
    if (groups.empty()) return;
    // The first group has to hold the beam end: with halfLength 1000 it may start no later than
    // 1005 and end no earlier than 998.
    if (groups[0].entry.along > halfLength + 5 || groups[0].exit.along < halfLength - 2) return;
    // The chain breaks at the first gap wider than 5, and the groups behind it go too. A group
    // lying wholly within the one before it adds no length and is removed.
    for (std::size_t i = 1; i < groups.size();) {
        if (groups[i].entry.along > groups[i - 1].exit.along + 5) {
            groups.resize(i);
            break;
        }
        if (groups[i].entry.along >= groups[i - 1].entry.along && groups[i].exit.along <= groups[i - 1].exit.along) {
            groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    for (const PieceGroup& group : groups) {
        AddPiece(group.piece);
        hits.push_back(group.entry);
        hits.push_back(group.exit);
        if (out != nullptr) {
            out->push_back(group.entry);
            out->push_back(group.exit);
        }
    }
}

// Moves the other list's hits onto this list's axis: with its origin 2000 further along and its
// searchLength 1500, a hit at 1400 becomes 3400 and searchLength becomes 3500. The sums hold for
// lists that run in the same direction. The hits are appended without sorting.
void SupportList::AppendShifted(const SupportList& other)
{
    if (other.parts.empty()) return;
    searchLength = other.origin.Add(other.direction.Multiply(other.searchLength)).Subtract(origin).Dot(direction);
    const double shift = other.origin.Subtract(origin).Dot(direction);
    for (SupportHit hit : other.hits) {
        hit.along += shift;
        hits.push_back(hit);
        AddPiece(hit.part);
    }
}

// Takes the piece's first two crossings with the line from the origin. The first accepted piece
// must begin within 20 past the beam end, a later one no more than 1 past the last hit, so that
// the pieces join up. With searchLength 1000, a piece from 800 to 1000 is refused and one from
// 1000 to 1400 is taken.
bool SupportList::AddPieceCrossings(SupportPart* piece)
{
    if (piece == nullptr) return false;
    std::vector<SupportHit> found;
    piece->CrossLine(sys::Line2d(origin, direction), &found, 10);
    if (found.empty()) return false;
    if (found.size() > 1) {
        SortHitsByAlong(found);
        found.resize(2);
    }
    if (!hits.empty()) {
        SortHitsByAlong(hits);
        if (found.front().along > hits.back().along + 1) return false;
    } else if (found.front().along > searchLength + 20) {
        return false;
    }
    // The piece ends before the beam end.
    if (found.back().along > -2 && found.back().along < searchLength + 2 && found.front().along < searchLength + 2) {
        return false;
    }
    hits.insert(hits.end(), found.begin(), found.end());
    for (const SupportHit& hit : found)
        AddPiece(hit.part);
    return true;
}

// One piece per support is enough, hence the break. The order of the supports counts: a piece
// refused because it lies beyond the hits so far is not tried again once a nearer one has been
// added.
void SupportList::CollectCrossings(const BeamSupportList& supports)
{
    for (const auto& support : supports) {
        if (support == nullptr || !support->box2d.IntersectsWithin(endBox, 20)) continue;
        for (SupportPart& piece : support->parts) {
            if (!piece.box.IntersectsWithin(endBox, 20)) continue;
            if (AddPieceCrossings(&piece)) break;
        }
    }
    if (hits.size() >= 2) SortHitsByAlong(hits);
}

// Replaces the hits with the crossings of another line, ordered from far to near. Without pieces
// the old hits stay; when fewer than two useful crossings remain, hits holds fewer than two.
void SupportList::CrossAllDescending(const sys::Line2d& line)
{
    if (parts.empty()) return;
    hits.clear();
    for (SupportPart* part : parts)
        part->CrossLine(line, &hits, 2);
    if (hits.size() < 2) return;
    SmallStableSort(hits.begin(), hits.end(),
                    [](const SupportHit& x, const SupportHit& y) { return x.along > y.along; });
    // Near-equal hits at the far end would give a stretch without length, so the outer one goes;
    // if those two are all there is, nothing is left to measure.
    while (std::abs(hits[0].along - hits[1].along) <= 5) {
        if (hits.size() < 3) {
            hits.clear();
            return;
        }
        hits.erase(hits.begin());
    }
    // Removes the inner faces of touching pieces: A 900, A 600, B 598, B 200 loses 600 and 598 and
    // becomes one stretch from 900 to 200. After a removal i steps back, because two hits that
    // were apart are now neighbours.
    for (std::size_t i = 1; i < hits.size();) {
        if (std::abs(hits[i - 1].along - hits[i].along) <= 5 || (i > 1 && hits[i - 1].part != hits[i].part)) {
            hits.erase(hits.begin() + static_cast<std::ptrdiff_t>(i - 1),
                       hits.begin() + static_cast<std::ptrdiff_t>(i + 1));
            i = i >= 2 ? i - 1 : 1;
        } else {
            ++i;
        }
    }
}

// Judged once and by the first piece alone. A column that is no frame column counts as wall-like,
// other non-wall members as ordinary. A wall is wall-like only if it runs on in the beam's
// direction; otherwise the end stays unclassified and a later call looks again.
void SupportList::ClassifyEnd()
{
    if (parts.empty() || endClass != kEndNotClassified || parts.front()->support == nullptr) return;
    const BeamSupport& s = *parts.front()->support;
    if (s.KindClass() != kSupportWall) {
        endClass = s.KindClass() == kSupportColumn && !s.isFrameColumn ? kEndWallLike : kEndOrdinary;
        return;
    }
    MemberOutline centreLines;
    if (s.entity == nullptr || !s.entity->GetProperty(kWallCentreLines, &centreLines)) return;
    const double half = s.wallThickness / 2 + 3.0;
    const double reach = searchLength + s.wallThickness;
    const sys::Point2d n = direction.Perpendicular();
    // The vertices are read in pairs, each pair one centre line; curved ones are passed over.
    for (std::size_t i = 0; i + 1 < centreLines.size(); i += 2) {
        const sys::PolyVertex& p = centreLines[i];
        const sys::PolyVertex& q = centreLines[i + 1];
        if (p.bulge != 0.0f || q.bulge != 0.0f) continue;
        if (std::abs(p.point.Subtract(origin).Dot(n)) > half || std::abs(q.point.Subtract(origin).Dot(n)) > half)
            continue;
        // Within about 2.6 degrees of the beam's direction, either way round.
        if (std::abs(q.point.Subtract(p.point).Normalized().Dot(direction)) < 0.999) continue;
        // One end before reach is enough: with searchLength 1000 and a thickness of 200, the wall
        // has to begin before 1200.
        if (p.point.Subtract(origin).Dot(direction) < reach || q.point.Subtract(origin).Dot(direction) < reach) {
            endClass = kEndWallLike;
            return;
        }
    }
}

bool SupportList::HasSteelColumn() const
{
    return std::any_of(parts.begin(), parts.end(), [](const SupportPart* part) {
        return part->support != nullptr && part->support->kind == kSupportColumn && part->support->hasSteelSection;
    });
}

// grade is read as the bar to beat and raised to the best found. Given 30 and columns of 30, 40
// and 40, it becomes 40 and the first of the two 40s is returned; with no higher column it keeps
// its value and the result is 0.
std::uint64_t SupportList::StrongestColumn(int* grade) const
{
    if (grade == nullptr) return 0;
    const BeamSupport* strongest = nullptr;
    for (const SupportPart* part : parts) {
        const BeamSupport* s = part->support;
        if (s == nullptr || s->kind != kSupportColumn || static_cast<long long>(s->concreteGrade) <= *grade) continue;
        *grade = static_cast<int>(s->concreteGrade);
        strongest = s;
    }
    return strongest != nullptr && strongest->entity != nullptr ? strongest->entity->Handle() : 0;
}

// The first piece that settles the question ends the loop: a frame column says no, a member other
// than a column says yes only as a wall of the same floor. A plain column without a fitting face
// leaves it to the next piece.
bool SupportList::HasColumnFaceAt(int width) const
{
    for (SupportPart* part : parts) {
        const BeamSupport* s = part->support;
        if (s == nullptr) return false;
        if (s->kind == kSupportColumn) {
            if (s->isFrameColumn) return false;
            part->BuildEdges();
            for (const OutlineEdge& edge : part->edges) {
                // Only faces square to the beam count, and the beam's line has to pass within
                // their length. For a width of 300 the face must be longer than 295.
                if (std::abs(edge.direction.Dot(direction)) > 0.001) continue;
                const double at = origin.Subtract(edge.start).Dot(edge.direction);
                if (at < 0 || at > edge.length) continue;
                if (edge.length > width - 5.0) return true;
            }
            continue;
        }
        return s->kind == kSupportWall && s->sameFloor;
    }
    return false;
}

// Intersects the outlines of this floor's pieces of the asked kinds with those of other floors'
// columns and walls that begin low enough. Some shared area is enough; full cover is not required.
// A secondKind of 0 means there is no second kind.
bool SupportList::IsCoveredFromOtherFloor(const BeamSupportList& supports, int kind, int secondKind) const
{
    ClipperLib::Paths subject;
    int top = 0;
    sys::Bound2d box;
    for (const SupportPart* part : parts) {
        const BeamSupport* s = part->support;
        if (s == nullptr || !s->sameFloor || (s->kind != kind && (secondKind == 0 || s->kind != secondKind))) continue;
        subject.push_back(ToPath(part->vertices));
        top = std::max(top, part->top);
        box.ExtendBox(part->box);
    }
    top = AddLevels(top, 2);
    ClipperLib::Paths clip;
    for (const auto& support : supports) {
        if (support == nullptr || support->sameFloor) continue;
        if (support->kind != kSupportColumn && support->kind != kSupportWall) continue;
        for (const SupportPart& piece : support->parts) {
            if (piece.box.Intersects(box) && piece.bottom <= top) clip.push_back(ToPath(piece.vertices));
        }
    }
    if (clip.empty() || subject.empty()) return false;
    ClipperLib::Clipper clipper;
    clipper.AddPaths(subject, ClipperLib::ptSubject, true);
    clipper.AddPaths(clip, ClipperLib::ptClip, true);
    ClipperLib::Paths solution;
    clipper.Execute(ClipperLib::ctIntersection, solution, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    return !solution.empty();
}

// Falls back from the first hit's member to the first piece's and then to the floor's own grade
// for beams. Which member the first hit belongs to depends on the order last given to hits: after
// CrossAllDescending it is the farthest.
int SupportList::EndConcreteGrade() const
{
    if (!hits.empty() && hits.front().part != nullptr && hits.front().part->support != nullptr) {
        return static_cast<int>(hits.front().part->support->concreteGrade);
    }
    if (!parts.empty() && parts.front()->support != nullptr)
        return static_cast<int>(parts.front()->support->concreteGrade);
    return FloorConcreteGrade(0, kSupportBeam);
}

// For elevation 3000, a first column ending at 2985 counts at once and one ending at 3300 does
// not. One ending at 2700 counts unless another column piece, say from 2700 to 3600, spans the
// elevation.
bool SupportList::IsColumnEndAt(int elevation) const
{
    if (parts.empty() || parts.front()->support == nullptr || parts.front()->support->KindClass() != kSupportColumn) {
        return false;
    }
    const int top = parts.front()->top;
    if (std::abs(static_cast<long long>(elevation) - top) <= 20) return true;
    if (top >= elevation) return false;
    return std::none_of(parts.begin(), parts.end(), [elevation](const SupportPart* part) {
        return part->support != nullptr && part->support->KindClass() == kSupportColumn && part->bottom <= elevation &&
               elevation <= part->top;
    });
}

int FindHitOfPart(const std::vector<SupportHit>& hits, int start, const SupportPart* piece)
{
    for (int i = std::max(start, 0); i < static_cast<int>(hits.size()); ++i) {
        if (hits[static_cast<std::size_t>(i)].part == piece) return i;
    }
    return -1;
}

} // namespace korvath
