/*
 * Gives a beam span its heights from the roofs above it. DrapeOverRoofs marks the edge points as
 * having no height, lets each roof fill them in, and turns both edges into profiles of distance
 * and height along the centre line; the lower envelope of the two, thinned of needless points,
 * becomes the new centre line. SquareEnd also needs a two-point centre line, and draping can leave
 * more points than that, so ends are squared before draping.
 */
#include "plugins/korvath/roof/span_line_group.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace korvath {

namespace {

// Profile points closer than this on both axes are one.
constexpr double kSamePoint = 2.0;
// The cosine of about 1.4 degrees: a bend smaller than this counts as straight.
constexpr double kStraightCosine = 0.9997;

struct ProfilePoint {
    double along = 0;
    double height = 0;
};

using Profile = std::vector<ProfilePoint>;

// kNoHeight marks a point that no roof has reached; real heights lie below it.
bool HasHeight(const sys::Point3d& p) {
    return p.z < kNoHeight;
}

// Heights for the ends of a line that has some: a first point without one takes the
// second's, a last point the second-last's. True when the line has a height at all.
bool FillEnds(std::vector<sys::Point3d>& line) {
    if (std::none_of(line.begin(), line.end(), HasHeight)) return false;
    if (line.size() >= 2) {
        if (!HasHeight(line.front())) line.front().z = line[1].z;
        if (!HasHeight(line.back())) line.back().z = line[line.size() - 2].z;
    }
    return true;
}

// The line as (distance along d from o, height), points without a height left out.
Profile ToProfile(const std::vector<sys::Point3d>& line, const sys::Point2d& o, const sys::Point2d& d) {
    Profile profile;
    for (const sys::Point3d& p : line) {
        if (!HasHeight(p)) continue;
        profile.push_back({sys::Point2d(p.x, p.y).Subtract(o).Dot(d), p.z});
    }
    // The sort is stable, so points at the same distance keep their order along the line.
    std::stable_sort(profile.begin(), profile.end(),
                     [](const ProfilePoint& a, const ProfilePoint& b) { return a.along < b.along; });
    return profile;
}

// The profile's height at a distance; held level beyond its ends.
double HeightAt(const Profile& profile, double along) {
    // The profile must not be empty; LowerProfile returns early for that case.
    if (along <= profile.front().along) return profile.front().height;
    if (along >= profile.back().along) return profile.back().height;
    for (std::size_t k = 1; k < profile.size(); ++k) {
        const ProfilePoint& a = profile[k - 1];
        const ProfilePoint& b = profile[k];
        if (along > b.along) continue;
        const double span = b.along - a.along;
        if (span <= 0) return std::min(a.height, b.height);
        return a.height + (b.height - a.height) * (along - a.along) / span;
    }
    return profile.back().height;
}

// The lower envelope of two profiles, with a point wherever they cross.
Profile LowerProfile(const Profile& a, const Profile& b) {
    // An edge without heights does not take part, and the other edge alone sets the profile.
    if (a.empty()) return b;
    if (b.empty()) return a;
    std::vector<double> stations;
    for (const ProfilePoint& p : a)
        stations.push_back(p.along);
    for (const ProfilePoint& p : b)
        stations.push_back(p.along);
    std::sort(stations.begin(), stations.end());
    Profile out;
    for (std::size_t k = 0; k < stations.size(); ++k) {
        const double s = stations[k];
        if (k > 0) {
            const double r = stations[k - 1];
            const double d0 = HeightAt(a, r) - HeightAt(b, r);
            const double d1 = HeightAt(a, s) - HeightAt(b, s);
            // Only a true change of sign adds a point; where the profiles merely touch at a
            // station, the station's own point is enough. Opposite signs also keep the divisor
            // below from being 0. With a 100 below b at 0 and 300 above it at 4000, t = 4000 *
            // -100 / -400 = 1000.
            if ((d0 < 0 && d1 > 0) || (d0 > 0 && d1 < 0)) {
                const double t = r + (s - r) * d0 / (d0 - d1);
                out.push_back({t, std::min(HeightAt(a, t), HeightAt(b, t))});
            }
        }
        out.push_back({s, std::min(HeightAt(a, s), HeightAt(b, s))});
    }
    return out;
}

sys::Point2d Direction(double dx, double dy) {
    return sys::Point2d(dx, dy).Normalized();
}

// Near points are merged first, since the direction between two almost equal points would be
// meaningless in the straightness test. The first and last of the merged points stay whatever
// their direction.
Profile Simplified(const Profile& in) {
    Profile near;
    for (const ProfilePoint& p : in) {
        if (!near.empty() && std::abs(p.along - near.back().along) < kSamePoint &&
            std::abs(p.height - near.back().height) < kSamePoint)
            continue;
        near.push_back(p);
    }
    Profile out;
    for (std::size_t k = 0; k < near.size(); ++k) {
        if (k > 0 && k + 1 < near.size()) {
            // Taken from the last point kept, not from the previous one, so a row of slight bends
            // adds up until one is kept. A ridge rising and falling by a fifth has a cosine of
            // about 0.92 and stays.
            const sys::Point2d in2 =
                Direction(near[k].along - out.back().along, near[k].height - out.back().height);
            const sys::Point2d out2 =
                Direction(near[k + 1].along - near[k].along, near[k + 1].height - near[k].height);
            if (in2.Dot(out2) > kStraightCosine) continue;
        }
        out.push_back(near[k]);
    }
    return out;
}

} // namespace

void SpanLineGroup::DrapeOverRoofs(std::vector<PlaneFace>& roofs, int* flags) {
    if (centre.size() != 2 || edge1.empty() || edge2.empty()) return;
    // Old heights are wiped so that only points reached by a roof count as having one.
    for (sys::Point3d& p : edge1)
        p.z = kNoHeight;
    for (sys::Point3d& p : edge2)
        p.z = kNoHeight;
    for (PlaneFace& roof : roofs) {
        DrapeOverRoof(roof, edge1);
        DrapeOverRoof(roof, edge2);
    }
    int found = 0;
    if (FillEnds(edge1)) found |= 1;
    if (FillEnds(edge2)) found |= 2;
    // `flags` is not written when no roof is found, so the caller must set its starting value.
    if (flags != nullptr && found != 0) *flags = found;
    if (found == 0) return;
    // Origin and direction are taken before the centre line is cleared, as the new points are laid
    // out from them.
    const sys::Point2d o(centre.front().x, centre.front().y);
    const sys::Point2d d = sys::Point2d(centre.back().x, centre.back().y).Subtract(o).Normalized();
    const Profile lower = Simplified(LowerProfile(ToProfile(edge1, o, d), ToProfile(edge2, o, d)));
    if (lower.size() < 2) return;
    centre.clear();
    // The new line covers the reach of the edges: an edge starting 100 before the old start gives
    // a first point at -100.
    for (const ProfilePoint& p : lower) {
        const sys::Point2d at = o.Add(d.Multiply(p.along));
        centre.emplace_back(at.x, at.y, p.height);
    }
}

int SpanHalfWidth(int width) {
    // Dividing by 2.0 keeps the half: 251 gives 125.5, and adding 0.5 before the floor makes it
    // 126.
    return static_cast<int>(std::floor(width / 2.0 + 0.5));
}

void SpanLineGroup::SquareEnd(bool atStart) {
    if (centre.size() != 2 || edge1.empty() || edge2.empty()) return;
    const std::size_t b = atStart ? 0 : 1;
    const std::size_t a = atStart ? 1 : 0;
    if (edge1.size() <= std::max(a, b) || edge2.size() <= std::max(a, b)) return;
    const sys::Point3d r = centre[a];
    const sys::Point3d d = centre[b].Subtract(r);
    const double length = d.Length();
    if (length <= 0.0) return;
    const sys::Point3d u = d.Multiply(1.0 / length);
    // Both reaches are measured from the opposite end of the centre line. With that end at 0 and
    // edges ending at 5900 and 6050, k is 6050 and both edges are taken there.
    const double k = std::max(edge1[b].Subtract(r).Dot(u), edge2[b].Subtract(r).Dot(u));
    if (k <= 0.0) return;
    // Each end is set from its own edge's other end, so the result is square only where those
    // other ends lie level with each other.
    edge1[b] = edge1[a].Add(u.Multiply(k));
    edge2[b] = edge2[a].Add(u.Multiply(k));
}

} // namespace korvath
