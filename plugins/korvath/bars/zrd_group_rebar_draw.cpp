// Drawing of the grouped bar entity: bar bodies as tubes, joint zones and end symbols.
#include <cstddef>

#include "plugins/korvath/bars/zrd_group_rebar.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace korvath {

namespace {

// Draws a bar group as tubes in world coordinates, with wider coloured tubes or spheres over its
// joint zones and small solids at shaped ends. WorldDraw sets the radii if needed and then takes
// one of two paths: calculated sets if there are some, otherwise the bar items. Both paths set the
// body colour through SetBodyColour and finish each bar with DrawEndSymbol, which gets a direction
// pointing from the end back into the bar. The drawing colour is shared state, so it has to be set
// again after joint zones.
constexpr int kTubeSegments = 10;
// Polylines with more points than this are drawn segment by segment.
constexpr std::size_t kLongPolyline = 7;

void DrawTubeAlong(sys::WorldDraw& draw, double radius, double bend, const std::vector<sys::Point3d>& points)
{
    if (points.size() < 2) return;
    draw.DrawTube(radius, bend, points.data(), static_cast<int>(points.size()), kTubeSegments, false);
}

// Gives -1 for an end that is not a symbol, a value DrawEndSymbol ignores, so callers can pass the
// result on unchecked.
int SymbolOf(const RebarShapeCode& code)
{
    return code.IsSymbolEnd() ? code.Kind() : -1;
}

} // namespace

void ZrdGroupRebar::WorldDraw(sys::WorldDraw* draw, int mode)
{
    if (draw == nullptr) return;
    if (tubeRadius == 0.0) UpdateDisplaySizes();
    if (HasCalcRecords())
        DrawCalcRecords(*draw, mode);
    else
        DrawRecords(*draw, mode);
}

void ZrdGroupRebar::SetBodyColour(sys::WorldDraw& draw, int mode) const
{
    // Bit 1 of the mode replaces the group's own colour with red.
    if ((mode & 2) != 0)
        draw.SetColor(255, 0, 0);
    else
        draw.SetColor(GetColor().Red(), GetColor().Green(), GetColor().Blue());
}

void ZrdGroupRebar::DrawCalcRecords(sys::WorldDraw& draw, int mode)
{
    // The first set decides for the whole group, and front() relies on WorldDraw having checked
    // that the list is not empty.
    if (calcRecords.front().barKind > 4) return;
    SetBodyColour(draw, mode);
    std::vector<std::vector<sys::Point3d>> polylines;
    for (GroupBarSet& set : calcRecords) {
        const int startSymbol = SymbolOf(set.startShape);
        const int endSymbol = SymbolOf(set.endShape);
        for (std::size_t i = 0; i < set.paths.size(); ++i) {
            set.DisplayPath(static_cast<int>(i), polylines);
            for (const std::vector<sys::Point3d>& polyline : polylines) {
                // Six points still go out as one tube with bends. Seven points become six separate
                // two-point tubes.
                if (polyline.size() < kLongPolyline) {
                    DrawTubeAlong(draw, tubeRadius, bendRadius, polyline);
                    continue;
                }
                for (std::size_t k = 1; k < polyline.size(); ++k) {
                    const sys::Point3d pair[2] = {polyline[k - 1], polyline[k]};
                    draw.DrawTube(tubeRadius, bendRadius, pair, 2, kTubeSegments, false);
                }
            }
            // The symbols below read the second and the last but one point, so the last polyline
            // needs at least two.
            if (polylines.empty() || polylines.back().size() < 2) continue;
            const std::vector<sys::Point3d>& last = polylines.back();
            DrawEndSymbol(draw, last[0], startSymbol, last[1] - last[0]);
            DrawEndSymbol(draw, last.back(), endSymbol, last[last.size() - 2] - last.back());
        }
    }
}

void ZrdGroupRebar::DrawRecords(sys::WorldDraw& draw, int mode)
{
    if (records.empty()) return;
    const RebarShapeEdit& first = records.front();
    // The first record's first line stands for the group: if it has no drawable length, nothing is
    // drawn, whatever the other records hold.
    if (first.lines.empty() || first.lines.front().drawn.size() < 2 || first.positionCode > 4) return;
    const int startSymbol = SymbolOf(first.startShape);
    const int endSymbol = SymbolOf(first.endShape);
    const bool zones = kind != kStirrupLegs && kind != kStirrupGroupBars && kind != kDiagonalBars &&
                       kind != kBentLineBars;
    std::vector<sys::Point3d> polyline;
    std::vector<std::vector<sys::Point3d>> regions;
    for (const RebarShapeEdit& record : records) {
        for (std::size_t i = 0; i < record.lines.size(); ++i) {
            int counts[2] = {0, 0};
            record.BuildDrawPolyline(static_cast<int>(i), kind, polyline, counts, true);
            if (polyline.size() < 2) continue;
            if (zones && !record.joints.empty()) {
                // The counts from BuildDrawPolyline narrow the range searched for joints at both
                // ends. Six points with counts 1 and 1 give the range 2 to 5.
                const int to = static_cast<int>(polyline.size()) - counts[1];
                JointRegionPolylines(polyline, counts[0] + 1, to, record.joints, regions);
                // Region j belongs to joint j, so the loop stops at the shorter list.
                for (std::size_t j = 0; j < regions.size() && j < record.joints.size(); ++j) {
                    const std::vector<sys::Point3d>& zone = regions[j];
                    if (zone.empty()) continue;
                    if (record.joints[j].IsMarked())
                        draw.SetColor(255, 128, 64);
                    else
                        draw.SetColor(0, 255, 255);
                    // A zone of a single point has no length for a tube and is shown as a ball.
                    // Both forms are wider than the bar, so they stay visible around it: a tube
                    // radius of 6 gives a ball of 10 or a zone tube of 8.
                    if (zone.size() == 1)
                        draw.DrawSphere(zone.front(), tubeRadius + 4, 40);
                    else
                        DrawTubeAlong(draw, tubeRadius + 2, bendRadius, zone);
                }
            }
            // Set for each line because the joint zones before it may have changed the colour.
            SetBodyColour(draw, mode);
            DrawTubeAlong(draw, tubeRadius, bendRadius, polyline);
            DrawEndSymbol(draw, polyline[0], startSymbol, polyline[1] - polyline[0]);
            DrawEndSymbol(draw, polyline.back(), endSymbol, polyline[polyline.size() - 2] - polyline.back());
        }
    }
}

void ZrdGroupRebar::DrawEndSymbol(sys::WorldDraw& draw, const sys::Point3d& point, int symbol,
                                  const sys::Point3d& direction) const
{
    const bool tube = symbol == 4 || symbol == 5;
    const bool ball = symbol == 6 || symbol == 7;
    const bool sleeve = symbol == 9;
    // Other symbols, -1 among them, leave before the matrix is pushed, so push and pop stay
    // paired.
    if (!tube && !ball && !sleeve) return;
    // Local z along the bar's end, local x level and across it, local y upwards.
    const sys::Point3d z = direction.Normalized();
    // For a bar running along world x, z is (1,0,0), x becomes (0,1,0) and y comes out as (0,0,1),
    // which is upwards.
    sys::Point3d x = sys::Point3d(-z.y, z.x, 0.0).Normalized();
    // A vertical bar has no direction in plan, which leaves x with zero length. World x takes its
    // place so that the frame keeps three real axes.
    if (x.LengthSquared() == 0.0) x = sys::Point3d::XAxis;
    const sys::Point3d y = z.Cross(x);
    // The axes are the columns and the bar's end is the fourth column, so local (0,0,0) lands on
    // that end.
    const sys::Matrix44 frame(x.x, y.x, z.x, point.x, x.y, y.y, z.y, point.y, x.z, y.z, z.z, point.z);
    draw.PushMatrix();
    draw.MultMatrix(frame);
    if (tube) {
        const sys::Point3d body[2] = {{0, 0, 0}, {0, 0, 50}};
        draw.DrawTube(11, 0, body, 2, kTubeSegments, false);
    } else if (ball) {
        // Centre and radius are both 11, so the ball touches the bar's end and reaches 22 along
        // the bar.
        draw.DrawSphere({0, 0, 11}, 11, 30);
    } else {
        // The sleeve is two tubes end to end: radius 11 for the first 10 units, then radius 8 for
        // the next 10.
        const sys::Point3d wide[2] = {{0, 0, 0}, {0, 0, 10}};
        const sys::Point3d narrow[2] = {{0, 0, 10}, {0, 0, 20}};
        draw.DrawTube(11, 0, wide, 2, kTubeSegments, false);
        draw.DrawTube(8, 0, narrow, 2, kTubeSegments, false);
    }
    draw.PopMatrix();
}

} // namespace korvath
