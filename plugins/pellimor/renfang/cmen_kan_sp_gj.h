// CMenKan_SpGJ: a group of straight bars of a civil-air-defence door member (the diagonal bars
// and the horizontal bars along it) that share bar type, name and end legs. Two points per bar
// (start, end) in floor coordinates, mm. The owner id names the door member.
//
// Record (version 3): u8 3 | u64 ownerId | name (counted UTF-8) | u8 grade, u8 diameter |
// i32 end leg | i32 start leg | u16 n + n points (three doubles). Versions 1 and 2 store the
// legs unsigned, which reads to the same bits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/pellimor/common/named_bar.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point3d.h"

namespace pellimor {

class CMenKan_SpGJ final : public NamedBar {
public:
    static constexpr int kRecordVersion = 3;
    static const sys::ClassDescriptor ClassDesc;

    CMenKan_SpGJ() = default;
    explicit CMenKan_SpGJ(std::uint64_t owner) : NamedBar(owner) {}

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    // Every point exactly equal.
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // "err" above version 3; a record that does not read leaves the bars as they were.
    void Read(sys::ReadStream* stream) override;

    // Cyan (red in colour mode 2) tubes along each bar with its legs (door_bar_drawing).
    void WorldDraw(sys::WorldDraw* draw, int colourMode) override;

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    // Sets the multiplier to 1; half the points, rounded down.
    int GetCount(std::uint16_t* multiplier, int) const override;
    void CategoryText(std::wstring*) const override {}
    // A polyline of the start leg (when there is one), the straight length and the end leg;
    // a leg's end code 1 or 2 by its sign, 3 on a bar that rises more than 10 mm.
    void DescribeShape(Perform* visitor, int width, int height) const override;
    // Column 1: the edited leg (50 to 9000, or 0), else every bar's straight length from its
    // start; "3000+200" adds an end leg to a bar 3000 long, "-150+3000" a start leg. Column 4
    // the bar, column 5 the name. False when nothing changed.
    bool ApplyListEdit(int code, const wchar_t* text) override;
    // The first bar's length, truncated and rounded by the project's length rounding.
    std::int32_t StraightLength() const;

    // The first bars' lengths within 10 mm of each other, and bar type, legs and name equal.
    bool IsSameBar(const CMenKan_SpGJ& other) const;
    // Takes other's bars into this group.
    void AppendBars(const CMenKan_SpGJ& other);

    sys::GradeDiameter gradeDiameter;
    std::int32_t endLeg = 0;   // the sign chooses the side
    std::int32_t startLeg = 0;
    std::vector<sys::Point3d> points;

private:
    void ReadRecord(sys::ReadStream& stream);
};

} // namespace pellimor
