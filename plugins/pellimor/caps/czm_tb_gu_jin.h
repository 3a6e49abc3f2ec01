// CZM_TBGuJin: the horizontal stirrups of a drop panel or cage: plan outlines (closed when the
// last vertex repeats the first), every one repeated on every layer. The owner id names the
// column that carries the cap.
//
// Record (version 2): u8 2 | u64 ownerId | name (counted UTF-8) | i8 start hook, i8 end hook |
// u8 grade, u8 diameter | u16 n + n var-int layer levels | u16 m outlines (cap outline
// records).
//
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/pellimor/caps/cap_bar.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

class ZhuMao_Quick;
class ZhuMao_Shape;

class CZM_TBGuJin final : public CapBar {
public:
    static constexpr int kRecordVersion = 2;
    static const sys::ClassDescriptor ClassDesc;

    CZM_TBGuJin() = default;
    // The generation's stirrups start without hooks.
    explicit CZM_TBGuJin(std::uint64_t owner) : CapBar(owner), startHook(0), endHook(0) {}

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    // Outlines alike within 10 mm² per vertex and 0.001 per bulge.
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // "err" above version 2; a record that does not read leaves the stirrups as they were.
    void Read(sys::ReadStream* stream) override;
    void Assign(const CZM_TBGuJin& other) { other.Clone(this); }

    // In red in colour mode 2, else in the class's own colour (not the entity's).
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void DescribeShape(Perform* visitor, int width, int height) const override;

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    // Sets the multiplier to 1; layers times outlines.
    int GetCount(std::uint16_t* multiplier, int) const override;
    bool ApplyListEdit(int code, const wchar_t* text) override;

    // Alike entities, grades and diameters, hooks, layers and names, and first outlines of one
    // vertex count that, as triangles or three-sided paths, have the same shape; any other
    // count needs no more. The owners are not compared.
    bool CanMergeWith(const CZM_TBGuJin* other) const;
    // The other's outlines appended in order.
    void MergeFrom(const CZM_TBGuJin& other) { outlines.insert(outlines.end(), other.outlines.begin(), other.outlines.end()); }

    // The stirrups seen from the side: per layer one line 10 inside the outlines' x range.
    void ElevationLines(std::vector<std::vector<sys::PolyVertex>>& out) const;
    // The cap editor's cut by the line P-Q, keeping the side of S: the first outline ends
    // the editor's side cover short of the first edge the line meets (a closed hoop opens).
    // The change goes on the sketch's open undo record.
    void CutAtLine(const sys::Point2d& p, const sys::Point2d& q, const sys::Point2d& s, ZhuMao_Quick* sketch,
                   ZhuMao_Shape* shape);

    sys::GradeDiameter gradeDiameter;
    std::int8_t startHook = 3;
    std::int8_t endHook = 3;
    std::vector<std::int32_t> layers;
    std::vector<std::vector<sys::PolyVertex>> outlines;

private:
    void ReadRecord(sys::ReadStream& stream);
};

} // namespace pellimor
