// CZM_XieJin: the radial bars of a sloped cap: straight bars in space, each from its upper
// end down to its lower end, with hook length expressions for both ends ("Lae", in any case,
// for none). The owner id names the column that carries the cap.
//
// Record (version 2): u8 2 | u64 ownerId | name, bottom hook, top hook (counted UTF-8) | u8
// grade, u8 diameter | u16 n bars, each u16 k + k points in space.
//
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/pellimor/caps/cap_bar.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

class ZhuMao_Quick;
class ZhuMao_Shape;

class CZM_XieJin final : public CapBar {
public:
    static constexpr int kRecordVersion = 2;
    static const sys::ClassDescriptor ClassDesc;

    CZM_XieJin() = default;
    explicit CZM_XieJin(std::uint64_t owner) : CapBar(owner) {}

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    // Bars alike within 10 mm² per point.
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // "err" above version 2; a record that does not read leaves the bars as they were.
    void Read(sys::ReadStream* stream) override;
    void Assign(const CZM_XieJin& other) { other.Clone(this); }

    // In red in colour mode 2, else in the class's own colour (not the entity's).
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void DescribeShape(Perform* visitor, int width, int height) const override;

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    // Sets the multiplier to 1; the number of bars.
    int GetCount(std::uint16_t* multiplier, int) const override;
    bool ApplyListEdit(int code, const wchar_t* text) override;
    // Alike entities, grades and diameters, hook texts and names, and first bars of one point
    // count whose segments' squared lengths differ by at most 100 mm² (either without bars:
    // alike). The owners are not compared.
    bool CanMergeWith(const CZM_XieJin* other) const;
    // The other's bars appended in order.
    void MergeFrom(const CZM_XieJin& other) { bars.insert(bars.end(), other.bars.begin(), other.bars.end()); }
    // The plan positions of the first bar's first and last points (the editor's grips).
    void PlanEnds(std::vector<sys::PolyVertex>& out) const;

    // The hook lengths by the hook texts with d the bar's diameter ("Lae" in any case: no
    // hook; a text that does not evaluate: 0, a hook that still counts) and the first and
    // last index of the four-point bar path they leave.
    void HookLengths(int* top, int* bottom, int* first, int* last) const;
    // The cap editor's cut by the line P-Q, keeping the side of S: the first bar ends the
    // editor's side cover short of the line, at the slope's level there, and loses its hook at
    // the cut end.
    // The change goes on the sketch's open undo record.
    void CutAtLine(const sys::Point2d& p, const sys::Point2d& q, const sys::Point2d& s, ZhuMao_Quick* sketch,
                   ZhuMao_Shape* shape);
    // The bar's path with its hooks: the top hook back horizontally away from the lower end,
    // the bottom hook straight down.
    void BarPath(std::size_t bar, std::vector<sys::Point3d>& out) const;

    sys::GradeDiameter gradeDiameter;
    std::wstring bottomHook;
    std::wstring topHook;
    std::vector<std::vector<sys::Point3d>> bars;

private:
    void ReadRecord(sys::ReadStream& stream);
};

} // namespace pellimor
