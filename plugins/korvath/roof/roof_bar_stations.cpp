/*
 * Places bars as points on a straight line or a polyline in space, so distances run along the
 * slope and not in plan. Neither function keeps state, and both give an empty list when the
 * spacing is not positive or no bar fits.
 */
#include "plugins/korvath/roof/roof_bar_stations.h"

#include <cmath>

namespace korvath {

namespace {

// A remainder above this share of the spacing gets a station of its own.
constexpr double kOwnStationShare = 0.55;
// A last gap below this many spacings is not split.
constexpr double kLastGapSpacings = 1.35;
// The single station of a short support line lies this far before its end.
constexpr double kShortLineInset = 50.0;

sys::Point3d At(const sys::Point3d& a, const sys::Point3d& u, double distance) {
    return a.Add(u.Multiply(distance));
}

} // namespace

std::vector<sys::Point3d> TopBarStations(const sys::Point3d& start, const sys::Point3d& end, int spacing,
                                         int startDistance) {
    std::vector<sys::Point3d> stations;
    if (spacing <= 0) return stations;
    const double length = end.Subtract(start).Length();
    const long long avail = static_cast<long long>(std::trunc(length)) - 2LL * startDistance;
    if (spacing > avail) return stations;
    const sys::Point3d t = end.Subtract(start).Normalized();
    const sys::Point3d first = At(start, t, startDistance);
    const long long q = avail / spacing;
    const long long rem = avail % spacing;
    // The last station is pinned to the end of the room and takes up the remainder. With spacing
    // 200, room 3900 leaves 100, not above 110: 20 stations, last gap 300. Room 3920 leaves 120:
    // 21 stations, last gap 120.
    const long long n = q + (rem > kOwnStationShare * spacing ? 2 : 1);
    for (long long i = 0; i < n; ++i) {
        const double along = i + 1 == n ? static_cast<double>(avail) : static_cast<double>(i * spacing);
        stations.push_back(At(first, t, along));
    }
    return stations;
}

std::vector<sys::Point3d> CoverBarStations(const std::vector<sys::Point3d>& path, int spacing,
                                           int startDistance) {
    std::vector<sys::Point3d> stations;
    if (spacing <= 0 || path.size() < 2) return stations;
    const double s = spacing;
    const double st = startDistance;
    // Length already used up towards the next station, handed on over the vertices so that the
    // spacing does not restart at a bend.
    double carry = st;
    for (std::size_t k = 1; k < path.size(); ++k) {
        sys::Point3d a = path[k - 1];
        const sys::Point3d& b = path[k];
        const sys::Point3d u = b.Subtract(a).Normalized();
        double len = b.Subtract(a).Dot(u);
        const bool last = k + 1 == path.size();
        if (len + carry < s) {
            carry += len;
            continue;
        }
        if (last && len + carry < kLastGapSpacings * s) {
            stations.push_back(At(b, u, -kShortLineInset));
            return stations;
        }
        if (carry != 0.0) {
            const double to = k == 1 ? carry : s - carry;
            a = At(a, u, to);
            stations.push_back(a);
            len -= to;
            carry = 0.0;
        }
        while (len > s) {
            // With spacing 200, start distance 50 and a straight line of 1100, stations fall at
            // 50, 250, 450, 650 and 850. The 250 left is under 270, so the last one goes to 1050.
            if (last && len < kLastGapSpacings * s) {
                stations.push_back(At(b, u, -st));
                return stations;
            }
            a = At(a, u, s);
            stations.push_back(a);
            len -= s;
        }
        // At most one spacing is left here, so s - carry cannot turn negative on the next stretch.
        carry = len;
    }
    return stations;
}

} // namespace korvath
