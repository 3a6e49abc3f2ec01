#include "plugins/durvane/horzbars/row_level_pieces.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "plugins/durvane/horzbars/row_piece_ends.h"
#include "plugins/durvane/horzbars/segment_section_profiles.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {

namespace {

// Points within 10 mm are the same point.
bool Same(const sys::Point2d& p, const sys::Point2d& q) { return (p - q).LengthSquared() < 100.0; }

} // namespace

void BuildStraightLevelPieces(const CQiangGouJian& wall, const std::vector<WallSectionOutline>& sections,
                              const sys::Point2d& lineStart, const sys::Point2d& lineEnd, int segment,
                              const sys::Point2d& direction, const std::vector<sys::Point2d>& outline,
                              std::vector<int>& levels, LevelPieceKind kind,
                              std::vector<std::vector<QiangBarVertex>>& groups, std::vector<int>& groupLevels) {
    if (kind == LevelPieceKind::Ordinary && outline.empty()) return;
    const auto i = static_cast<std::size_t>(segment);
    const bool levelBottom =
        segment >= 0 && i + 1 < wall.path.size() && wall.path[i].bottomOffset == wall.path[i + 1].bottomOffset;
    std::vector<int> kept;
    for (const int z : levels) {
        std::vector<sys::Point3d> hits;
        LevelLineCrossings(sys::Point3d(lineStart.x, lineStart.y, z), sys::Point3d(lineEnd.x, lineEnd.y, z), sections,
                           hits);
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
        if (!vertices.empty() && OpeningsAtElevation(wall, z, segment, openings)) {
            const QiangBarVertex origin(lineStart.x, lineStart.y, vertices.front().mark);
            for (const WallOpening& opening : openings)
                CutPiecesAtOpening(vertices, opening, direction, origin);
        }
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
                if (vertices.size() % 2 == 1) vertices.erase(vertices.begin());
            }
            if (vertices.size() % 2 == 1) {
                kept.push_back(z);
                continue;
            }
        }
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

void BuildRowLevelPieces(const CQiangGouJian& wall, const WallBarFaceGroups& top, const WallBarFaceGroups& bottom,
                         std::vector<int>& same, std::vector<int>& other, std::vector<int>& sameFoundation,
                         std::vector<int>& otherFoundation, const std::vector<sys::Point2d>& outline,
                         const sys::Point2d& direction, int segment, int row, const sys::Point2d& a,
                         const sys::Point2d& b, RowLevelPieces& out) {
    if (segment < 0 || static_cast<std::size_t>(segment) + 1 >= wall.path.size()) return;
    if (std::fabs(wall.path[static_cast<std::size_t>(segment)].bulge) > 0.001) return;
    std::vector<WallSectionOutline> sections;
    std::vector<int> bottomCounts;
    CutFaceGroupsByLine(bottom, top, sys::Line2d(a, direction), sections, &bottomCounts);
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
    for (std::size_t k = 0; k < zones.size() && k < zoneLevels[0].size() && k < zoneLevels[1].size(); ++k) {
        const std::vector<WallSectionOutline> zone{zones[k]};
        BuildStraightLevelPieces(wall, zone, lineStart, lineEnd, segment, direction, outline, zoneLevels[0][k],
                                 LevelPieceKind::FoundationZone, out.pieces[2], out.levels[2]);
        BuildStraightLevelPieces(wall, zone, lineStart, lineEnd, segment, direction, outline, zoneLevels[1][k],
                                 LevelPieceKind::FoundationZone, out.pieces[3], out.levels[3]);
    }
}

} // namespace durvane
