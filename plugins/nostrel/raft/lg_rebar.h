// A tie-bar or chair group of a raft (ZrdRaft::LGRebar): rows of equal bars laid out by the
// raft's calculation, owned by value by the raft and stored inside the raft's record. The
// group kind is the low two bits of flags plus one: 1 "拉钩", 2 "S钩", 3 "马凳"; bit 2 is the
// staggered pattern "梅" of tie bars. The host's rebar list reads the group through its
// sys::ZrRebarBase face.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/nostrel/raft/bar_run.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"

namespace sys {
class ReadStream;
class WorldDraw;
class WriteStream;
} // namespace sys

namespace nostrel {

struct LGRebar final : public sys::ZrRebarBase {
    static constexpr std::uint8_t kStaggered = 0x04;
    static constexpr std::uint8_t kSHookKind = 0x01; // kind 2
    static constexpr std::uint8_t kChairKind = 0x02; // kind 3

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

    LGRebar() = default;
    LGRebar(const LGRebar&) = default;
    LGRebar& operator=(const LGRebar&) = default;
    LGRebar(LGRebar&&) = default;
    LGRebar& operator=(LGRebar&&) = default;
    ~LGRebar() = default;
    // The rows from runs of one bar length (the first run's): a run as long and as full as an
    // earlier row, starting within 5 mm of it along the direction, becomes an offset copy of
    // that row; any other run, and every run of one bar, a row of its own.
    LGRebar(std::uint64_t owner, const std::vector<BarRun>& runs, const sys::GradeDiameter& spec,
            std::uint8_t kindFlags, std::uint16_t spacingAlong, std::uint16_t spacingAcross,
            const sys::Point2d& direction);

    // The group's kind, 1-3 (the rebar list's kind is Kind()).
    int GroupKind() const { return (flags & 0x03) + 1; }
    bool IsChair() const { return GroupKind() == 3; }
    bool IsStaggered() const { return (flags & kStaggered) != 0; }
    void SetChairSize(std::uint16_t width, std::uint16_t foot) {
        topWidth = width;
        footLength = foot;
    }
    // Calls visit for every bar position of every row, copies included.
    template <class Visit> void ForEachBar(Visit visit) const;
    // The positions of a row's bars before its offsets are applied.
    std::vector<sys::Point2d> RowPositions(const Row& row) const;

    // sys::ZrRebarBase
    std::uint64_t OwnerId() const override { return ownerId; }
    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    int GetCount(std::uint16_t* multiplier, int) const override;
    // Chairs "@1000"; tie bars "600*600梅" or "400*500矩".
    void AppendDescription(std::wstring* text) const override;
    void CategoryText(std::wstring* text) const override { text->append(L"&23B其他"); }
    int Kind() const override { return IsChair() ? 3 : 2; }
    void DescribeShape(Perform* visitor, int width, int height) const override;
    // Edits made in the rebar list are not taken over.
    bool ApplyListEdit(int, const wchar_t*) override { return false; }

    // Chairs as crosses, tie bars as carets with the apex at the bar, while the display toggle
    // of the kind is on.
    void Draw(sys::WorldDraw* draw) const;

    // Chairs store their top width and foot length in place of the spacing across, which for
    // them equals the spacing along; Write makes it so first.
    void Write(sys::WriteStream& s);
    // recordVersion: the version of the raft's record the group is part of. Throws the
    // stream's "err" when the record ends early.
    void Read(sys::ReadStream& s, int recordVersion);

    bool operator==(const LGRebar& o) const;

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
};

template <class Visit> void LGRebar::ForEachBar(Visit visit) const {
    const sys::Point2d across = direction.Perpendicular();
    for (const Row& row : rows) {
        const std::vector<sys::Point2d> positions = RowPositions(row);
        for (const sys::Point2d& p : positions) visit(p);
        for (std::int32_t offset : row.offsets)
            for (const sys::Point2d& p : positions) visit(p + across * offset);
    }
}

} // namespace nostrel
