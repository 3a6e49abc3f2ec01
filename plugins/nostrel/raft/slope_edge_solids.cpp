/*
 * Turns slope edges into closed prisms in three passes over one list of sections. Joints between
 * end points are recorded first, then the sections are laid out at both ends of their segments,
 * and the prisms are closed last, because a mitre reads the finished lines of the neighbour's
 * section. In bar mode the second pass also looks for a host member, shrinks the section by the
 * covers and appends contact faces; the third reshapes the contact that a section refers to by
 * index.
 */
#include "plugins/nostrel/raft/slope_edge_solids.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "plugins/nostrel/raft/raft_bar_area.h"
#include "plugins/nostrel/raft/zrd_dj.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "tolvek/sys/geometry/plane3d.h"

namespace nostrel {

namespace {

constexpr double kJoinedSquared = 2.0; // end points closer than about 1.4 mm are joined

double LengthSquared(const sys::Point2d& v) {
    return v.x * v.x + v.y * v.y;
}

// The reference points into the vector and is lost when that reallocates; BuildSlopeEdgeSolids
// reserves one place per slope edge beforehand. A slope edge listed twice shares one section.
SlopeEdgeSection& FindOrAddSection(std::vector<SlopeEdgeSection>& sections, const ZrdDJ* edge) {
    for (SlopeEdgeSection& s : sections) {
        if (s.slopeEdge == edge) return s;
    }
    SlopeEdgeSection s;
    s.slopeEdge = edge;
    sections.push_back(std::move(s));
    return sections.back();
}

const SlopeEdgeSection* FindSection(const std::vector<SlopeEdgeSection>& sections, const ZrdDJ* edge) {
    for (const SlopeEdgeSection& s : sections) {
        if (s.slopeEdge == edge) return &s;
    }
    return nullptr;
}

// The plan point where the lines through a0–b0 and a1–b1 cross; false when they are parallel.
bool Crossing(const sys::Point3d& a0, const sys::Point3d& b0, const sys::Point3d& a1, const sys::Point3d& b1,
              sys::Point2d* out) {
    const sys::Line2d first = sys::Line2d::Through(sys::PlanPoint(a0), sys::PlanPoint(b0));
    const sys::Line2d second = sys::Line2d::Through(sys::PlanPoint(a1), sys::PlanPoint(b1));
    return first.Intersect(second, *out) != 0;
}

// Mitres one end: the inner points slide along the slope edge's direction onto the vertical
// plane through the base lines' crossing that halves the joint. The normal of the end cap.
sys::Point3d Mitre(const SlopeEdgeSection& own, const SlopeEdgeSection& other, bool atStart,
                   std::array<sys::Point3d, 4>* points, const sys::Point3d& fallback) {
    const int n = own.pointCount;
    const int k = n - 2;
    const int kOther = other.pointCount - 2;
    sys::Point2d x1;
    sys::Point2d x2;
    // x1 is where the outer top lines cross, x2 where the base lines do, and the line through both
    // is the mitre in plan. Points slid by an earlier solid stay on their lines, so the build
    // order does not change the crossings.
    if (!Crossing(other.startPoints[kOther], other.endPoints[kOther], own.startPoints[k], own.endPoints[k],
                  &x1) ||
        !Crossing(other.startPoints[0], other.endPoints[0], own.startPoints[0], own.endPoints[0], &x2))
        return fallback;
    // Swapping the difference between start and end turns the perpendicular round, which gives the
    // caps at the two ends opposite normals.
    const sys::Point2d across = atStart ? x1 - x2 : x2 - x1;
    const double length = std::hypot(across.x, across.y);
    if (length <= 0) return fallback;
    const sys::Point2d normal = (across / length).Perpendicular();
    const sys::Point3d planeNormal{normal.x, normal.y, 0};
    const sys::Plane3d plane(planeNormal, sys::PointAtLevel(x2, 0));
    const sys::Point2d d = own.slopeEdge->Direction();
    // Points 0 and n - 1 lie over the segment's own end, where the joint already is, so only the
    // points between them move.
    for (int i = 1; i < n - 1; ++i) {
        sys::Point3d hit;
        if (plane.IntersectLine((*points)[i], sys::Point3d(d.x, d.y, 0), &hit)) (*points)[i] = hit;
    }
    return planeNormal;
}

double ClipIntersectionArea(const std::vector<sys::Point2d>& a, const std::vector<sys::Point2d>& b) {
    double area = 0;
    return IntersectionArea(a, b, &area) ? area : 0;
}

sys::Bound2d BoxOf(const std::vector<sys::Point2d>& points) {
    sys::Bound2d box;
    for (const sys::Point2d& p : points)
        box.Extend(p);
    return box;
}

// Moves point along direction onto the plane; a line parallel to the plane leaves it.
void Slide(const sys::Plane3d& plane, const sys::Point3d& from, const sys::Point3d& direction,
           sys::Point3d* point) {
    sys::Point3d hit;
    if (plane.IntersectLine(from, direction, &hit)) *point = hit;
}

// Shrinks one end's section by the covers: the top to the host's bar zone (or down by the
// top cover without a host), the flat bottom up by the bottom cover and the sloped face in.
void ShrinkSection(std::array<sys::Point3d, 4>& p, int n, const std::array<sys::Point3d, 4>& normals, double w,
                   int c3) {
    const sys::Point3d up(0, 0, 1);
    // The top goes first: the outer point slides along the sloped face and the point over the
    // segment moves vertically. The later steps take their directions from these moved points.
    const sys::Plane3d top(up, p[n - 1] + sys::Point3d(0, 0, w));
    Slide(top, p[n - 3], p[n - 2] - p[n - 3], &p[n - 2]);
    Slide(top, p[0], up, &p[n - 1]);
    if (n == 4) {
        // With a flat bottom, points 1 and 0 rise by c3, point 1 along the slope. The face plane
        // then moves inwards by c3 from the raised point 1, and points 2 and 1 follow it along the
        // level top and bottom.
        const sys::Plane3d bottom(sys::Point3d(0, 0, -1), p[1] + sys::Point3d(0, 0, c3));
        Slide(bottom, p[2], p[1] - p[2], &p[1]);
        Slide(bottom, p[0], up, &p[0]);
        const sys::Plane3d slope(normals[1], p[1] - normals[1] * c3);
        Slide(slope, p[3], p[3] - p[2], &p[2]);
        Slide(slope, p[0], p[0] - p[1], &p[1]);
    } else {
        // Without a flat bottom the face plane is lifted straight up, so the tip rises by exactly
        // c3 while the outer top point moves in along the top.
        const sys::Plane3d slope(normals[0], p[0] + sys::Point3d(0, 0, c3));
        Slide(slope, p[2], p[2] - p[1], &p[1]);
        Slide(slope, p[2], p[0] - p[2], &p[0]);
    }
}

} // namespace

const FoundationModelMember* FindSlopeEdgeHost(const ZrdDJ& g, const SlopeEdgeModel& model) {
    if (model.members == nullptr) return nullptr;
    const bool forRebar = model.settings.forRebar;
    const int top = g.TopElevation();
    const int h = g.height;
    sys::Bound2d box(g.start);
    box.Extend(g.end);
    // The 2 mm margin gives the flat box of an axis-parallel segment some width, so outlines lying
    // along it still meet it.
    box = box.Inflate(2.0, 2.0);
    std::vector<sys::Point2d> inner, outer;
    g.GetOutlines(&inner, &outer);
    const sys::Bound2d outerBox = BoxOf(outer);
    const FoundationModelMember* found = nullptr;
    double area = 0;
    // A later call overwrites hostMember, while the contacts accumulate. The face starts as the
    // bare segment without width, over the height both bodies share: a slope edge from -400 to
    // -100 beside a member from -250 to 0 gives -250 to -100.
    const auto touch = [&](const FoundationModelMember& m) {
        if (!forRebar) return;
        g.hostMember = m.member;
        if (model.contacts == nullptr) return;
        ContactFace face;
        face.p0 = g.start;
        face.p1 = g.end;
        face.p2 = g.end;
        face.p3 = g.start;
        face.top = std::min(m.top, top);
        face.bottom = std::max(top - h, m.bottom);
        face.slopeEdge = &g;
        face.other = m.member;
        model.contacts->push_back(face);
    };
    for (const FoundationModelMember& m : *model.members) {
        if (m.member == nullptr || m.outline.size() <= 2 || m.bottom > top + 1 || top - h > m.top + 1) continue;
        if (!box.Intersects(BoxOf(m.outline))) continue;
        const std::size_t count = m.outline.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!g.EdgeRunsAlong(m.outline[(i + count - 1) % count], m.outline[i], box)) continue;
            // The area is measured only while no host is found and the levels agree. Otherwise it
            // still holds at most 100, since a larger value is reset below, and the member counts
            // as merely touching.
            if (found == nullptr && std::abs(top - m.bottom) < 3) area = ClipIntersectionArea(m.outline, outer);
            if (area <= 100) {
                touch(m);
            } else {
                if (forRebar && (m.member->flags & ZrdRaft::kClipOverlap) != 0) touch(m);
                found = &m;
                area = 0;
            }
            break;
        }
        // Once a member is found, another replaces it only if its bottom is within 3 mm of the top
        // and higher than the found one's.
        if (found != nullptr && std::abs(top - m.bottom) > 3) continue;
        if (box.Intersects(outerBox) && ClipIntersectionArea(m.outline, outer) > 100)
            if (found == nullptr || found->bottom < m.bottom) found = &m;
    }
    return found;
}

bool SlopeEdgeSection::HasNeighbour(const ZrdDJ* other) const {
    return std::find(startNeighbours.begin(), startNeighbours.end(), other) != startNeighbours.end() ||
           std::find(endNeighbours.begin(), endNeighbours.end(), other) != endNeighbours.end();
}

void SlopeEdgeSection::AddNeighbour(const ZrdDJ* other, int side) {
    if (side == 2) startNeighbours.push_back(other);
    if (side == 1) endNeighbours.push_back(other);
}

void BuildSlopeEdgeSection(SlopeEdgeSection* section, int floorElevation, const SlopeEdgeModel& model) {
    const ZrdDJ& g = *section->slopeEdge;
    const sys::Point2d u = g.Side();
    const double h = g.height;
    const double z0 = static_cast<double>(floorElevation) + g.topOffset - h;
    auto& a = section->startPoints;
    auto& b = section->endPoints;
    auto& normals = section->faceNormals;
    int n = 1;
    a[0] = sys::PointAtLevel(g.start, z0);
    b[0] = sys::PointAtLevel(g.end, z0);
    // Point 1 is the flat bottom's edge only when there is a width; otherwise the section is a
    // triangle and the later indices drop by one. Face i runs from point i to the next, so normals
    // and points must keep step.
    if (g.width != 0) {
        a[1] = sys::PointAtLevel(g.start + u * g.width, z0);
        b[1] = sys::PointAtLevel(g.end + u * g.width, z0);
        normals[0] = {0, 0, -1};
        n = 2;
    }
    const double top = static_cast<double>(g.width) + g.slopeWidth;
    a[n] = sys::PointAtLevel(g.start + u * top, z0 + h);
    b[n] = sys::PointAtLevel(g.end + u * top, z0 + h);
    ++n;
    a[n] = a[0] + sys::Point3d(0, 0, h);
    b[n] = b[0] + sys::Point3d(0, 0, h);
    normals[n - 1] = {0, 0, 1};
    // The sloped face: between the flat bottom's edge (or the segment) and the outer top.
    const int k = n - 1; // the outer top point
    const sys::Point3d along = (b[k] - a[k]).Normalized();
    // With the segment along +x, Side along +y and slope width and height both 300, the face falls
    // from the outer top by (0, -300, -300), and the cross product points along (0, 300, -300),
    // outwards and down.
    normals[n - 2] = along.Cross(b[k - 1] - b[k]).Normalized();
    ++n;
    normals[n - 1] = {-u.x, -u.y, 0};
    section->pointCount = n;
    if (!model.settings.forRebar) return;
    const int* c = model.settings.covers;
    // The size before the search shows whether it appended contacts; the first new one then sits
    // at this index. An index stays usable when the vector grows, a pointer might not.
    const std::size_t count = model.contacts != nullptr ? model.contacts->size() : 0;
    section->host = FindSlopeEdgeHost(g, model);
    // w is how far the top moves: down by c[0] without a host, otherwise up by the gap plus c[1].
    // A host bottom 2 mm above the top and a c[1] of 50 raise it by 52.
    double w = -c[0];
    if (section->host != nullptr) {
        w = std::abs(section->host->bottom - g.TopElevation()) + c[1];
        if (model.contacts != nullptr && model.contacts->size() > count)
            section->contactIndex = static_cast<int>(count);
    }
    ShrinkSection(a, n, normals, w, c[2]);
    ShrinkSection(b, n, normals, w, c[2]);
}

std::unique_ptr<sys::Solid2> BuildSlopeEdgeSolid(SlopeEdgeSection& s,
                                                 const std::vector<SlopeEdgeSection>& sections,
                                                 const SlopeEdgeModel& model) {
    const ZrdDJ& g = *s.slopeEdge;
    const sys::Point2d d = g.Direction();
    const int n = s.pointCount;
    sys::Point3d startNormal{-d.x, -d.y, 0};
    sys::Point3d endNormal{d.x, d.y, 0};
    // A mitre needs exactly one neighbour, more than about 4.4 degrees away from parallel, because
    // the crossing of nearly parallel lines runs far off. Otherwise the end stays square.
    const auto single = [&](const std::vector<const ZrdDJ*>& list) -> const SlopeEdgeSection* {
        if (list.size() != 1) return nullptr;
        const sys::Point2d other = list[0]->Direction();
        if (std::fabs(d.x * other.x + d.y * other.y) >= 0.997) return nullptr;
        return FindSection(sections, list[0]);
    };
    const SlopeEdgeSection* startNb = single(s.startNeighbours);
    const SlopeEdgeSection* endNb = single(s.endNeighbours);
    if (startNb != nullptr) startNormal = Mitre(s, *startNb, true, &s.startPoints, startNormal);
    if (endNb != nullptr) endNormal = Mitre(s, *endNb, false, &s.endPoints, endNormal);
    if (model.settings.forRebar) {
        // Only an end with no neighbour at all gives up this cover; one that is joined but not
        // mitred stays where it is.
        const int c2 = model.settings.covers[1];
        // A free end moves back into the strip by the side cover.
        if (startNb == nullptr && s.startNeighbours.empty())
            for (int i = 0; i < n; ++i)
                s.startPoints[i] = s.startPoints[i] - startNormal * c2;
        if (endNb == nullptr && s.endNeighbours.empty())
            for (int i = 0; i < n; ++i)
                s.endPoints[i] = s.endPoints[i] - endNormal * c2;
        if (s.contactIndex >= 0 && model.contacts != nullptr &&
            s.contactIndex < static_cast<int>(model.contacts->size())) {
            // The contact becomes a strip of the side cover's width on the segment's outer side.
            ContactFace& face = (*model.contacts)[static_cast<std::size_t>(s.contactIndex)];
            const sys::Point2d u = g.Side();
            face.p0 = sys::PlanPoint(s.startPoints[0]);
            face.p1 = sys::PlanPoint(s.endPoints[0]);
            const sys::Point3d un(u.x, u.y, 0);
            const sys::Plane3d strip(un, s.startPoints[0] - un * c2);
            sys::Point3d p2 = sys::PointAtLevel(face.p0, 0), p3 = sys::PointAtLevel(face.p1, 0);
            Slide(strip, sys::PointAtLevel(face.p0, 0), s.startPoints[n - 1] - s.startPoints[n - 2], &p2);
            Slide(strip, sys::PointAtLevel(face.p1, 0), s.endPoints[n - 1] - s.endPoints[n - 2], &p3);
            face.p2 = sys::PlanPoint(p2);
            face.p3 = sys::PlanPoint(p3);
            face.host = s.host != nullptr ? s.host->member : nullptr;
            face.bottom += c2;
        }
    }

    std::vector<sys::Point3d> vertices(s.startPoints.begin(), s.startPoints.begin() + n);
    vertices.insert(vertices.end(), s.endPoints.begin(), s.endPoints.begin() + n);
    auto solid = std::make_unique<sys::Solid2>();
    solid->SetVertices(vertices.data(), static_cast<int>(vertices.size()));
    const auto v = [&](int i) { return solid->Vertex(i); };
    const auto tag = reinterpret_cast<std::intptr_t>(&g);
    // Vertex n + i lies opposite vertex i, and the last side face wraps from point n - 1 to 0. Two
    // faces sharing an edge run it in opposite directions, so the caps go against the sides: for n
    // = 4 the start cap is 0-3-2-1-0 and the end cap 7-4-5-6-7.
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        sys::SolidFace face;
        face.edges = {{v(n + i), v(i)}, {v(i), v(j)}, {v(j), v(n + j)}, {v(n + j), v(n + i)}};
        face.plane = sys::Plane3d(s.faceNormals[i], *v(i));
        face.tag = tag;
        solid->Faces().push_back(std::move(face));
    }
    sys::SolidFace startCap;
    startCap.edges.push_back({v(0), v(n - 1)});
    for (int i = n - 1; i > 0; --i)
        startCap.edges.push_back({v(i), v(i - 1)});
    startCap.plane = sys::Plane3d(startNormal, *v(0));
    startCap.tag = tag;
    solid->Faces().push_back(std::move(startCap));
    sys::SolidFace endCap;
    endCap.edges.push_back({v(2 * n - 1), v(n)});
    for (int i = n; i < 2 * n - 1; ++i)
        endCap.edges.push_back({v(i), v(i + 1)});
    endCap.plane = sys::Plane3d(endNormal, *v(n));
    endCap.tag = tag;
    solid->Faces().push_back(std::move(endCap));
    return solid;
}

std::vector<std::unique_ptr<sys::Solid2>> BuildSlopeEdgeSolids(const std::vector<const ZrdDJ*>& slopeEdges,
                                                               int floorElevation, const SlopeEdgeModel& model) {
    std::vector<std::unique_ptr<sys::Solid2>> out;
    std::vector<SlopeEdgeSection> sections;
    sections.reserve(slopeEdges.size());
    for (std::size_t i = 0; i < slopeEdges.size(); ++i) {
        const ZrdDJ* g = slopeEdges[i];
        // Clears the result of an earlier run, since the host search writes hostMember only when
        // it touches a member.
        g->hostMember = nullptr;
        FindOrAddSection(sections, g);
        for (std::size_t j = 0; j < slopeEdges.size(); ++j) {
            const ZrdDJ* f = slopeEdges[j];
            // A joint is entered in both sections at once, so the pair is skipped when it comes up
            // from the other side; a second entry would make two neighbours and suppress the
            // mitre.
            if (j == i || FindOrAddSection(sections, g).HasNeighbour(f)) continue;
            // The code is g's side times 4 plus f's side, with 2 for a start and 1 for an end. g's
            // start on f's end is 2 * 4 + 1 = 9, so f gets 9 % 4 = 1 and g gets 9 / 4 = 2.
            int code = 0;
            if (LengthSquared(g->start - f->start) < kJoinedSquared)
                code = 10;
            else if (LengthSquared(g->start - f->end) < kJoinedSquared)
                code = 9;
            else if (LengthSquared(g->end - f->start) < kJoinedSquared)
                code = 6;
            else if (LengthSquared(g->end - f->end) < kJoinedSquared)
                code = 5;
            if (code == 0) continue;
            FindOrAddSection(sections, f).AddNeighbour(g, code % 4);
            FindOrAddSection(sections, g).AddNeighbour(f, code / 4);
        }
    }
    for (SlopeEdgeSection& s : sections)
        BuildSlopeEdgeSection(&s, floorElevation, model);
    for (SlopeEdgeSection& s : sections)
        out.push_back(BuildSlopeEdgeSolid(s, sections, model));
    return out;
}

} // namespace nostrel
