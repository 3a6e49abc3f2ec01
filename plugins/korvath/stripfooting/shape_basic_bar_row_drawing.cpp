// ShapeBasicBarRow::Draw3d: the row's bars as tubes in the 3D rebar view.
#include <cfloat>

#include "plugins/korvath/stripfooting/joint_marks.h"
#include "plugins/korvath/stripfooting/shape_basic_bar_row.h"
#include "tolvek/sys/draw/world_draw.h"

namespace korvath {

namespace {

constexpr double kBarRadius = 4.0;
constexpr double kMarkRadius = 6.0;
constexpr double kBendRadius = 8.0;
constexpr double kPointMarkRadius = 8.0;
constexpr int kTubeSides = 10;
constexpr int kSphereSides = 40;
// Staggered bars shift along themselves by this share of the bar, alternately.
constexpr double kStaggerShare = 0.111111111111111;

// A leg that is drawn: neither none nor an end given by its code.
bool DrawnLeg(const sys::Point3d& leg) {
    if (leg.x == 0.0 && leg.y == 0.0 && leg.z == 0.0) return false;
    return !(leg.x == DBL_MAX && leg.y == 0.0);
}

void Tube(sys::WorldDraw* draw, const std::vector<sys::Point3d>& points, double radius) {
    draw->DrawTube(radius, kBendRadius, points.data(), static_cast<int>(points.size()), kTubeSides, false);
}

void DrawMark(sys::WorldDraw* draw, const std::vector<sys::Point3d>& mark) {
    if (mark.size() == 1)
        draw->DrawSphere(mark.front(), kPointMarkRadius, kSphereSides);
    else if (mark.size() > 1)
        Tube(draw, mark, kMarkRadius);
}

void SetBarColour(sys::WorldDraw* draw, int colorMode) {
    if ((colorMode & 2) != 0)
        draw->SetColor(255, 0, 0);
    else
        draw->SetColor(255, 255, 255);
}

} // namespace

void ShapeBasicBarRow::Draw3d(sys::WorldDraw* draw, int colorMode, const std::vector<RebarJoint>& joints) const {
    if (draw == nullptr || path.empty()) return;
    const double s = Spacing();
    if (path.size() == 1) {
        const sys::Point3d& d = path.front();
        if (kind == kRowStaggered) {
            const sys::Point3d e = d * kStaggerShare;
            sys::Point3d q = start;
            for (int i = 0; i < count; ++i) {
                Tube(draw, {q, q + d}, kBarRadius);
                q = i % 2 == 0 ? q + e : q - e;
                q = q + direction * (count == i + 2 ? span - s * i : s);
            }
            return;
        }
        if (kind == kRowEdgePair) {
            Tube(draw, {start, start + d}, kBarRadius);
            const sys::Point3d far = start + direction * static_cast<double>(span);
            Tube(draw, {far, far + d}, kBarRadius);
            return;
        }
        sys::Point3d q = start;
        std::vector<std::vector<sys::Point3d>> marks;
        for (int j = 0; j < count; ++j) {
            if (j > 0) q = q + direction * (j == count - 1 ? span - (j - 1) * s : s);
            std::vector<sys::Point3d> bar;
            if (DrawnLeg(startLeg)) bar.push_back(q + startLeg);
            const std::size_t main = bar.size();
            bar.push_back(q);
            bar.push_back(q + d);
            if (DrawnLeg(endLeg)) bar.push_back(q + d + endLeg);
            SetBarColour(draw, colorMode);
            JointMarks(bar, main, main + 2, joints, &marks);
            Tube(draw, bar, kBarRadius);
            for (std::size_t k = 0; k < marks.size(); ++k) {
                if (joints[k].IsMarked())
                    draw->SetColor(255, 128, 64);
                else
                    draw->SetColor(0, 255, 255);
                DrawMark(draw, marks[k]);
            }
        }
        return;
    }
    // A bent bar: one polyline, translated to each bar of the row.
    const std::vector<sys::Point3d> bar = Vertices();
    std::vector<std::vector<sys::Point3d>> marks;
    JointMarks(bar, 0, bar.size(), joints, &marks);
    for (int l = 0; l < count; ++l) {
        const double along = count >= 2 && l == count - 1 ? static_cast<double>(span) : l * s;
        draw->PushMatrix();
        const sys::Point3d offset = direction * along;
        draw->Translate(offset.x, offset.y, offset.z);
        SetBarColour(draw, colorMode);
        Tube(draw, bar, kBarRadius);
        draw->SetColor(0, 255, 255);
        for (const std::vector<sys::Point3d>& mark : marks) DrawMark(draw, mark);
        draw->PopMatrix();
    }
}

} // namespace korvath
