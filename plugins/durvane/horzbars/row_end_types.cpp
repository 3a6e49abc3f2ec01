/*
 * Works out how each bar row of a wall piece ends and turns that into bends. AssignRowEndTypes
 * fills the row table from the kinds of the piece's two ends; SetBarHookLengths reads it and gives
 * a bar at most one bend per end, its angle still 0; OrientBarHooks must come after that, since it
 * only sets the angle of bends that exist. ShapeHookStyleBar adds the longer bend chains or joint
 * codes of modes 2 to 6. Signs rest on one convention: rows below half the row count lie right of
 * the piece's direction, the others left.
 */
#include "plugins/durvane/horzbars/row_end_types.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/rules/wall_formulas.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace durvane {

namespace {

bool CornerLike(int kind) {
    return kind == kEndKindOther || kind == kEndKindCorner || kind == kEndKindHidden6 ||
           kind == kEndKindHidden8;
}

sys::Point2d Unit(const sys::Point2d& v) {
    return v.Normalized();
}

void SetAll(std::array<std::int32_t, kMaxBarRows>& types, int n, std::int32_t type) {
    for (int r = 0; r < n; ++r)
        types[static_cast<std::size_t>(r)] = type;
}

// The outside row's type at a corner: running on in the corner mode, else the outer hook.
std::int32_t OutsideType() {
    return ModuleWallSettings().CornerMode ? kRowEndRunsOn : kRowEndOuterCorner;
}

int RoundedDegrees(const sys::Point2d& v) {
    return static_cast<int>(std::lround(std::atan2(v.y, v.x) * 180.0 / std::numbers::pi));
}

sys::Point2d Rotate(const sys::Point2d& v, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return sys::Point2d(v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a));
}

// With 2 rows, row 0 gets -90 and row 1 gets 90; with 3 rows the middle one goes with the second
// half, and a lone row gets 90.
int SquareHook(int row, int n) {
    return row < n / 2 ? -90 : 90;
}

// The hook's angle against the support's face that the row ends in, in whole degrees; the
// direction u is the bar's direction at that end, taken into the support.
int AngleAgainstFace(const sys::Point2d& u, const sys::Point2d& edge, int row, int n, bool negateSquare) {
    // Rounding to whole degrees is what lets the tests below compare with ==. The difference is
    // folded into 0..180, so 350 counts as 10.
    const int ae = RoundedDegrees(edge);
    const int au = RoundedDegrees(u);
    int b = std::abs(ae - au) % 360;
    if (b > 180) b = 360 - b;
    if (b == 90) return negateSquare ? -SquareHook(row, n) : SquareHook(row, n);
    // The obtuse angle between bar and face is taken, then signed. For a bar at 0 and an edge at
    // 60, a is 120, which matches none of 60, 240 and -120, so the result is -120. At the start
    // end the reversed bar direction, 180, turned by -120 gives 60, along the edge.
    const int a = b < 90 ? 180 - b : b;
    return (a + au == ae || a + au == ae + 180 || a + au == ae - 180) ? a : -a;
}

// Turns the hook by half a turn and stays within -180..180: -90 becomes 90, 120 becomes -60 and 0
// becomes 180.
int Reversed(int angle) {
    return angle < 1 ? angle + 180 : angle - 180;
}

// Whether the hook leaving `from` in direction `direction` for `length` leaves the wall or
// runs across its support: against a corner of the same wall it must follow the outline's
// edge there; into another support it must not cross its outline; at a free end it must not
// cross the wall's face on the row's side.
bool HookCollides(const WallEndInfo& end, bool atStart, const sys::Point2d& from,
                  const sys::Point2d& direction, double length, const sys::Point2d& chordStart,
                  const sys::Point2d& chordEnd, const sys::Arc2d* pieceArc, bool clockwise, int row, int n,
                  int thickness) {
    const sys::Point2d tip = from + direction * length;
    if (!end.outline.empty() && end.kind != kEndKindFree) {
        const std::size_t m = end.outline.size();
        if (end.kind == kEndKindCorner) {
            if (m < 3) return false;
            // Which edge is tested depends on the order of the outline's points. Its sense counts
            // too: a hook running against the edge is a collision. The 0.1 per unit component lets
            // through some 6 to 8 degrees.
            const sys::Point2d edge =
                atStart ? end.outline[0] - end.outline[m - 1] : end.outline[2] - end.outline[1];
            const sys::Point2d e = Unit(edge);
            return std::fabs(e.x - direction.x) > 0.1 || std::fabs(e.y - direction.y) > 0.1;
        }
        for (std::size_t j = 0; j < m; ++j)
            if (SegmentsIntersect(from, tip, end.outline[j], end.outline[(j + 1) % m])) return true;
        return false;
    }
    if (pieceArc != nullptr) {
        // The wall's face arc on the row's side: row 0 lies outside a counter-clockwise arc.
        const double side = (clockwise ? -1.0 : 1.0) * (row < n / 2 ? 1.0 : -1.0);
        sys::Arc2d face = *pieceArc;
        face.SetRadius(pieceArc->Radius() + side * thickness / 2.0);
        // On the inner side of an arc whose radius is at most half the thickness there is no face
        // to hit.
        if (face.Radius() <= 0.0) return false;
        sys::Point2d hits[2];
        return face.IntersectSegment(sys::Segment2d(from, tip), hits) > 0;
    }
    const sys::Point2d d = Unit(chordEnd - chordStart);
    // For a piece along the x axis, right is (0, -1): at thickness 200 a first-half row is tested
    // against the line y = -100, lengthened by 100 beyond both ends.
    const sys::Point2d right(d.y, -d.x);
    const double side = row < n / 2 ? 1.0 : -1.0;
    const sys::Point2d shift = right * (side * thickness / 2.0);
    const sys::Point2d a = chordStart + shift - d * (thickness / 2.0);
    const sys::Point2d b = chordEnd + shift + d * (thickness / 2.0);
    return SegmentsIntersect(from, tip, a, b);
}

// The edge of the end's outline that row r meets there; none at a free end, at an end
// without an outline, or where the row meets no edge.
std::optional<sys::Point2d> RowEdgeAt(const WallEndInfo& end, std::size_t r) {
    // The -1 test has to come before the cast to an unsigned index below.
    if (end.kind == kEndKindFree || end.rowEdge[r] == -1 || end.outline.empty()) return std::nullopt;
    const std::size_t m = end.outline.size();
    const std::size_t j = static_cast<std::size_t>(end.rowEdge[r]) % m;
    return end.outline[(j + 1) % m] - end.outline[j];
}

} // namespace

// Piece i runs from path vertex i to i + 1. The free, column and hidden types are given only at
// the wall's own two ends; at an inner vertex those kinds fall to the inner hook, except free,
// which matches no branch and leaves the table's types as they were.
void AssignRowEndTypes(WallRowTable& rows, int startKind, int endKind, int i, const CQiangGouJian& wall) {
    const int n = std::min(rows.rowCount, kMaxBarRows);
    const auto& path = wall.path;
    const auto vertex = [&](int k) { return path[static_cast<std::size_t>(k)].point; };
    const int vertexCount = static_cast<int>(path.size());
    // The start end.
    const int k = startKind;
    if (i == 0 && k == kEndKindFree)
        SetAll(rows.startType, n, kRowEndFree);
    else if (i == 0 && (k == kEndKindOther || k == kEndKindHidden6 || k == kEndKindHidden8))
        SetAll(rows.startType, n, kRowEndHiddenColumn);
    else if (i == 0 && k == kEndKindFrameColumn)
        SetAll(rows.startType, n, kRowEndFrameColumn);
    else if (i == 0 && k == kEndKindWingColumn)
        SetAll(rows.startType, n, kRowEndWingWall);
    else if (k == kEndKindStraightOn)
        SetAll(rows.startType, n, kRowEndRunsOn);
    else if (k != kEndKindFree) {
        SetAll(rows.startType, n, kRowEndInnerHook);
        if (CornerLike(k) && i > 0 && i + 1 < vertexCount && n > 0) {
            // a leaves the vertex and b arrives at it. Arriving along (1, 0) and leaving along (0,
            // 1) is a left turn: the cross product is -1, the outside is on the right, and row 0
            // is changed. A right turn changes row n - 1.
            const sys::Point2d a = Unit(vertex(i + 1) - vertex(i));
            const sys::Point2d b = Unit(vertex(i) - vertex(i - 1));
            rows.startType[static_cast<std::size_t>(a.Cross(b) > 0.0 ? n - 1 : 0)] = OutsideType();
        }
    }
    // The end end.
    const bool last = i + 2 >= vertexCount;
    const int e = endKind;
    if (last && e == kEndKindFree)
        SetAll(rows.endType, n, kRowEndFree);
    else if (last && (e == kEndKindHidden8 || e == kEndKindOther || e == kEndKindHidden6))
        SetAll(rows.endType, n, kRowEndHiddenColumn);
    else if (last && e == kEndKindFrameColumn)
        SetAll(rows.endType, n, kRowEndFrameColumn);
    else if (last && e == kEndKindWingColumn)
        SetAll(rows.endType, n, kRowEndWingWall);
    else if (e == kEndKindStraightOn)
        SetAll(rows.endType, n, kRowEndRunsOn);
    else if (e != kEndKindFree) {
        SetAll(rows.endType, n, kRowEndInnerHook);
        if (CornerLike(e) && i + 2 < vertexCount && n > 0) {
            // Here a arrives and b leaves, so the sign test is the reverse of the start's. The
            // same left turn gives 1 and again picks row 0, so both pieces at a corner agree on
            // the outside row.
            const sys::Point2d a = Unit(vertex(i + 1) - vertex(i));
            const sys::Point2d b = Unit(vertex(i + 2) - vertex(i + 1));
            rows.endType[static_cast<std::size_t>(a.Cross(b) < 0.0 ? n - 1 : 0)] = OutsideType();
        }
    }
}

// A result of 0 means no hook, and SetBarHookLengths then adds no bend. Types without a case, such
// as the bottom step, get 0.
std::int32_t RowEndHookLength(int type, sys::GradeDiameter spec, const WallEndInfo& end) {
    const int d = spec.DiameterInt();
    const QiangSetting& settings = ModuleWallSettings();
    switch (type) {
    case kRowEndFree:
        return 10 * d;
    case kRowEndInnerHook:
        return settings.HorizontalInnerHookLength(d);
    case kRowEndHiddenColumn:
        return settings.HiddenColumnHookLength(d);
    case kRowEndFrameColumn:
        return settings.EndColumnHookLength(d);
    case kRowEndWingWall:
        return settings.WingWallHookLength(d);
    case kRowEndOuterCorner: {
        // Buffers of two ints: a member that answers a pair writes no further.
        std::int32_t seismic[2] = {0, 0};
        std::int32_t concrete[2] = {0, 0};
        if (end.support != nullptr) {
            // A failed query puts the value back to 0, whatever the call left in the buffer.
            if (!end.support->GetProperty(1001, seismic)) seismic[0] = 0;
            if (!end.support->GetProperty(1002, concrete)) concrete[0] = 0;
        }
        return EvalLengthFormula(settings.HorizontalOuterHook, spec.grade, d, 0, seismic[0], concrete[0]);
    }
    default:
        return 0;
    }
}

void SetBarHookLengths(const WallRowTable& rows, int row, const WallEndPair& ends, CQiang_SPGangJin& bar) {
    // Clearing comes before the row check, so a row out of range leaves a bar without bends. The
    // angle 0 given below is a placeholder until OrientBarHooks runs.
    bar.startBends.clear();
    bar.endBends.clear();
    if (row < 0 || row >= kMaxBarRows) return;
    const sys::GradeDiameter spec = bar.spec.Spec();
    const std::int32_t startType = rows.startType[static_cast<std::size_t>(row)];
    const std::int32_t endType = rows.endType[static_cast<std::size_t>(row)];
    if (startType != kRowEndCut && startType != kRowEndRunsOn) {
        const std::int32_t length = RowEndHookLength(startType, spec, ends.start);
        if (length != 0) bar.startBends.push_back({0, length});
    }
    if (endType != kRowEndCut && endType != kRowEndRunsOn) {
        const std::int32_t length = RowEndHookLength(endType, spec, ends.end);
        if (length != 0) bar.endBends.push_back({0, length});
    }
}

void OrientBarHooks(const WallEndPair& ends, const sys::PolyVertex& pieceStart, const sys::Point2d& pieceEnd,
                    int row, int rowCount, int thickness, const sys::Point2d& wallFirst,
                    const sys::Point2d& wallLast, int mode, CQiang_SPGangJin& bar) {
    if (bar.runs.empty() || bar.runs[0].path.size() < 2 || row < 0 || row >= kMaxBarRows) return;
    const QiangBarPath& path = bar.runs[0].path;
    const sys::Point2d first = path.front().point;
    const sys::Point2d lastPoint = path.back().point;
    const auto r = static_cast<std::size_t>(row);
    const sys::Point2d u = Unit(pieceEnd - pieceStart.point);
    // An arc piece's bar leaves each end along the arc's tangent there, or, through a support,
    // along its leg between the cut and the row's entry into the support.
    sys::Arc2d pieceArc;
    const bool arc = std::fabs(pieceStart.bulge) > 0.001f &&
                     sys::Arc2d::FromBulge(pieceStart.point, pieceEnd, pieceStart.bulge, pieceArc);
    const bool clockwise = pieceStart.bulge < 0.0f;
    const auto tangent = [&](const sys::Point2d& p) {
        const sys::Point2d radial = Unit(p - pieceArc.Center());
        const sys::Point2d t(-radial.y, radial.x);
        return clockwise ? -t : t;
    };
    sys::Point2d uStart = u;
    sys::Point2d uEnd = u;
    if (arc) {
        uStart = ends.start.outline.empty() ? tangent(first) : Unit(ends.start.rowEntry[r] - first);
        uEnd = ends.end.outline.empty() ? tangent(lastPoint) : Unit(lastPoint - ends.end.rowEntry[r]);
    }
    const sys::Arc2d* faceArc = arc ? &pieceArc : nullptr;
    const auto near = [](const sys::Point2d& a, const sys::Point2d& b) {
        // The 10 is a squared distance, so points less than about 3.16 apart count as one.
        return (a - b).LengthSquared() < 10.0;
    };
    // The hook's direction is the bar's direction looking out of the bar at that end, turned
    // by the angle at the start and by its mirror image at the end, so that one sign points
    // both hooks of a row the same way across the wall.
    if (!bar.startBends.empty()) {
        const WallEndInfo& end = ends.start;
        int angle = 0;
        if (const std::optional<sys::Point2d> edge = RowEdgeAt(end, r); !edge) {
            angle = SquareHook(row, rowCount);
        } else {
            angle = AngleAgainstFace(uStart, *edge, row, rowCount,
                                     near(pieceStart.point, wallFirst) && end.kind == kEndKindHidden6);
        }
        const sys::Point2d direction = Rotate(-uStart, angle);
        if (HookCollides(end, true, first, direction, bar.startBends[0].length, pieceStart.point, pieceEnd,
                         faceArc, clockwise, row, rowCount, thickness))
            angle = Reversed(angle);
        bar.startBends[0].angle = angle;
    }
    if (!bar.endBends.empty()) {
        const WallEndInfo& end = ends.end;
        int angle = 0;
        if (const std::optional<sys::Point2d> edge = RowEdgeAt(end, r); !edge) {
            angle = SquareHook(row, rowCount);
        } else {
            const bool squareNegated = near(pieceEnd, wallLast) && end.kind == kEndKindHidden6;
            const int a = AngleAgainstFace(-uEnd, *edge, row, rowCount, squareNegated);
            // The angle was measured from the reversed bar direction, so an oblique one is shifted
            // by half a turn: 120 becomes -60 and -120 becomes 60. A square angle keeps its sign.
            angle = (std::abs(a) == 90) ? a : (a > 0 ? a - 180 : 180 + a);
        }
        // Row 0 of 2 with -90 at both ends of a bar along +x: the start turns 180 by -90 and the
        // end turns 0 by +90, so both hooks point to +y, into the wall.
        const sys::Point2d direction = Rotate(uEnd, -angle);
        if (HookCollides(end, false, lastPoint, direction, bar.endBends[0].length, pieceStart.point, pieceEnd,
                         faceArc, clockwise, row, rowCount, thickness))
            angle = Reversed(angle);
        bar.endBends[0].angle = angle;
    }
    // These signs are the opposite of SquareHook's. Being set last, they also replace what the
    // collision test chose; oblique angles stay.
    if (mode == 7) {
        const int square = row < rowCount / 2 ? 90 : -90;
        if (!bar.startBends.empty() && std::abs(bar.startBends[0].angle) == 90)
            bar.startBends[0].angle = square;
        if (!bar.endBends.empty() && std::abs(bar.endBends[0].angle) == 90) bar.endBends[0].angle = square;
    }
}

// Bends are appended to those the bar already holds, start bends from the bar outwards. span is
// the leg across the wall's thickness. Any mode outside 2 to 6 leaves path and joint codes alone,
// but the clearing at the bottom still applies.
void ShapeHookStyleBar(const WallEndPair& ends, int mode, int span, int rowCount, int row, int startType,
                       int endType, const CQiangGouJian& wall, CQiang_SPGangJin& bar) {
    if (bar.runs.empty() || bar.runs[0].path.size() < 2 || row < 0 || row >= kMaxBarRows) return;
    const sys::GradeDiameter spec = bar.spec.Spec();
    const int d = spec.DiameterInt();
    const std::int32_t hook = 10 * d;
    const bool firstHalf = row < rowCount / 2;
    QiangBarPath& path = bar.runs[0].path;
    switch (mode) {
    case 2: // 箍筋形: the first half's bars close around the thickness; the others have none.
        if (firstHalf) {
            // The far side must be as long as the bar, so leg is the rounded first path edge; the
            // end chain goes across, back along leg, across again and into the hook.
            const std::int32_t leg =
                static_cast<std::int32_t>(std::lround((path[1].point - path[0].point).Length()));
            bar.startBends.push_back({45, hook});
            bar.endBends.push_back({90, span});
            bar.endBends.push_back({90, leg});
            bar.endBends.push_back({90, span});
            bar.endBends.push_back({135, hook});
        }
        break;
    case 3: { // U型: two bars lapped across the wall.
        // Each bar is cut back by l at one end and returns round the other with a leg of g + l, so
        // the two lap by g. With g 400 and no support, l is 400 for both: the first-half bar
        // begins 400 from the start and the other's return leg reaches 800 from there, a lap of
        // 400.
        const std::int32_t g = EvalLapFormula(spec.grade, d, wall.concreteGrade, wall.BlockId());
        const sys::Point2d a = path.front().point, b = path.back().point;
        const double length = (b - a).Length();
        if (length <= 0.0) break;
        const WallEndInfo& at = firstHalf ? ends.start : ends.end;
        double l = 800.0 - g;
        // An end that carries straight on keeps the member it meets but not its outline; the
        // U is still formed at the row's entry there.
        if (at.support != nullptr) {
            const sys::Point2d entry = firstHalf ? at.rowEntry[1] : at.rowEntry[0];
            // Adding 0.1 before truncating keeps a distance such as 299.95 from dropping to 299.
            l = std::trunc(((firstHalf ? a : b) - entry).Length() + 0.1);
        }
        // Reached when there is no support and the lap exceeds 800: g 900 gives -100, and with
        // length 4000 and spacing 500 l becomes (4000 - 500 - 1800) / 2 = 850.
        if (l < 0.0) l = std::trunc((length - ModuleWallSettings().JointSpacing - 2.0 * g) * 0.5);
        const std::int32_t overlap = static_cast<std::int32_t>(l);
        const sys::Point2d u = (b - a) * (l / length);
        if (firstHalf) {
            path.front().point = a + u;
            bar.endBends.push_back({90, span});
            bar.endBends.push_back({90, g + overlap});
        } else {
            path.back().point = b - u;
            bar.startBends.push_back({-90, span});
            bar.startBends.push_back({90, g + overlap});
        }
        break;
    }
    case 4: // 90°半套
        if (firstHalf) {
            bar.startBends.push_back({90, hook});
            bar.endBends.push_back({90, span});
            // The leg after span takes its length from the row's type at this end; the other half
            // does the same at the start.
            bar.endBends.push_back({90, RowEndHookLength(endType, spec, ends.end)});
        } else {
            bar.endBends.push_back({-90, hook});
            bar.startBends.push_back({-90, span});
            bar.startBends.push_back({90, RowEndHookLength(startType, spec, ends.start)});
        }
        break;
    case 5: // 135°半套
        if (firstHalf) {
            bar.endBends.push_back({90, span});
            // No hook is added in this mode: joint codes mark the ends, with their signs swapped
            // between the two halves.
            bar.startJoint = -2;
            bar.endJoint = 2;
        } else {
            bar.startBends.push_back({-90, span});
            bar.startJoint = 2;
            bar.endJoint = -2;
        }
        break;
    case 6: // 135°对抱
        bar.startBends.push_back({firstHalf ? 90 : -90, span});
        bar.endBends.push_back({firstHalf ? 90 : -90, span});
        bar.startJoint = firstHalf ? -2 : 2;
        bar.endJoint = firstHalf ? 2 : -2;
        break;
    default:
        break;
    }
    const auto keepsNoLegs = [](int type) {
        return type == kRowEndCut || type == kRowEndRunsOn || type == kRowEndBottomStep;
    };
    // Done after the switch, so such an end loses the bends a mode has just added as well as those
    // it came with. A shortened path and the joint codes stay.
    if (keepsNoLegs(startType)) bar.startBends.clear();
    if (keepsNoLegs(endType)) bar.endBends.clear();
}

} // namespace durvane
