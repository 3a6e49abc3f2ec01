// A tie-bar or chair group of a raft (ZrdRaft::LGRebar): rows of equal bars laid out by the
// raft's calculation, owned by value by the raft and stored inside the raft's record. The
// group kind is the low two bits of flags plus one: 1 "拉钩", 2 "S钩", 3 "马凳"; bit 2 is the
// staggered pattern "梅" of tie bars.
//
// STUB: the group's face to the host's rebar list (sys::ZrRebarBase: specification, count,
// description, shape sketch) and its plan drawing come with the tie-bar layout work; until
// then the group is data and record only.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace nostrel {

struct LGRebar {
    static constexpr std::uint8_t kStaggered = 0x04;

    struct Row {
        std::int32_t runLength = 0; // first to last bar along the direction; 0 for one bar
        std::uint16_t count = 0;
        sys::Point2d first;
        std::vector<std::int32_t> offsets; // copies of the row across the direction
        bool operator==(const Row& o) const {
            return runLength == o.runLength && count == o.count && first.x == o.first.x && first.y == o.first.y &&
                   offsets == o.offsets;
        }
    };

    sys::GradeDiameter spec;
    sys::Point2d direction;
    std::uint8_t flags = 0;
    std::uint16_t barLength = 0;
    std::uint16_t spacingAlong = 0;
    std::uint16_t spacingAcross = 0;
    std::uint16_t topWidth = 0;
    std::uint16_t footLength = 0;
    std::vector<Row> rows;
    std::uint64_t ownerId = 0;

    int Kind() const { return (flags & 0x03) + 1; }
    bool IsChair() const { return Kind() == 3; }

    // Chairs store their top width and foot length in place of the spacing across, which for
    // them equals the spacing along; Write makes it so first.
    void Write(sys::WriteStream& s);
    // recordVersion: the version of the raft's record the group is part of. Throws the
    // stream's "err" when the record ends early.
    void Read(sys::ReadStream& s, int recordVersion);

    bool operator==(const LGRebar& o) const;
};

} // namespace nostrel
