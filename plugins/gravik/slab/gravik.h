// Gravik: the floor slab (楼层板). A closed outline in the plan of its floor with arc edges
// where a bulge is set, a thickness, a top offset from the top of its floor, a number text,
// openings and the lowered-slab mark. The slab computes no bars of its own; the chairs and
// bar groups laid out in it do.
//
// Record (version byte 10): number, top offset int32, thickness var-uint, the outline (count,
// a flag whether any bulge is set, the points with their bulges only under the flag), the
// lowered flag (3), the label offset as floats (4), two reserved bytes and the module's two
// display switches (5), two discarded texts (6 and 7 only), the openings (7), the layer
// (9), the lock (10). A record of a later version than this reader knows throws "err": the
// model reader then reports it as damaged instead of keeping an empty slab that the next
// save would write over the stored one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/draw/pattern_fill.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace sys {
class SolidFactory2;
}

namespace gravik {

class Gravik final : public sys::ZrRebarOwner {
public:
    static constexpr std::uint8_t kVersion = 10;
    // Name "Gravik", parent the ZrRebarOwner descriptor.
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    // The 3000 × 4000 rectangle at the origin.
    Gravik();
    // The points as a straight-edged outline, label point at their centroid.
    Gravik(const sys::Point2d* points, int count, bool lowered);

    bool GetProperty(int key, void* out) const override;
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    const wchar_t* DisplayName() const override { return L"板"; }
    // Plan (render mode 0), the solid (1) or the top outline (2, 3), and the openings.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // The number and openings for the DWG export, on the layers Z3D_BBH and Z3D_BDK.
    void DrawInPenColor(sys::WorldDraw* draw, void* options) override;
    void GetGrips(sys::GripArray* grips) override;
    void MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool snapped, bool commit) override;
    void GetProperties(sys::EntityPropertyList* list) override;
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    void TransformBy(const sys::Matrix44& matrix) override;

    void GetLabel(std::wstring* out) const override;
    bool SetLocked(bool locked) override;
    bool IsLocked() const override { return locked_; }
    int SupportedEdits() const override { return kEditAddGrip; }
    sys::Grip* AddGrip(const sys::Point3d& point) override;

    const std::vector<sys::PolyVertex>& Outline() const { return outline_; }
    // Replaces the outline and recomputes the label point.
    void SetOutline(std::vector<sys::PolyVertex> outline);
    // Replaces the outline and keeps the label point where it was (a cut by a lowered slab).
    void CutOutline(std::vector<sys::PolyVertex> outline) {
        outline_ = std::move(outline);
        DropFill();
    }
    const std::vector<std::vector<sys::PolyVertex>>& Openings() const { return openings_; }
    std::vector<std::vector<sys::PolyVertex>>& Openings() { return openings_; }
    const std::wstring& Number() const { return number_; }
    // The owner's numbering of many members stays callable beside the slab's own number.
    using sys::ZrRebarOwner::SetNumber;
    void SetNumber(std::wstring number) { number_ = std::move(number); }
    std::int32_t Thickness() const { return thickness_; }
    void SetThickness(std::int32_t thickness) { thickness_ = thickness; }
    std::int32_t TopOffset() const { return topOffset_; }
    void SetTopOffset(std::int32_t offset) { topOffset_ = offset; }
    bool Lowered() const { return lowered_; }
    const sys::Point2d& LabelPoint() const { return labelPoint_; }
    const sys::Point2d& LabelOffset() const { return labelOffset_; }

private:
    void DropFill() { fill_.Free(); }
    void DrawPlan(sys::WorldDraw& draw);
    void DrawSolid(sys::WorldDraw& draw, double top, double bottom);
    // With openings: the prism with each opening's prism subtracted by the host's factory.
    void DrawCutSolid(sys::WorldDraw& draw, sys::SolidFactory2& solids, double bottom);
    void DrawOpenings(sys::WorldDraw& draw, int mode, int colorMode, double top);

    // The grid hatch of the outline, built by the plan drawing when empty and dropped by
    // every outline change.
    sys::PatternFill fill_;
    std::vector<sys::PolyVertex> outline_;
    sys::Point2d labelPoint_;
    std::wstring number_;
    std::int32_t topOffset_ = 0;
    bool lowered_ = false;
    std::vector<std::vector<sys::PolyVertex>> openings_;
    sys::Point2d labelOffset_;
    std::int32_t thickness_ = 0;
    bool locked_ = false;
};

// The number with its first "+" removed, then thickness and top offset.
void SetSlabAttributes(Gravik& slab, const std::wstring& number, std::int32_t thickness, std::int32_t topOffset);

} // namespace gravik
