#include "plugins/korvath/basemodel/raft_station_march.h"

namespace korvath {

namespace {

constexpr double kFirstStation = 50.0;

} // namespace

std::vector<double> RaftBarStations(double length, int spacing) {
    std::vector<double> stations;
    // A spacing of 0 or less (side bars on a slab thinner than its covers, a spacing not
    // given) would never advance: such an edge gets no bars rather than an endless march.
    if (spacing <= 0 || length <= 0) return stations;
    const double s = spacing;
    double p = kFirstStation;
    double remaining = length;
    for (;;) {
        stations.push_back(p);
        if (remaining > 0.45 * s && remaining < s) {
            p += remaining;
            remaining = 0;
        } else if (remaining > s) {
            p += s;
            remaining -= s;
        } else {
            break;
        }
    }
    return stations;
}

} // namespace korvath
