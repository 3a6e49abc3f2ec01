/*
 * Cuts the levels of a bar row against the wall's sections along that row and sorts the results: a
 * bar that runs whole keeps its level in the caller's list, a broken one goes to the groups as
 * pieces. BuildRowLevelPieces is the entry; it chooses arc or straight by the bulge of the
 * segment's first vertex, makes the sections and passes the level lists one at a time to the
 * matching builder. The builders rewrite the list they are given but only append to the groups, so
 * several calls can fill one slot. Groups and their levels are pushed together and match by index.
 */
#include "plugins/durvane/horzbars/row_level_pieces.h"

#include <array>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstddef>

#include "plugins/durvane/horzbars/row_piece_ends.h"
#include "plugins/durvane/horzbars/segment_section_profiles.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace durvane {

namespace {

// Points within 10 mm are the same point.
bool Same(const sys::Point2d& p, const sys::Point2d& q) { return (p - q).LengthSquared() < 100.0; }

} // namespace

// Two successive points form one piece, so the steps work toward an even count: crossings are
// found, cut at openings, snapped to the line's ends, and only then judged whole or broken.
void BuildStraightLevelPieces(const CQiangGouJian& wall, const std::vector<WallSectionOutline>& sections,
                              const sys::Point2d& lineStart, const sys::Point2d& lineEnd, int segment,
                              const sys::Point2d& direction, const std::vector<sys::Point2d>& outline,
                              std::vector<int>& levels, LevelPieceKind kind,
                              std::vector<std::vector<QiangBarVertex>>& groups, std::vector<int>& groupLevels) {
    // Without an outline the list stays as it was. This return also guarantees a non-empty outline
    // for the fullRun test below, which only ordinary levels reach.
    if (kind == LevelPieceKind::Ordinary && outline.empty()) return;
    const auto i = static_cast<std::size_t>(segment);
    const bool levelBottom =
        segment >= 0 && i + 1 < wall.path.size() && wall.path[i].bottomOffset == wall.path[i + 1].bottomOffset;
    const SectionPlane plane = MakeSectionPlane(lineStart, lineEnd, sections);
    std::vector<int> kept;
    for (const int z : levels) {
        std::vector<sys::Point3d> hits;
        LevelLineCrossings(plane, z, hits);
        std::vector<sys::Point2d> crossings;
        for (const sys::Point3d& h : hits)
            crossings.emplace_back(h.x, h.y);
        // Where the plan pieces of one segment meet, they join.
        for (std::size_t k = 1; k + 1 < outline.size(); ++k)
            std::erase_if(crossings, [&](const sys::Point2d& p) { return Same(p, outline[k]); });
        std::vector<QiangBarVertex> vertices;
        for (const sys::Point2d& p : crossings)
            vertices.emplace_back(p.x, p.y, z);
        std::vector<WallOpening> openings;
        // The emptiness test comes first because the origin reads vertices.front().
        if (!vertices.empty() && OpeningsAtElevation(wall, z, segment, openings)) {
            const QiangBarVertex origin(lineStart.x, lineStart.y, vertices.front().mark);
            for (const WallOpening& opening : openings)
                CutPiecesAtOpening(vertices, opening, direction, origin);
        }
        // An end point that matches an end of the outline moves to the line's own end, and an odd
        // count is repaired by dropping one point. With three points whose first and last both
        // match, the middle one goes and a whole run of two remains.
        if (vertices.size() >= 2 && !outline.empty()) {
            if (Same(vertices.front().point, outline.front())) {
                vertices.front().point = lineStart;
                if (vertices.size() % 2 == 1) {
                    if (!Same(vertices.back().point, outline.back())) vertices.pop_back();
                    else vertices.erase(vertices.begin() + 1);
                }
            }
            if (Same(vertices.back().point, outline.back())) {
                vertices.back().point = lineEnd;
                // A count still odd here means the start did not match while the end did, so the
                // first point is the surplus one.
                if (vertices.size() % 2 == 1) vertices.erase(vertices.begin());
            }
            // Neither end matched, so nothing tells which point is surplus; the level stays in the
            // list uncut.
            if (vertices.size() % 2 == 1) {
                kept.push_back(z);
                continue;
            }
        }
        // A zone's level gives its pieces even when they form one full run, because the row's own
        // foundation lists are emptied under a stepped bottom and would not carry the bar.
        if (kind == LevelPieceKind::FoundationZone) {
            if (vertices.size() >= 2) {
                groups.push_back(std::move(vertices));
                groupLevels.push_back(z);
            }
            kept.push_back(z);
            continue;
        }
        if (kind == LevelPieceKind::FlatFoundation) {
            // Under a flat bottom the foundation's bars run level only where the bottom does.
            if (levelBottom) kept.push_back(z);
            continue;
        }
        // Exactly two points are required: a bar split into two pieces has four, so it is no full
        // run even though its outer ends match.
        const bool fullRun =
            vertices.size() == 2 &&
            ((Same(vertices[0].point, lineStart) && Same(vertices[1].point, lineEnd)) ||
             (Same(vertices[0].point, outline.front()) && Same(vertices[1].point, outline.back())));
        if (!fullRun && vertices.size() >= 2) {
            groups.push_back(std::move(vertices));
            groupLevels.push_back(z);
        } else if (vertices.size() >= 2 || fullRun) {
            kept.push_back(z);
        }
        // A level with fewer than two crossings has no bar.
    }
    levels = std::move(kept);
}

// Lays the arc flat, swept angle across and height upward, so that a level becomes a horizontal
// line cut against polygons; the crossings are then put back on the circle. If no arc can be
// formed, the list and groups stay untouched.
void BuildArcLevelPieces(const CQiangGouJian& wall, const std::vector<WallSectionOutline>& sections,
                         const sys::Point2d& start, const sys::Point2d& end, float bulge, int segment,
                         std::vector<int>& levels, bool foundation,
                         std::vector<std::vector<QiangBarVertex>>& groups, std::vector<int>& groupLevels) {
    sys::Arc2d arc;
    if (!sys::Arc2d::FromBulge(start, end, bulge, arc) || arc.Radius() <= 0.0) return;
    const sys::Point2d o = arc.Center();
    const double radius = arc.Radius();
    const double dir = bulge > 0.0f ? 1.0 : -1.0;
    const double sweep = arc.Sweep();
    const double from = (start - o).Angle();
    constexpr double kTurn = 2.0 * std::numbers::pi;
    // Unrolled: t the angle swept from the start along the bar, the level as the height.
    const auto unroll = [&](const sys::Point3d& p) {
        double t = std::fmod(dir * ((sys::Point2d(p.x, p.y) - o).Angle() - from), kTurn);
        if (t < 0.0) t += kTurn;
        // The uncovered part of the circle is split in half between the two ends. For a sweep of
        // 1.0 the limit is 1.0 + 5.283 / 2 = 3.642, so a point 0.01 before the start, first read
        // as 6.273, becomes -0.01 and does not stretch its polygon around the circle.
        if (t > sweep + (kTurn - sweep) / 2.0) t -= kTurn; // just before the start
        return sys::Point2d(t, p.z);
    };
    std::vector<std::vector<sys::Point2d>> polygons;
    for (const WallSectionOutline& outline : sections) {
        if (outline.size() < 3) continue; // a two-point outline closes nothing
        std::vector<sys::Point2d>& polygon = polygons.emplace_back();
        for (const sys::Point3d& p : outline)
            polygon.push_back(unroll(p));
    }
    const auto i = static_cast<std::size_t>(segment);
    const bool levelBottom =
        segment >= 0 && i + 1 < wall.path.size() && wall.path[i].bottomOffset == wall.path[i + 1].bottomOffset;
    std::vector<int> kept;
    for (const int z : levels) {
        std::vector<double> ts;
        for (const std::vector<sys::Point2d>& polygon : polygons)
            for (std::size_t k = 0; k < polygon.size(); ++k) {
                const sys::Point2d& p = polygon[k];
                const sys::Point2d& q = polygon[(k + 1) % polygon.size()];
                // A vertex exactly on the level counts as below it, so a level through a corner
                // between two rising edges is counted once. Flat edges are skipped, which keeps
                // the divisor q.y - p.y from being zero.
                if ((p.y <= z) == (q.y <= z)) continue; // the level does not pass between them
                const double t = p.x + (z - p.y) / (q.y - p.y) * (q.x - p.x);
                if (t >= -0.001 && t <= sweep + 0.001) ts.push_back(t);
            }
        std::sort(ts.begin(), ts.end());
        std::vector<QiangBarVertex> points;
        for (std::size_t k = 0; k < ts.size(); ++k) {
            const double angle = from + dir * ts[k];
            QiangBarVertex v(o.x + radius * std::cos(angle), o.y + radius * std::sin(angle), z);
            // Each point but the last carries the bulge to the next one, the tangent of a quarter
            // of the angle between them: 1.0 rad apart gives tan 0.25 = 0.255, signed by the arc's
            // direction.
            if (k + 1 < ts.size()) v.bulge = static_cast<float>(dir * std::tan((ts[k + 1] - ts[k]) / 4.0));
            points.push_back(v);
        }
        const bool fullRun = points.size() == 2 && Same(points.front().point, start) && Same(points.back().point, end);
        if (fullRun || points.size() == 1) {
            kept.push_back(z);
        } else if (points.empty()) {
            if (foundation && levelBottom) kept.push_back(z);
        } else {
            groups.push_back(std::move(points));
            groupLevels.push_back(z);
        }
    }
    levels = std::move(kept);
}

// Slots 0 to 3 of `out` follow the order of the four list parameters on both paths. A segment out
// of range or an arc that cannot be formed returns with lists and `out` unchanged.
void BuildRowLevelPieces(const CQiangGouJian& wall, const WallBarFaceGroups& top, const WallBarFaceGroups& bottom,
                         std::vector<int>& same, std::vector<int>& other, std::vector<int>& sameFoundation,
                         std::vector<int>& otherFoundation, const std::vector<sys::Point2d>& outline,
                         const sys::Point2d& direction, int segment, int row, const sys::Point2d& a,
                         const sys::Point2d& b, RowLevelPieces& out) {
    if (segment < 0 || static_cast<std::size_t>(segment) + 1 >= wall.path.size()) return;
    const WallPathVertex& v0 = wall.path[static_cast<std::size_t>(segment)];
    const WallPathVertex& v1 = wall.path[static_cast<std::size_t>(segment) + 1];
    if (std::fabs(v0.bulge) > 0.001) {
        sys::Arc2d arc;
        if (!sys::Arc2d::FromBulge(v0.point, v1.point, v0.bulge, arc)) return;
        sys::Arc2d widened = arc;
        // The extra 0.01 rad at both ends lets the sections reach past the segment;
        // BuildArcLevelPieces still gets the true ends and drops crossings more than 0.001 rad
        // outside them.
        widened.SetStartAngle(arc.StartAngle() - 0.01);
        widened.SetEndAngle(arc.EndAngle() + 0.01);
        std::vector<WallSectionOutline> sections;
        ArcSectionOutlines(bottom, top, widened, sections);
        std::vector<int>* lists[4] = {&same, &other, &sameFoundation, &otherFoundation};
        for (std::size_t x = 0; x < 4; ++x)
            BuildArcLevelPieces(wall, sections, v0.point, v1.point, v0.bulge, segment, *lists[x], x >= 2,
                                out.pieces[x], out.levels[x]);
        for (const std::vector<int>& groupLevels : out.levels)
            if (!groupLevels.empty()) out.arc = true;
        return;
    }
    std::vector<WallSectionOutline> sections;
    std::vector<int> bottomCounts;
    CutFaceGroupsByLine(bottom, top, sys::Line2d(a, direction), sections, &bottomCounts);
    // With a unit direction the line reaches 2 mm past both row ends, well within the 10 mm of
    // Same, so points at A or B still match its ends.
    const sys::Point2d lineStart = a - direction * 2.0;
    const sys::Point2d lineEnd = b + direction * 2.0;
    BuildStraightLevelPieces(wall, sections, lineStart, lineEnd, segment, direction, outline, same,
                             LevelPieceKind::Ordinary, out.pieces[0], out.levels[0]);
    BuildStraightLevelPieces(wall, sections, lineStart, lineEnd, segment, direction, outline, other,
                             LevelPieceKind::Ordinary, out.pieces[1], out.levels[1]);
    std::vector<WallSectionOutline> zones;
    std::array<std::vector<std::vector<int>>, 2> zoneLevels;
    if (StepFoundationZones(wall, row, sections, bottomCounts, outline, zones, zoneLevels)) {
        BuildStraightLevelPieces(wall, sections, lineStart, lineEnd, segment, direction, outline, sameFoundation,
                                 LevelPieceKind::FlatFoundation, out.pieces[2], out.levels[2]);
        BuildStraightLevelPieces(wall, sections, lineStart, lineEnd, segment, direction, outline, otherFoundation,
                                 LevelPieceKind::FlatFoundation, out.pieces[3], out.levels[3]);
        return;
    }
    // Under a stepped bottom the foundation's bars are those of its zones.
    sameFoundation.clear();
    otherFoundation.clear();
    // Zones and their two level lists run in parallel, and each zone's pieces are appended after
    // those of the zone before. The calls also rewrite zoneLevels, which is local, so only the
    // groups reach the caller.
    for (std::size_t k = 0; k < zones.size() && k < zoneLevels[0].size() && k < zoneLevels[1].size(); ++k) {
        const std::vector<WallSectionOutline> zone{zones[k]};
        BuildStraightLevelPieces(wall, zone, lineStart, lineEnd, segment, direction, outline, zoneLevels[0][k],
                                 LevelPieceKind::FoundationZone, out.pieces[2], out.levels[2]);
        BuildStraightLevelPieces(wall, zone, lineStart, lineEnd, segment, direction, outline, zoneLevels[1][k],
                                 LevelPieceKind::FoundationZone, out.pieces[3], out.levels[3]);
    }
}

} // namespace durvane
