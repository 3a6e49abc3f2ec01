// CZM_LongGuJin: one group of a cage cap's upright closed stirrups: each row is a stirrup's
// lower side, the stirrup standing the height above it and repeated across the row's spread
// at the spacing. The owner id names the column that carries the cap.
//
// Record (version 2): u8 2 | u64 ownerId | name (counted UTF-8) | var-int height, elevation |
// u8 diameter byte, u16 grade and spacing | rows (CZM_BarRow).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/pellimor/caps/cap_bar.h"
#include "plugins/pellimor/caps/czm_bar_row.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

class CZM_LongGuJin final : public CapBar {
public:
    static constexpr int kRecordVersion = 2;
    static const sys::ClassDescriptor ClassDesc;

    CZM_LongGuJin() = default;
    explicit CZM_LongGuJin(std::uint64_t owner) : CapBar(owner) {}

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // "err" above version 2; a record that does not read leaves the bar as it was.
    void Read(sys::ReadStream* stream) override;
    void Assign(const CZM_LongGuJin& other) { other.Clone(this); }

    // In red in colour mode 2, else in the class's own colour (not the entity's).
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void DescribeShape(Perform* visitor, int width, int height) const override;

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    int GetCount(std::uint16_t* multiplier, int) const override;
    bool ApplyListEdit(int code, const wchar_t* text) override;

    // Alike specs (every byte), names and heights, and first rows whose squared
    // lengths differ by less than 100 mm² (the elevations are not compared).
    bool CanMergeWith(const CZM_LongGuJin& other) const;
    // The other's bars join the row they lie alongside, else its rows are appended.
    void MergeFrom(const CZM_LongGuJin& other) { MergeRowsFrom(rows, barSpec.Spacing(), other.rows); }
    int BarOffsets(std::vector<std::vector<double>>& lists) const;
    // a, b, b + n·height, a + n·height, a (n the unit left normal of a to b).
    void StirrupOutline(const sys::Point2d& a, const sys::Point2d& b, std::vector<sys::PolyVertex>& out) const;
    sys::Point2d RowNormal(std::size_t row) const { return rows.at(row).Normal(); }

    std::int32_t elevation = 0;
    std::int32_t height = 0;
    sys::RebarSpacingSpec barSpec;
    std::vector<CZM_BarRow> rows;

private:
    void ReadRecord(sys::ReadStream& stream);
};

} // namespace pellimor
