// The column's bars in the 3D view: longitudinal bars as tubes through their ends and bends,
// with their joints, and the stirrup sets as band outlines at their heights.
#include <vector>

#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/plan_points.h"

namespace pellimor {
namespace {

// Bars are drawn at this radius whatever their diameter; joint marks add 2 or 6 to it so that they
// stand out round the tube.
constexpr double kBarRadius = 10;
constexpr double kInnerBendRadius = 15;
constexpr int kTubeSegments = 10;

double Sign(bool positive) {
    return positive ? 1.0 : -1.0;
}

sys::Point2d Along(const sys::Point2d& p, const sys::Point2d& direction, double length) {
    return {p.x + direction.x * length, p.y + direction.y * length};
}

// 0xFFFF (65535) marks a straight dowel, not a length; without this test such a dowel would be
// drawn with a leg of 65535.
bool HasLowerBend(std::int32_t dowelBend) {
    return dowelBend != 0 && dowelBend != 0xFFFF;
}

// Gives null both for an id that yields no object and for an object of another class; the kind
// test is what makes the static_cast valid.
const CZhuGouJian* ColumnById(std::uint64_t id) {
    const sys::HandledObject* object = ReadObject(nullptr, id);
    if (object == nullptr || !object->IsKindOf(&CZhuGouJian::ClassDesc)) return nullptr;
    return static_cast<const CZhuGouJian*>(object);
}

// The column above when it leans otherwise than this one.
const CZhuGouJian* LeaningOtherwise(const CZhuGouJian& column, const CZhuGouJian* upper) {
    if (upper == nullptr) return nullptr;
    const sys::Point3d a = upper->TiltAxis(), b = column.TiltAxis();
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    // The squared distance between the two axes is compared, so they count as different from about
    // 0.032 apart. Returning the column instead of a flag lets the caller pass the result straight
    // on to the tilting.
    return dx * dx + dy * dy + dz * dz > 0.001 ? upper : nullptr;
}

} // namespace

void CZhuJin_GangJin::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    // The colour set here holds for the bars only; DrawBars sets colours of its own for the joints
    // and the pieces below them, in mode 2 as well.
    if (colorMode == 2)
        draw->SetColor(255, 0, 0);
    else
        draw->SetColor(0, 255, 255);
    DrawBars(draw);
}

void CZhuJin_GangJin::DrawBars(sys::WorldDraw* draw) const {
    const CZhuGouJian* owner = Owner();
    if (draw == nullptr || owner == nullptr) return;
    const std::int32_t storey = OwnerStoreyHeight();
    const std::int32_t hc = owner->section.Height(owner->BlockId());
    // The top of an ordinary bar is counted from the storey height: a top of 500 in a storey of
    // 3000 is drawn at 3500. A dowel's top is taken as it stands.
    const double raise = barSet.isDowel ? 0.0 : storey;
    const int kind = TopMarkKindOf(barSet.topHook);
    draw->PushMatrix();
    // Takes the points in section coordinates and tilts them in place before drawing, so a caller
    // must hand over points it no longer needs untilted.
    const auto tube = [&](std::vector<sys::Point3d>& points, double radius, const CZhuGouJian* upper) {
        owner->TiltPoints3d(points.data(), static_cast<int>(points.size()), hc, owner->placement, upper);
        draw->DrawTube(radius, kInnerBendRadius, points.data(), static_cast<int>(points.size()), kTubeSegments, false);
    };

    // The points are gathered from the bottom upwards, because the tube follows them in list
    // order: end of the lower bend, bottom, level of the column's top where the column above leans
    // otherwise, top, end of the top bend.
    for (const ZhuJinRun& run : runs) {
        const sys::Point2d& p = run.position;
        std::vector<sys::Point3d> points;
        if (barSet.isDowel && HasLowerBend(barSet.dowelBend))
            points.push_back(sys::PointAtLevel(
                Along(p, run.bendDirection, Sign(run.bottomBendPositive) * barSet.dowelBend), run.bottom));
        points.push_back(sys::PointAtLevel(p, run.bottom));
        const CZhuGouJian* upper = nullptr;
        if (const CZhuJin_GangJin* above = ReadColumnBar(nullptr, run.upperBarId)) {
            upper = LeaningOtherwise(*owner, above->Owner());
            // The extra point lets the tube change direction at the column's top; without it the
            // bar would be one straight piece from its bottom to its top.
            if (upper != nullptr) points.push_back(sys::PointAtLevel(p, hc));
        }
        const double topLevel = run.top + raise;
        points.push_back(sys::PointAtLevel(p, topLevel));
        if (kind == kMarkBend)
            points.push_back(sys::PointAtLevel(
                Along(p, run.bendDirection, Sign(run.topBendPositive) * barSet.topHook), topLevel));
        tube(points, kBarRadius, upper);
    }

    // A second pass adds the stretch of each bar that runs on into a bar above. It starts at this
    // run's top and is as long as the upper bar's own run: with next.top 500, next.bottom 0 and an
    // upper storey of 3000 it is 3500 long. Runs that don't continue are skipped.
    for (std::size_t k = 0; k < runs.size(); ++k) {
        int i = 0;
        const CZhuJin_GangJin* through = ContinuousUpperBar(static_cast<int>(k), &i);
        if (through == nullptr) continue;
        const ZhuJinRun& run = runs[k];
        const ZhuJinRun& next = through->runs[static_cast<std::size_t>(i)];
        const double length = next.top - next.bottom + through->OwnerStoreyHeight();
        const sys::Point3d p1 = sys::PointAtLevel(run.position, run.top + raise);
        const sys::Point3d p2(p1.x, p1.y, p1.z + length);
        std::vector<sys::Point3d> points = {p1, p2};
        if (TopMarkKindOf(through->barSet.topHook) == kMarkBend) {
            const double s = through->barSet.topHook * Sign(run.topBendPositive) * Sign(next.topBendPositive);
            points.emplace_back(p2.x + s * next.bendDirection.x, p2.y + s * next.bendDirection.y, p2.z);
        }
        tube(points, kBarRadius, nullptr);
    }

    const bool marksJoints = !barSet.isDowel || HasBottomLap();
    // Joints are marked at the bottom of a run. A dowel has one there only with a bottom lap;
    // otherwise JointType isn't asked and nothing is marked.
    const int joint = marksJoints ? JointType() : kJointNone;
    for (const ZhuJinRun& run : runs) {
        const sys::Point3d j = sys::PointAtLevel(run.position, run.bottom);
        if (marksJoints) {
            // Set anew for each run, because the piece drawn further down for a missing dowel
            // changes the colour.
            draw->SetColor(116, 66, 66);
            if (joint == kJointButtWeld) {
                // A copy is tilted, since j is still needed untilted for the piece down to level
                // 0.
                sys::Point3d centre = j;
                owner->TiltPoints3d(&centre, 1, hc, owner->placement, nullptr);
                draw->DrawSphere(centre, kBarRadius + 6, 8);
            } else if (joint == kJointSleeve) {
                std::vector<sys::Point3d> points = {{j.x, j.y, j.z - 50}, {j.x, j.y, j.z + 50}};
                tube(points, kBarRadius + 2, nullptr);
            } else if (joint == kJointLap) {
                // The lap reaches down from the bar's bottom: with a bottom of 500 and a joint
                // length of 700 it ends at -200.
                std::vector<sys::Point3d> points = {j, {j.x, j.y, j.z - barSet.jointLength}};
                tube(points, kBarRadius + 2, nullptr);
            }
        }
        // Where no dowel stands under the bar, a piece from level 0 up to its bottom closes the
        // gap, in a colour that sets it apart.
        if (!barSet.isDowel && !ColumnHasDowelAt(run.position, *owner)) {
            draw->SetColor(59, 245, 228);
            std::vector<sys::Point3d> points = {sys::PointAtLevel(run.position, 0), j};
            tube(points, kBarRadius, nullptr);
        }
    }
    draw->PopMatrix();
}

void CGuJin_GangJin::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    if (colorMode == 2)
        draw->SetColor(255, 0, 0);
    else
        draw->SetColor(0, 255, 0);
    DrawStirrups(draw);
}

void CGuJin_GangJin::DrawStirrups(sys::WorldDraw* draw) const {
    const CZhuGouJian* owner = ColumnById(ownerId_);
    if (draw == nullptr || owner == nullptr || heights.empty()) return;
    const std::int32_t hc = owner->section.Height(owner->BlockId());
    draw->PushMatrix();
    for (std::size_t g = 0; g < heights.size(); ++g) {
        // Heights and paths are matched by group index, so a group with heights but no path ends
        // the drawing.
        if (g >= paths.size()) break;
        std::vector<float> vertices;
        // Three floats for each vertex: x, y and bulge. They are built once per group and used
        // again at each of its heights.
        vertices.reserve(paths[g].size() * 3);
        for (const sys::PolyVertex& v : paths[g]) {
            vertices.push_back(static_cast<float>(v.point.x));
            vertices.push_back(static_cast<float>(v.point.y));
            vertices.push_back(static_cast<float>(v.bulge));
        }
        for (std::int32_t h : heights[g]) {
            sys::Point3d at(0, 0, h);
            // Only the outline's origin is tilted, which shifts the whole band without distorting
            // it. The placement is multiplied on separately below, so it isn't passed here.
            owner->TiltPoints3d(&at, 1, hc, sys::Matrix44(), nullptr);
            // A matrix level of its own for each height keeps the translations from adding up from
            // one stirrup to the next.
            draw->PushMatrix();
            draw->TranslateBy(at);
            draw->MultMatrix(owner->placement);
            draw->DrawBandOutline(vertices.data(), static_cast<int>(paths[g].size()), startHook, endHook, 15.0f,
                                  12.0f);
            draw->PopMatrix();
        }
    }
    draw->PopMatrix();
}

} // namespace pellimor
