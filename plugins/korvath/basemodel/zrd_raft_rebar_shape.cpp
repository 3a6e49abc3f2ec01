// The end kinds of a raft bar set's legs and the extra length the legs add to a stock length.
#include <cmath>

#include "plugins/korvath/basemodel/zrd_raft_rebar.h"
#include "plugins/korvath/common/floor_queries.h"

namespace korvath {

int ZrdRaftRebar::EndShapeCode(const RaftLegList& legs, const sys::Point3d& barDirection, int endFlag) {
    if (IsEndCode(legs)) return legs[0].second;
    const sys::Point3d bar = barDirection.Normalized();
    if (legs.size() == 1) {
        const sys::Point3d& leg = legs[0].direction;
        const int oblique = std::fabs(bar.Dot(leg)) > 0.1 ? 2 : 0;
        if (std::fabs(leg.z) >= 1e-6) return (oblique | (leg.z > 0 ? 1 : 0)) + 1;
        const sys::Point3d l = endFlag == 1 ? leg * -1.0 : leg;
        const bool left = bar.x * l.y - bar.y * l.x > 0;
        return (oblique | (left ? 1 : 0)) + 1;
    }
    if (legs.size() == 2) {
        const sys::Point3d& l0 = legs[0].direction;
        const sys::Point3d& l1 = legs[1].direction;
        if (std::fabs(bar.Dot(l0)) <= 1e-6) return l0.z <= 0 ? 7 : 8;
        const double along = bar.Dot(l1);
        if (along > 1e-6) return l0.z <= 0 ? 5 : 6;
        if (std::fabs(along) < 1e-6) return l0.z <= 0 ? 13 : 14;
    }
    return 0;
}

void ZrdRaftRebar::LegsLength(const RaftLegList& legs, const sys::Point3d& barDirection, int endFlag, int diameter,
                              int* length) {
    double k = 0.0;
    switch (EndShapeCode(legs, barDirection, endFlag)) {
    case 1:
    case 2:
        k = ProjectBendAllowance(90);
        break;
    case 3:
    case 4:
        k = ProjectBendAllowance(45);
        break;
    case 5:
    case 6:
        k = ProjectBendAllowance(45) + ProjectBendAllowance(135);
        break;
    case 7:
    case 8:
        k = 2.0 * ProjectBendAllowance(90);
        break;
    case 13:
    case 14:
        k = 2.0 * ProjectBendAllowance(45);
        break;
    default:
        break;
    }
    // An end code's length word (0xFFFF) and a direction leg's bar index are no lengths: summed,
    // an end code alone would add 65535 mm to the bar's cut length.
    int sum = 0;
    for (const RaftLeg& leg : legs)
        if (leg.length != RaftLeg::kEndCodeLength && leg.second != RaftLeg::kDirectionLeg) sum += leg.length;
    *length = sum + static_cast<int>(k * diameter);
}

} // namespace korvath
