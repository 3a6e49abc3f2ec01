/*
 * Builds and reads the legs at the ends of raft bars, each packed into a direction and two 16-bit
 * numbers. The vector and tapered appenders cap their lengths so that a measured leg cannot be
 * taken for an end code (0xFFFF) or, in its second number, for a direction leg (0x8000), the two
 * values that IsEndCode and LengthFor test for.
 */
#include "plugins/korvath/basemodel/raft_leg.h"

#include <cmath>
#include <cstdlib>

#include "plugins/korvath/common/bar_length_rounding.h"

namespace korvath {

int RaftLeg::LengthFor(int n, int i) const {
    if (second == 0 || second == kDirectionLeg || n <= 1) return length;
    // The step is a whole number, so 1000 to 1100 over 4 bars steps by 33 and the last bar gets
    // 1099.
    return length + i * ((static_cast<int>(second) - static_cast<int>(length)) / (n - 1));
}

bool RaftLeg::LengthValue(std::uint64_t* value) const {
    int a = length;
    RoundBarLength(&a);
    *value = static_cast<std::uint32_t>(a);
    if (second == 0) return false;
    int b = second;
    RoundBarLength(&b);
    *value = static_cast<std::uint32_t>(b) | (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32);
    return true;
}

void AppendVector(RaftLegList& legs, const sys::Point3d& vector) {
    const double l = std::trunc(vector.Length());
    legs.push_back({vector.Normalized(), static_cast<std::uint16_t>(std::min(l, 65534.0)), 0});
}

void AppendTapered(RaftLegList& legs, const sys::Point3d& first, const sys::Point3d& last) {
    const int a = static_cast<int>(std::min(std::trunc(first.Length()), 65534.0));
    const int b = static_cast<int>(std::min(std::trunc(last.Length()), 32767.0));
    // 1000 and 1004 are stored as one length, 1000 and 1005 as a range.
    legs.push_back({first.Normalized(), static_cast<std::uint16_t>(a),
                    static_cast<std::uint16_t>(std::abs(a - b) < 5 ? 0 : b)});
}

void AppendDirection(RaftLegList& legs, const sys::Point3d& direction, int barIndex) {
    legs.push_back({direction, static_cast<std::uint16_t>(barIndex), RaftLeg::kDirectionLeg});
}

void SetEndCode(RaftLegList& legs, int code) {
    if (code < 7 || code > 10) return;
    // Code 7 is stored as 4 and 10 as 7; a leg already in front is replaced, those behind it stay.
    const RaftLeg leg{sys::Point3d(), RaftLeg::kEndCodeLength, static_cast<std::uint16_t>(code - 3)};
    if (legs.empty())
        legs.push_back(leg);
    else
        legs.front() = leg;
}

bool IsEndCode(const RaftLegList& legs) {
    return legs.size() == 1 && legs[0].length == RaftLeg::kEndCodeLength && legs[0].second >= 4 &&
           legs[0].second <= 7;
}

int RoundLengthDigit(int length) {
    const int digit = std::abs(length % 10);
    if (digit == 9) return length + 1;
    if (digit == 1) return length - 1;
    return length;
}

} // namespace korvath
