// CZM_SpJin: one group of a drop panel's U-bars: straight bars along rows with an upright leg
// and a horizontal return at each end, each repeated across its row's spread at the spacing.
// The owner id names the column that carries the cap.
//
// Record (version 3): u8 3 | u64 ownerId | name (counted UTF-8) | var-int start leg, start
// return, end leg, end return (the two end fields from version 3) | var-int elevation | u8
// diameter byte, u16 grade and spacing | rows (CZM_BarRow).
//
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/pellimor/caps/cap_bar.h"
#include "plugins/pellimor/caps/czm_bar_row.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

class ZhuMao_Quick;
class ZhuMao_Shape;

class CZM_SpJin final : public CapBar {
public:
    static constexpr int kRecordVersion = 3;
    static const sys::ClassDescriptor ClassDesc;

    CZM_SpJin() = default;
    explicit CZM_SpJin(std::uint64_t owner) : CapBar(owner) {}

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // "err" above version 3; a record that does not read leaves the bar as it was.
    void Read(sys::ReadStream* stream) override;
    void Assign(const CZM_SpJin& other) { other.Clone(this); }

    // In red in colour mode 2, else in the class's own colour (not the entity's).
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void DescribeShape(Perform* visitor, int width, int height) const override;

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    // Sets the multiplier to 1; the bars of all rows.
    int GetCount(std::uint16_t* multiplier, int) const override;
    bool ApplyListEdit(int code, const wchar_t* text) override;

    // Alike specs (every byte), names and legs and returns, and first rows whose squared
    // lengths differ by less than 100 mm² (the elevations are not compared).
    bool CanMergeWith(const CZM_SpJin& other) const;
    // The other's bars join the row they lie alongside, else its rows are appended.
    void MergeFrom(const CZM_SpJin& other) { MergeRowsFrom(rows, barSpec.Spacing(), other.rows); }
    int BarOffsets(std::vector<std::vector<double>>& lists) const;
    // The cap editor's cut by the line P-Q, keeping the side of S: a group that the line
    // meets falls apart into single bars, one editor shape each, the cut ones ending the
    // editor's side cover short of the line; this bar keeps the first. A group the line
    // misses is left whole. The change to this bar goes on the sketch's open undo record.
    void CutAtLine(const sys::Point2d& p, const sys::Point2d& q, const sys::Point2d& s, ZhuMao_Quick* sketch,
                   ZhuMao_Shape* shape);
    // The six points of the bar on the row: start return, start leg, the run, end leg, end
    // return (a zero leg or return repeats a point).
    void BarPath3d(const sys::Point2d& a, const sys::Point2d& b, std::vector<sys::Point3d>& out) const;
    // The bar in plan: the legs as jogs of 100 mm to the row's left, the start return, the
    // start leg, the run, the end leg and the end return; a zero leg or return only with all.
    void PlanPath(const sys::Point2d& a, const sys::Point2d& b, std::vector<sys::PolyVertex>& out, bool all) const;
    sys::Point2d RowNormal(std::size_t row) const { return rows.at(row).Normal(); }

    std::int32_t elevation = 0;
    std::int32_t startLeg = 0;
    std::int32_t startReturn = 0;
    std::int32_t endLeg = 0;
    std::int32_t endReturn = 0;
    sys::RebarSpacingSpec barSpec;
    std::vector<CZM_BarRow> rows;

private:
    void ReadRecord(sys::ReadStream& stream);
};

} // namespace pellimor
