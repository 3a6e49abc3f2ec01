// ZMaDeng: the chair group of one slab (马凳 chairs, or S钩 and 拉钩 hooks that hold its top
// bars at height): a regular grid of chair positions laid over the slab outline in a frame of
// its own, its count, a label, and one rebar-list row for the whole group.
//
// Record (version byte 2): type and number texts, the bar as text ("C8"), the two spacings
// and the pattern, the outline, the label point and offset, thickness and height deduction,
// the exclusion outline, the frame (origin, directions, start distances, extents), the count
// with the grid size, the id of an older model's chair-bar entity, the layer (2). A record of
// a later version throws "err", so that the model reader reports it instead of keeping an
// empty group that the next save would write over the stored one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace sys {
class PartitionObj;
}

namespace gravik {

class Gravik;

class ZMaDeng final : public sys::ZrRebarOwner, public sys::ZrRebarBase {
public:
    static constexpr std::uint8_t kVersion = 2;
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    ZMaDeng() = default;
    // The frame of a new group over the slab, from the chair notation ("C8@600*600矩") and the
    // start-distance formula in S; the creator then lays the chairs out.
    ZMaDeng(std::wstring type, const wchar_t* notation, const Gravik& slab, std::wstring startDistance,
            std::int32_t heightDeduction);

    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    const wchar_t* DisplayName() const override { return L"板:马凳"; }
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void DrawInPenColor(sys::WorldDraw* draw, void* options) override;
    void GetGrips(sys::GripArray* grips) override;
    void MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool snapped, bool commit) override;
    void GetProperties(sys::EntityPropertyList* list) override;
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    void TransformBy(const sys::Matrix44& matrix) override;

    void ComputeRebar(sys::Transaction*, const std::vector<sys::PartitionEdge>*, sys::PartitionObj*, int) override {}
    int CollectRebar(sys::HandledTableOnlyAdd* list, int option, const sys::PartitionObj* partition) override;
    // The group itself, with partitions only when its label (label point + offset) lies in
    // the partition the list shows.
    int CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partitions);
    void ClearRebar(std::vector<std::uint64_t>* handles) override;
    void GetLabel(std::wstring* out) const override;
    bool SetLocked(bool) override { return false; }
    bool IsLocked() const override { return false; }
    int SupportedEdits() const override { return 0; }

    std::uint64_t OwnerId() const override { return Handle(); }
    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    int GetCount(std::uint16_t* multiplier, int) const override;
    void AppendDescription(std::wstring* text) const override;
    void CategoryText(std::wstring* text) const override;
    int Kind() const override { return 3; }
    void DescribeShape(Perform* visitor, int width, int height) const override;
    bool ApplyListEdit(int, const wchar_t*) override { return false; }

    // Counts the grid positions strictly inside the outline and outside the exclusion.
    void LayOut();
    // The label: type, height, "高 ", count, "个" ("马凳80高 35个").
    std::wstring LabelText() const;

    std::wstring type, number;
    sys::GradeDiameter bar;
    std::int32_t spacingX = 0, spacingY = 0;
    std::uint8_t pattern = 0; // non-zero 矩, 0 梅
    std::vector<sys::Point2d> outline;
    std::vector<sys::Point2d> workingPolygon; // not stored, not copied
    sys::Point2d labelPoint, labelOffset;
    std::int32_t thickness = 0, heightDeduction = 0;
    std::vector<sys::Point2d> exclusion;
    sys::Point2d origin, directionX, directionY;
    std::int32_t startX = 0, startY = 0;
    std::int32_t extentX = 0, extentY = 0;
    std::uint16_t count = 0, columns = 0, rows = 0;
    std::uint64_t chairBarId = 0;

private:
    // Every counted position, in the order of the count.
    std::vector<sys::Point2d> Positions() const;
    void BuildFrame();
    // Every field of the record (not the working polygon, not the entity part).
    void AssignFields(const ZMaDeng& other);
};

} // namespace gravik
