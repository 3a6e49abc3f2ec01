// RaftLeg: one leg of every bar of a raft bar set, from the bar outward: a direction and a
// length, which may run linearly from the first bar of the set to the last. A leg of length
// 0xFFFF carries an end code instead (a bar ending at a sleeve splice or a partition cut).
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

struct RaftLeg {
    static constexpr std::uint16_t kEndCodeLength = 0xFFFF;
    static constexpr std::uint16_t kDirectionLeg = 0x8000;

    sys::Point3d direction;
    std::uint16_t length = 0;
    // 0: every bar has the length; else the last bar's length, or kDirectionLeg.
    std::uint16_t second = 0;

    bool operator==(const RaftLeg&) const = default;
    // The length of bar i of n.
    int LengthFor(int n, int i) const;
    // The rounded length; with a second value the range (A the second, B the length). True
    // for a range.
    bool LengthValue(std::uint64_t* value) const;
};

using RaftLegList = std::vector<RaftLeg>;

void AppendVector(RaftLegList& legs, const sys::Point3d& vector);
// Equal lengths (within 5) store no second value.
void AppendTapered(RaftLegList& legs, const sys::Point3d& first, const sys::Point3d& last);
void AppendDirection(RaftLegList& legs, const sys::Point3d& direction, int barIndex);
// Codes 7, 8, 9 and 10 make the list's first leg the end code 4, 5, 6 or 7.
void SetEndCode(RaftLegList& legs, int code);
// Exactly one leg, of the end-code length, with a code 4 to 7.
bool IsEndCode(const RaftLegList& legs);

// A length ending in 9 goes up by one, one ending in 1 down by one.
int RoundLengthDigit(int length);

} // namespace korvath
