// The slope edge (基础倒角): a straight concrete strip along a segment, on the left of its
// direction, whose cross-section stands vertically on the segment, has a flat bottom of width
// and a sloped face that rises to a top of width + slopeWidth over height. Its record is
// version 1 of "NOSTREL:ZrdDJ".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/nostrel/raft/zrd_base.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace nostrel {

class ZrdRaft;

class ZrdDJ final : public ZrdBase {
public:
    static constexpr int kRecordVersion = 1;

    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }

    ZrdDJ();
    // A slopeWidth of 0 is taken from the angle over the height; with width and slope width
    // both 0 the width becomes 100.
    ZrdDJ(const sys::Point2d& start, const sys::Point2d& end, int width, int slopeWidth, int angle,
          int height);

    // Throws "ZrdDJ err !" for a target of another class.
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // Throws "err" when the record ends early or is newer than this reader; the slope edge then
    // keeps what it held.
    void Read(sys::ReadStream* stream) override;

    const wchar_t* DisplayName() const override { return L"基础倒角"; }
    // Its model, or without one the hatched bottom and top outlines; a locked slope edge as a
    // white hatch.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // The outline lines for drawing export, on the layer "基础倒角边线".
    void DrawInPenColor(sys::WorldDraw* draw, void* options) override;
    int MemberKind() const override { return 4; }
    bool MatchesRebarParam(const ZrdBase*, int) const override { return true; }
    // The member over it that the last model build for bars found, else "0".
    const wchar_t* MemberName() const override;
    int ConcreteGrade() const override;
    // "300*600*600 [锁]" for one, "(3个) 300*600*600 [锁]" for three.
    int FormatGroupLabel(wchar_t* out, const int* count) const override;
    bool SameGroupAs(const ZrdBase* other) const override;
    void AppendModelError(std::wstring* text, int stage) const override;
    void GetPlanOutline(std::vector<sys::Point2d>* out) const override;
    // 1 {top, bottom}, 2 the plan box, 3 the box, 4 the inner and (with a slope) the outer
    // outline, 9 the model's heights at a plan point, 1001 the floor's seismic grade, 1002
    // the concrete grade, 1009 {top, outer outline}.
    bool GetProperty(int key, void* out) const override;
    // 高, 宽, 斜宽 ("J<angle>" by angle) and 斜坡布筋间距; the elevations are edited by the
    // raft form's rows.
    // 类型, 顶标高(m), 底标高(m), 高, 宽, 斜宽 and 斜坡布筋间距.
    void GetProperties(sys::EntityPropertyList* list) override;
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    void TransformBy(const sys::Matrix44& m) override;
    // Grip 1 at the start, 2 at the end; none while locked.
    void GetGrips(sys::GripArray* grips) override;
    // An end dragged less than 80 off the line stays on it, and never comes within 50 of the
    // other end.
    void MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool snapped, bool commit) override;

    sys::Point2d Direction() const;
    // Left of the direction.
    sys::Point2d Side() const { return Direction().Perpendicular(); }
    // An outline edge a–b runs along the segment: its box grown by 1 mm meets box, it is
    // parallel, lies within 1 mm of the line and overlaps the segment by 5 mm or more.
    bool EdgeRunsAlong(const sys::Point2d& a, const sys::Point2d& b, const sys::Bound2d& box) const;
    void GetOutlines(std::vector<sys::Point2d>* inner, std::vector<sys::Point2d>* outer) const;
    // The angle is held in 20..90 degrees; the run is height × tan(90° − angle).
    void SetSlopeAngle(int angle);
    // The edits of 高 (held to 50～10000), 宽 and 斜宽 (held to 0～10000; "J" and an angle, held
    // to 20～90, gives the run) as the property pane applies them: the number at the start of
    // the text cut to a whole number, no number 0. One that would leave neither 宽 nor 斜宽
    // changes nothing. Nothing is said.
    void SetHeightText(const wchar_t* text);
    void SetWidthText(const wchar_t* text);
    void SetSlopeWidthText(const wchar_t* text);
    int TopElevation() const;
    // The top from the rafts whose outline edges run along the segment: one edge gives its
    // raft's top, edges of two rafts the deeper bottom raised by the height.
    void SetTopFromRafts(const std::vector<const ZrdRaft*>& rafts, int floorElevation);
    void SetEnds(const std::vector<sys::Point2d>& points);

    // The member above, found by the last model built for laying bars; not owned, not stored.
    mutable const ZrdBase* hostMember = nullptr;
    std::int32_t topOffset = 0;
    std::uint16_t width = 0;
    std::uint16_t slopeWidth = 0;
    std::uint16_t height = 0;
    sys::Point2d start{0, 0};
    sys::Point2d end{0, 0};

private:
    void ReadRecord(sys::ReadStream& s);
};

} // namespace nostrel
