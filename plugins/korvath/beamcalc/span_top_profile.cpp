// BeamRebarCalculator: the top profile of a span that follows sloped or folded slabs, and the
// face strips the bar steps drape bars on: the beam's own plan lines registered as slope
// lines, the profile cut from the slope lines along the span, and the flat profile of the
// spans outside the sloped stretch.
//
// topProfileA holds the upper faces (at the top bars' cover), topProfileB the lower ones (at
// the bottom bars' cover): one strip of four corners per profile segment, square to the span
// at the profile's points, under roofs too.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "plugins/korvath/common/polyline_offsets.h"

namespace korvath {

namespace {

// A slope line runs along the span when its direction is this close to the span's.
constexpr double kAlongCosine = 0.999;
// ... and its first point lies this close to the span's axis.
constexpr double kAxisReach = 5.0;
// Profile end segments shorter than this are folded into the next one.
constexpr double kShortEnd = 150.0;
// Levels closer than this count as one.
constexpr int kLevelMerge = 5;
// The beam's lines run on as one slope line while they stay this close to one direction.
constexpr double kStraightCosine = 0.9997;

// Where the line through a and b meets the vertical plane through s with the plan normal u;
// a itself when the line runs along the plane.
sys::Point3d MeetVerticalPlane(const sys::Point3d& a, const sys::Point3d& b, const sys::Point2d& s,
                               const sys::Point2d& u) {
    const sys::Point3d d = b.Subtract(a);
    const double across = u.x * d.x + u.y * d.y;
    if (std::abs(across) < 1e-12) return a;
    const double t = (u.x * (s.x - a.x) + u.y * (s.y - a.y)) / across;
    return a.Add(d.Multiply(t));
}

std::vector<sys::Point2d> PlanOf(const std::vector<sys::Point3d>& points) {
    std::vector<sys::Point2d> out;
    out.reserve(points.size());
    for (const sys::Point3d& p : points)
        out.push_back(PlanPoint(p));
    return out;
}

void AppendStrip(std::vector<PlaneFace>& list, const sys::Point3d& a, const sys::Point3d& b, const sys::Point3d& c,
                 const sys::Point3d& d) {
    list.emplace_back(std::vector<sys::Point3d>{a, b, c, d});
}

} // namespace

void BeamRebarCalculator::BuildTopProfile() {
    topLevels.clear();
    faceStripsOnProfile = false;
    if (span != nullptr) span->topProfile.clear();
    if (context == nullptr || span == nullptr || context->BeamUnflagged() || centreLine.size() < 2) return;
    std::vector<sys::Point3d>& profile = span->topProfile;

    // A folded beam keeps its level; only its plan bends.
    if (context->OptionBit0()) {
        for (const sys::Point2d& p : centreLine)
            profile.push_back(PointAtLevel(p, topLevel));
        return;
    }

    // The slope lines that run along this span, clipped to it.
    const sys::Point2d s = centreLine.front();
    const sys::Point2d end = centreLine.back();
    const sys::Point2d u = end.Subtract(s).Normalized();
    const sys::Point2d n(-u.y, u.x);
    const double length = GroupLength();
    for (const SlopeLine& slope : context->roofSegments) {
        const std::vector<sys::Point3d>& c = slope.lines[0];
        if (c.size() < 2) continue;
        if (PlanPoint(c.back()).Subtract(PlanPoint(c.front())).Normalized().Dot(u) < kAlongCosine) continue;
        if (std::abs(n.Dot(PlanPoint(c.front()).Subtract(s))) > kAxisReach) continue;
        const auto along = [&](std::size_t j) { return u.Dot(PlanPoint(c[j]).Subtract(s)); };
        for (std::size_t j = 0; j < c.size(); ++j) {
            const double t = along(j);
            if (t > -1 && t < length + 1) {
                profile.push_back(c[j]);
            } else if (t <= -1) {
                if (j + 1 < c.size() && along(j + 1) > 1) profile.push_back(MeetVerticalPlane(c[j], c[j + 1], s, u));
            } else if (j > 0) {
                if (along(j - 1) < length - 1) profile.push_back(MeetVerticalPlane(c[j - 1], c[j], end, u));
                break;
            }
        }
    }

    // Short end pieces fold into their neighbours, the ends staying on the span's end lines.
    while (profile.size() > 2 && PlanPoint(profile[1]).Subtract(PlanPoint(profile[0])).Length() < kShortEnd) {
        profile[0] = MeetVerticalPlane(profile[2], profile[1], s, u);
        profile.erase(profile.begin() + 1);
    }
    while (profile.size() > 2) {
        const std::size_t k = profile.size();
        if (PlanPoint(profile[k - 1]).Subtract(PlanPoint(profile[k - 2])).Length() >= kShortEnd) break;
        profile[k - 1] = MeetVerticalPlane(profile[k - 3], profile[k - 2], end, u);
        profile.erase(profile.begin() + static_cast<std::ptrdiff_t>(k - 2));
    }

    BuildFaceStrips();

    // The distinct levels of the profile.
    for (const sys::Point3d& p : profile) {
        const int level = static_cast<int>(p.z);
        bool known = false;
        for (int l : topLevels) known = known || std::abs(l - level) < kLevelMerge;
        if (!known) topLevels.push_back(level);
    }
}

void BeamRebarCalculator::BuildFaceStrips() {
    topProfileA.clear();
    topProfileB.clear();
    if (span == nullptr) return;
    faceStripsOnProfile = true;
    topFaceDepth = sideCover;
    const std::vector<sys::Point3d>& profile = span->topProfile;
    std::vector<sys::Point3d> upper;
    std::vector<sys::Point3d> lower;
    OffsetProfile3d(profile, sideCover, upper);
    OffsetProfile3d(profile, section.MinHeight() - sideCover, lower);
    const double half = std::trunc(section.width * 0.5);
    std::vector<sys::Point2d> upperRight, upperLeft, lowerRight, lowerLeft;
    OffsetPolyline(PlanOf(upper), half, upperRight);
    OffsetPolyline(PlanOf(upper), -half, upperLeft);
    OffsetPolyline(PlanOf(lower), half, lowerRight);
    OffsetPolyline(PlanOf(lower), -half, lowerLeft);
    const bool sidesMade = upperRight.size() == profile.size() && upperLeft.size() == profile.size() &&
                           lowerRight.size() == profile.size() && lowerLeft.size() == profile.size();
    if (sidesMade) {
        for (std::size_t k = 1; k < profile.size(); ++k) {
            AppendStrip(topProfileA, PointAtLevel(upperLeft[k - 1], upper[k - 1].z),
                        PointAtLevel(upperLeft[k], upper[k].z), PointAtLevel(upperRight[k], upper[k].z),
                        PointAtLevel(upperRight[k - 1], upper[k - 1].z));
            AppendStrip(topProfileB, PointAtLevel(lowerRight[k - 1], lower[k - 1].z),
                        PointAtLevel(lowerRight[k], lower[k].z), PointAtLevel(lowerLeft[k], lower[k].z),
                        PointAtLevel(lowerLeft[k - 1], lower[k - 1].z));
        }
    }
}

void BeamRebarCalculator::MakeFlatTopFaces(int level) {
    if (span == nullptr) return;
    span->SetLevelTopLine(level);
    topLevels.push_back(level);
    topFaceDepth = 0;
    faceStripsOnProfile = false;
    if (centreLine.size() < 2) return;
    const sys::Point2d u = centreLine[1].Subtract(centreLine[0]).Normalized();
    const sys::Point3d a = sys::Point3d(-u.y, u.x, 0.0).Multiply(section.width * 0.5);
    const sys::Point3d down(0.0, 0.0, -static_cast<double>(section.height));
    const std::vector<sys::Point3d>& profile = span->topProfile;
    for (std::size_t k = 1; k < profile.size(); ++k) {
        const sys::Point3d& q = profile[k - 1];
        const sys::Point3d& r = profile[k];
        AppendStrip(topProfileA, q.Add(a), r.Add(a), r.Subtract(a), q.Subtract(a));
        AppendStrip(topProfileB, q.Add(a).Add(down), r.Add(a).Add(down), r.Subtract(a).Add(down),
                    q.Subtract(a).Add(down));
    }
}

} // namespace korvath
