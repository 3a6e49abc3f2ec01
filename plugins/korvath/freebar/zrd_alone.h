// ZrdAlone: a free-drawn bar member (自由画): one bar line standing for a number of bars
// ("6C25"), or bars at a spacing across a placement line drawn over the bar ("C8@200").
// Its compute makes one ZrdRebarAlone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/korvath/freebar/end_shape.h"
#include "plugins/korvath/specs/rebar_spec.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace sys {
class PartitionObj;
}

namespace korvath {

class ZrdAlone : public sys::ZrRebarOwner {
public:
    // Name "ZrdAlone", parent sys::ZrRebarOwner.
    static const sys::ClassDescriptor ClassDesc;
    static constexpr int kVersion = 2;
    static constexpr int kMaxCover = 500;
    static constexpr double kMinLength = 50.0;
    // The bar entity's layout word keeps the number in 13 bits.
    static constexpr int kMaxNumber = 8191;

    std::uint64_t rebarId = 0;
    // Bit 0 set for the spacing form; bits 1-15 the spacing or the bar count.
    std::uint16_t packedNumber = 0;
    std::uint16_t cover = 0;
    std::uint16_t startDistance = 0;
    sys::Point2d placementStart;
    sys::Point2d placementEnd;
    RebarSpec spec;
    EndShape startShape;
    EndShape endShape;
    // x, y the bar's start in plan; z its top offset from the floor's top.
    sys::Point3d base;
    sys::Point2d vector;
    std::wstring name;

    ZrdAlone();
    ZrdAlone(const ZrdAlone&) = delete;
    ZrdAlone& operator=(const ZrdAlone&) = delete;
    ~ZrdAlone() override;

    static sys::HandledObject* Create();

    const sys::ClassDescriptor* GetClassDesc() const override;
    // Into another class: throws "ZrdAlone err !".
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    const wchar_t* DisplayName() const override;
    void TransformBy(const sys::Matrix44& matrix) override;
    // The plan picture, in the member's colour, in render mode 0 only.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // The same picture whatever the render mode, when bit 0 of the options' flags is set.
    void DrawInPenColor(sys::WorldDraw* draw, void* argument) override;
    // Key 2 extends a sys::Bound2d with both ends; key 1 the top offset, key 16 the top
    // within the floor, as int. Answers false in every case.
    bool GetProperty(int key, void* out) const override;
    // 1 the start, 2 the end; in the spacing form 3 and 4 the placement line's ends.
    void GetGrips(sys::GripArray* grips) override;
    void MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool snapped, bool commit) override;
    // A grip's new position q in plan.
    void MoveGripTo(int index, const sys::Point2d& q);
    // Field 1 the length, field 2 the spec (of the member's current form only).
    void SetTextField(int field, const wchar_t* text, int option) override;
    // The rows under "构件"; no layer, colour or lock rows.
    void GetProperties(sys::EntityPropertyList* list) override;
    // A name not among the rows is not applied.
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    // The editor of the 左端部/右端部 rows (sys::PropertyRowEditor): the shape editor as a
    // 300 × 300 pop-up centred on the host's main window, waited for; the edited shape's text
    // goes into the value. A value of one character or none ("无") opens nothing.
    static void EditEndShapeProperty(const wchar_t* name, sys::Variant* value, int* rect);

    void ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                      sys::PartitionObj* partitions, int startTick) override;
    int CollectRebar(sys::HandledTableOnlyAdd* list, int option, const sys::PartitionObj* partition) override;
    // The bar when the list's partition holds the middle of its bars (partition 0 or none:
    // always).
    int CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partition) const;
    void ClearRebar(std::vector<std::uint64_t>* handles) override;
    void GetLabel(std::wstring* out) const override;
    // A free bar cannot be locked.
    bool SetLocked(bool) override { return false; }
    bool IsLocked() const override { return false; }
    int IsCalcExcluded() const override { return 0; }
    int SupportedEdits() const override { return 0; }

    bool IsSpacingForm() const { return (packedNumber & 1) != 0; }
    int Number() const { return packedNumber >> 1; }
    void SetName(std::wstring_view text) { name = text; }
    void SetStartShape(const EndShape& shape) { startShape = shape; }
    void SetEndShape(const EndShape& shape) { endShape = shape; }
    void SetTopOffset(int millimetres) { base.z = millimetres; }
    // A count text ("6C25") or a spacing text ("C8@200"). Without anyForm only a text of the
    // member's current form is taken. False, and nothing changed, when the text is refused.
    bool SetSpec(std::wstring_view text, bool anyForm);
    // "C8@200" or "6C25"; glyphs writes the grade in the rebar-symbol font.
    std::wstring FormatSpec(bool glyphs) const;
    // A negative value keeps its field; values are held to 0..500.
    void SetCoverAndStart(int coverValue, int startValue);
    // At least 50; the start and the direction stay, the placement line keeps its place.
    void SetLength(double value);
    // Start and end of the bar, and in the spacing form the two placement picks.
    void SetFromPoints(const std::vector<sys::Point2d>& points);
    void AppendEndPoints(std::vector<sys::Point2d>& out) const;
    double Length() const { return vector.Length(); }
    // The layout word of the bar entity, the width included in the spacing form.
    std::int32_t LayoutWord() const;

    class ZrdAloneJig;

private:
    void DrawPlan(sys::WorldDraw& draw) const;
    sys::Point2d Direction() const;
    sys::Point2d Side() const;
    sys::Point2d Start() const { return {base.x, base.y}; }
};

} // namespace korvath
