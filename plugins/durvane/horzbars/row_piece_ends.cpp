/*
 * Cuts the pieces of a bar row at wall openings and works out where each piece starts and ends and
 * with which end types. CutPiecesAtOpening trims or splits the list for one opening per call; the
 * setters then write one piece into a row of the target table. Pieces are points read in pairs, so
 * b steps by two. Source and target tables must be separate, since target ends are overwritten
 * before source ends are read.
 */
#include "plugins/durvane/horzbars/row_piece_ends.h"

#include <algorithm>
#include <cmath>

#include "plugins/durvane/rules/wall_formulas.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace durvane {

namespace {

QiangBarVertex Along(const QiangBarVertex& origin, const sys::Point2d& direction, double distance) {
    QiangBarVertex v;
    v.point = origin.point.Add(direction.Multiply(distance));
    v.mark = origin.mark;
    return v;
}

double DistanceSquared(const QiangBarVertex& a, const QiangBarVertex& b) {
    return a.point.Subtract(b.point).LengthSquared();
}

sys::PolyVertex Plain(const QiangBarVertex& v) {
    return sys::PolyVertex(v.point, 0.0f);
}

sys::PolyVertex Moved(const sys::PolyVertex& v, const sys::Point2d& direction, double distance) {
    return sys::PolyVertex(v.point.Add(direction.Multiply(distance)), v.bulge);
}

// The end type of a level's pieces on segment d (free, or at a step of the bottom) and the
// anchorage length such ends are carried on by.
std::int32_t LevelEndType(const CQiangGouJian& wall, int d, std::int32_t level) {
    const WallPathVertex& v0 = wall.path[static_cast<std::size_t>(d)];
    const WallPathVertex& v1 = wall.path[static_cast<std::size_t>(d) + 1];
    // Only a level below the higher bottom meets the step: with bottoms at -500 and 0, level -200
    // ends at the step and level 0 is free.
    const std::int32_t e = std::max(v0.bottomOffset, v1.bottomOffset);
    return level >= e || v0.bottomOffset == v1.bottomOffset ? kRowEndFree : kRowEndBottomStep;
}

double LevelEndLae(const CQiangGouJian& wall, std::int32_t type, sys::GradeDiameter spec) {
    return type == kRowEndBottomStep ? QueryLaeForSpec(wall.BlockId(), spec.grade, spec.DiameterInt(), wall.ConcreteGrade())
                                     : 0.0;
}

bool IsReference(const std::vector<QiangBarVertex>& references, const QiangBarVertex& v) {
    return std::any_of(references.begin(), references.end(), [&v](const QiangBarVertex& ref) { return ref.Equals(v); });
}

// Row a is a bar row and piece b has a next vertex in the pieces.
bool PieceRowInRange(int a, int b, const std::vector<QiangBarVertex>& pieces) {
    return a >= 0 && a < kMaxBarRows && b >= 0 && static_cast<std::size_t>(b) + 1 < pieces.size();
}

} // namespace

// Both limits count as inside: bottom 900 and height 1500 hold levels 900 to 2400. The list out is
// not cleared, so openings already in it make the answer true too.
bool OpeningsAtElevation(const CQiangGouJian& wall, std::int32_t level, int segment, std::vector<WallOpening>& out) {
    if (segment >= 0 && static_cast<std::size_t>(segment) < wall.segments.size())
        for (const WallOpening& opening : wall.segments[static_cast<std::size_t>(segment)].openings)
            if (opening.bottom <= level && static_cast<long long>(level) <= static_cast<long long>(opening.bottom) + opening.height)
                out.push_back(opening);
    return !out.empty();
}

// Compares squared distances from origin, which carry no sign, so origin has to lie on the row
// line at or before its first point. The slack of 100 is on the squares as well: it is worth 10 mm
// at the origin but only about 0.025 mm at a distance of 2000.
void CutPiecesAtOpening(std::vector<QiangBarVertex>& pieces, const WallOpening& opening,
                        const sys::Point2d& direction, const QiangBarVertex& origin) {
    const double s = opening.from;
    const double t = opening.to;
    const double s2 = s * s;
    const double t2 = t * t;
    std::size_t i = 0;
    while (i + 1 < pieces.size()) {
        const double di = DistanceSquared(pieces[i], origin);
        const double dj = DistanceSquared(pieces[i + 1], origin);
        if (s2 > di + 100.0 && dj > s2 && t2 > dj - 100.0) {
            // An opening from 2000 to 3500 turns a piece 0 to 3000 into 0 to 2002.
            pieces[i + 1] = Along(origin, direction, s + 2);
        } else if (di + 100.0 > s2 && di < t2 && dj - 100.0 > t2) {
            pieces[i] = Along(origin, direction, t + 2);
        } else if (di < s2 && dj > t2) {
            // The opening lies within the piece: 0 to 6000 becomes 0 to 2002 and 3502 to 6000. The
            // old end is copied before its slot is overwritten.
            QiangBarVertex end = pieces[i + 1];
            end.mark = origin.mark;
            pieces[i + 1] = Along(origin, direction, s + 2);
            pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(i) + 2, {Along(origin, direction, t + 2), end});
            bool removed = false;
            // The rear half is tested first, so that erasing it leaves index i valid for the front
            // half.
            if (DistanceSquared(pieces[i + 2], pieces[i + 3]) < 2500.0) {
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i) + 2, pieces.begin() + static_cast<std::ptrdiff_t>(i) + 4);
                removed = true;
            }
            if (DistanceSquared(pieces[i], pieces[i + 1]) < 2500.0) {
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i), pieces.begin() + static_cast<std::ptrdiff_t>(i) + 2);
                removed = true;
            }
            // After a removal i stays, because the next pair has moved up into its place; a kept
            // half passes the second look unchanged.
            if (!removed) i += 2;
            continue;
        }
        i += 2;
    }
}

// Both ends begin as interior cuts at the piece's own points; then the first piece takes the
// source's start and the last its end, so an uncut row gets both. For an inner piece targetPair
// keeps what the caller put in. An index out of range changes nothing.
void SetPieceRowEnds(const CQiangGouJian&, int a, int b, std::int32_t interiorType,
                     const std::vector<QiangBarVertex>& pieces, const WallEndPair& sourcePair,
                     const WallRowTable& sourceRows, WallEndPair& targetPair, WallRowTable& targetRows) {
    if (!PieceRowInRange(a, b, pieces)) return;
    const auto r = static_cast<std::size_t>(a);
    targetRows.startType[r] = targetRows.endType[r] = interiorType;
    targetRows.rows[r].cutStart = Plain(pieces[static_cast<std::size_t>(b)]);
    targetRows.rows[r].cutEnd = Plain(pieces[static_cast<std::size_t>(b) + 1]);
    if (b == 0) {
        targetRows.rows[r].cutStart = sourceRows.rows[r].cutStart;
        targetRows.rows[r].lineStart = sourceRows.rows[r].lineStart;
        targetRows.startType[r] = sourceRows.startType[r];
        targetPair.start = sourcePair.start;
    }
    if (static_cast<std::size_t>(b) + 2 == pieces.size()) {
        targetRows.rows[r].cutEnd = sourceRows.rows[r].cutEnd;
        targetRows.rows[r].lineEnd = sourceRows.rows[r].lineEnd;
        targetRows.endType[r] = sourceRows.endType[r];
        targetPair.end = sourcePair.end;
    }
}

// Writes only cutStart and cutEnd of the row line, not lineStart and lineEnd. For a piece from 0
// to 3000 away from the reference ends, with a cover of 20 and a Lae of 400, free ends give 20 to
// 2980; at a bottom step a piece that is the whole row gives -400 to 3400.
void SetLevelPieceRowEnds(const CQiangGouJian& wall, int a, int b, std::int32_t c, sys::GradeDiameter spec, int d,
                          const sys::Point2d& direction, const std::vector<QiangBarVertex>& pieces,
                          const std::vector<QiangBarVertex>& references, const WallEndPair& sourcePair,
                          const WallRowTable& sourceRows, WallEndPair& targetPair, WallRowTable& targetRows) {
    if (!PieceRowInRange(a, b, pieces) || d < 0 || static_cast<std::size_t>(d) + 1 >= wall.path.size()) return;
    const auto r = static_cast<std::size_t>(a);
    const auto first = static_cast<std::size_t>(b);
    const std::int32_t type = LevelEndType(wall, d, c);
    targetRows.startType[r] = targetRows.endType[r] = type;
    targetRows.rows[r].cutStart = Plain(pieces[first]);
    targetRows.rows[r].cutEnd = Plain(pieces[first + 1]);
    const double lae = LevelEndLae(wall, type, spec);
    const double cover = ModuleWallSettings().EndCover;
    const bool last = first + 2 == pieces.size();

    // Within 10 mm of the row's reference start the source's cut, type and end are taken over as
    // they stand, with no cover deducted.
    if (b == 0 && !references.empty() && DistanceSquared(pieces[first], references.front()) < 100.0) {
        targetRows.rows[r].cutStart = sourceRows.rows[r].cutStart;
        targetRows.startType[r] = sourceRows.startType[r];
        targetPair.start = sourcePair.start;
    } else if (type != kRowEndBottomStep || b > 0) {
        // Moving along the direction shortens the piece at its start. Inner starts come here even
        // at a bottom step, since only the row's outermost ends are carried on by Lae.
        targetRows.rows[r].cutStart = Moved(targetRows.rows[r].cutStart, direction, cover);
    } else {
        targetRows.rows[r].cutStart = Moved(targetRows.rows[r].cutStart, direction, -lae);
    }

    if (last && !references.empty() && DistanceSquared(pieces[first + 1], references.back()) < 100.0) {
        targetRows.rows[r].cutEnd = sourceRows.rows[r].cutEnd;
        targetRows.endType[r] = sourceRows.endType[r];
        targetPair.end = sourcePair.end;
    } else if (last && type == kRowEndBottomStep) {
        targetRows.rows[r].cutEnd = Moved(targetRows.rows[r].cutEnd, direction, lae);
    } else {
        targetRows.rows[r].cutEnd = Moved(targetRows.rows[r].cutEnd, direction, -cover);
    }

    // Only a piece with neighbours on both sides is retagged. The type alone changes; the cut
    // keeps the cover taken off above.
    if (b > 0 && !last) {
        if (IsReference(references, pieces[first])) targetRows.startType[r] = kRowEndInterior;
        if (IsReference(references, pieces[first + 1])) targetRows.endType[r] = kRowEndInterior;
    }
}

void SetArcLevelPieceRowEnds(const CQiangGouJian& wall, int a, int b, std::int32_t c, sys::GradeDiameter spec, int d,
                             double offset, const std::vector<QiangBarVertex>& pieces,
                             const std::vector<QiangBarVertex>& references, const WallEndPair& sourcePair,
                             const WallRowTable& sourceRows, WallEndPair& targetPair, WallRowTable& targetRows) {
    if (!PieceRowInRange(a, b, pieces) || d < 0 || static_cast<std::size_t>(d) + 1 >= wall.path.size()) return;
    const auto r = static_cast<std::size_t>(a);
    const auto first = static_cast<std::size_t>(b);
    const QiangBarVertex& from = pieces[first];
    const QiangBarVertex& to = pieces[first + 1];
    sys::Arc2d arc;
    if (!sys::Arc2d::FromBulge(from.point, to.point, from.bulge, arc)) return;
    auto unitAt = [](double angle) { return sys::Point2d(std::cos(angle), std::sin(angle)); };
    // The radial directions at the piece's two ends, pointing to the axis' right.
    const bool clockwise = from.bulge < 0.01f;
    // For a counterclockwise arc the outward radius points to the right of travel. For a clockwise
    // one the centre lies on the right, so the radius is reversed and the piece's start is found
    // at the arc's end angle.
    const sys::Point2d p = clockwise ? unitAt(arc.EndAngle()).Multiply(-1.0) : unitAt(arc.StartAngle());
    const sys::Point2d q = clockwise ? unitAt(arc.StartAngle()).Multiply(-1.0) : unitAt(arc.EndAngle());
    const sys::Point2d along0 = p.Perpendicular();
    const sys::Point2d along1 = q.Perpendicular();
    WallRowLine& line = targetRows.rows[r];
    line.cutStart = sys::PolyVertex(from.point.Subtract(p.Multiply(offset)), 0.0f);
    // The row arc is concentric with the axis arc and spans the same angle, so the bulge, the
    // tangent of a quarter of that angle, stays valid at the new radius: a quarter circle has
    // about 0.414 at either.
    line.lineStart = sys::PolyVertex(line.cutStart.point, from.bulge);
    line.cutEnd = sys::PolyVertex(to.point.Subtract(q.Multiply(offset)), 0.0f);
    line.lineEnd = line.cutEnd;

    const std::int32_t type = LevelEndType(wall, d, c);
    targetRows.startType[r] = targetRows.endType[r] = type;
    const double lae = LevelEndLae(wall, type, spec);
    const double cover = ModuleWallSettings().EndCover;
    const bool last = first + 2 == pieces.size();

    if (b == 0 && !references.empty() && DistanceSquared(from, references.front()) < 100.0) {
        // The points come from the source but the bulge from the piece, which may span only part
        // of the source's arc.
        line.cutStart = sys::PolyVertex(sourceRows.rows[r].cutStart.point, 0.0f);
        line.lineStart = sys::PolyVertex(sourceRows.rows[r].lineStart.point, from.bulge);
        targetRows.startType[r] = sourceRows.startType[r];
        targetPair.start = sourcePair.start;
    } else if (type != kRowEndBottomStep || b > 0) {
        line.cutStart = Moved(line.cutStart, along0, cover);
        line.lineStart = sys::PolyVertex(line.cutStart.point, from.bulge);
    } else {
        // Only cutStart moves, so a straight length of Lae leads along the tangent into the arc at
        // lineStart.
        line.cutStart = Moved(line.cutStart, along0, -lae);
    }

    if (last && !references.empty() && DistanceSquared(to, references.back()) < 100.0) {
        line.cutEnd = sys::PolyVertex(sourceRows.rows[r].cutEnd.point, 0.0f);
        line.lineEnd = sys::PolyVertex(sourceRows.rows[r].lineEnd.point, 0.0f);
        targetRows.endType[r] = sourceRows.endType[r];
        targetPair.end = sourcePair.end;
    } else if (last && type == kRowEndBottomStep) {
        line.cutEnd = Moved(line.cutEnd, along1, lae);
    } else {
        line.cutEnd = Moved(line.cutEnd, along1, -cover);
        line.lineEnd = line.cutEnd;
    }

    if (b > 0 && !last) {
        if (IsReference(references, from)) targetRows.startType[r] = kRowEndInterior;
        if (IsReference(references, to)) targetRows.endType[r] = kRowEndInterior;
    }
}

} // namespace durvane
