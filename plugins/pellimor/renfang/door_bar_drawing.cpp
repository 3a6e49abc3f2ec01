// How the door bars draw themselves in 3D: the straight bars as tubes in floor coordinates
// with their legs, the stirrups as band outlines in the section plane of their member,
// repeated along its axis.
#include <cmath>
#include <vector>

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/renfang/cmen_kan_gu_jin.h"
#include "plugins/pellimor/renfang/cmen_kan_sp_gj.h"
#include "plugins/pellimor/renfang/crenfang_gou_jian.h"
#include "tolvek/sys/draw/world_draw.h"

namespace pellimor {
namespace {

constexpr int kHighlightMode = 2;
// Ends closer than this in height make a level bar.
constexpr double kLevelRise = 10;
constexpr double kTubeRadius = 10;
constexpr double kTubeBend = 15;
constexpr int kTubeSides = 10;
constexpr float kBandBend = 8;
constexpr float kBandWidth = 12;

// A level bar's legs hang down (or stand up, for a negative leg); a rising bar's start leg
// goes down and its end leg runs on along its plan direction; a falling bar's start leg goes
// up.
sys::Point3d StartLegDirection(const sys::Point3d& p0, const sys::Point3d& p1) {
    const double rise = p1.z - p0.z;
    if (std::fabs(rise) < kLevelRise || rise > kLevelRise) return {0, 0, -1};
    if (-rise > kLevelRise) return {0, 0, 1};
    return {0, 0, 0};
}

sys::Point3d EndLegDirection(const sys::Point3d& p0, const sys::Point3d& p1) {
    if (std::fabs(p1.z - p0.z) < kLevelRise) return {0, 0, -1};
    const double dx = p1.x - p0.x, dy = p1.y - p0.y;
    const double plan = std::hypot(dx, dy);
    if (!(plan > 0)) return {0, 0, 0};
    return {dx / plan, dy / plan, 0};
}

sys::Point3d Along(const sys::Point3d& p, const sys::Point3d& d, double length) {
    return {p.x + d.x * length, p.y + d.y * length, p.z + d.z * length};
}

} // namespace

void CMenKan_SpGJ::WorldDraw(sys::WorldDraw* draw, int colourMode) {
    if (draw == nullptr) return;
    if (colourMode == kHighlightMode)
        draw->SetColor(255, 0, 0);
    else
        draw->SetColor(0, 255, 255);
    draw->PushMatrix();
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        const sys::Point3d& p0 = points[i];
        const sys::Point3d& p1 = points[i + 1];
        std::vector<sys::Point3d> bar;
        if (startLeg != 0) bar.push_back(Along(p0, StartLegDirection(p0, p1), startLeg));
        bar.push_back(p0);
        bar.push_back(p1);
        if (endLeg != 0) bar.push_back(Along(p1, EndLegDirection(p0, p1), endLeg));
        draw->DrawTube(kTubeRadius, kTubeBend, bar.data(), static_cast<int>(bar.size()), kTubeSides, false);
    }
    draw->PopMatrix();
}

void CMenKan_GuJin::WorldDraw(sys::WorldDraw* draw, int colourMode) {
    if (draw == nullptr) return;
    const sys::HandledObject* owner = ReadObject(nullptr, OwnerId());
    const auto* member = dynamic_cast<const CRenFangGouJian*>(owner);
    if (member == nullptr) return;
    if (colourMode == kHighlightMode)
        draw->SetColor(255, 0, 0);
    else
        draw->SetColor(0, 255, 0);
    draw->PushMatrix();
    draw->MultMatrix(member->PlacementMatrix());
    for (std::size_t k = 0; k < stationGroups.size() && k < paths.size(); ++k) {
        std::vector<float> triples;
        for (const sys::PolyVertex& v : paths[k]) {
            triples.push_back(static_cast<float>(v.point.x));
            triples.push_back(static_cast<float>(v.point.y));
            triples.push_back(v.bulge);
        }
        draw->PushMatrix();
        std::int32_t last = 0;
        for (const std::int32_t station : stationGroups[k]) {
            draw->Translate(0, 0, static_cast<double>(station) - last);
            last = station;
            draw->DrawBandOutline(triples.data(), static_cast<int>(paths[k].size()), startHook, endHook, kBandBend,
                                  kBandWidth);
        }
        draw->PopMatrix();
    }
    draw->PopMatrix();
}

} // namespace pellimor
