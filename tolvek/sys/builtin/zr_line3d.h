// sys::ZrLine3d: a line segment in space ("3D直线").
#pragma once

#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {

// Record (Write output), 48 bytes; no version byte, no colour and no layer, so those
// come back as the defaults after a reload:
//
// | offset | width | field                   |
// |--------|-------|-------------------------|
// | 0      | 24    | start: x, y, z doubles  |
// | 24     | 24    | end: x, y, z doubles    |
//
// It moves with TransformBy and draws through DrawInPenColor like the other built-in
// lines, so that the editing commands and the selection treat it as they treat them.
class ZrLine3d : public Entity {
public:
    // Name "ZrLine3d", parent Entity.
    static const ClassDescriptor ClassDesc;

    ZrLine3d() = default;
    ZrLine3d(const Point3d& start, const Point3d& end) : start_(start), end_(end) {}
    ~ZrLine3d() override;

    static HandledObject* Create();

    const ClassDescriptor* GetClassDesc() const override;
    HandledObject* Clone(HandledObject* target) const override;
    bool IsEqual(const HandledObject* other) const override;
    void Write(WriteStream* stream) const override;
    void Read(ReadStream* stream) override;

    const wchar_t* DisplayName() const override;
    // One 3D segment in whatever pen the caller set; the colour mode is not looked at.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void DrawInPenColor(sys::WorldDraw* draw, void* argument) override;
    // Two grip objects of its own: 1 at the start, 2 at the end.
    void GetGrips(GripArray* grips) override;
    // Grip 1 moves the start by the drag offset, any other grip the end.
    void MoveGrip(Grip* grip, const GripDragData& drag, bool snapped, bool commit) override;
    void TransformBy(const Matrix44& matrix) override;

    const Point3d& Start() const { return start_; }
    const Point3d& End() const { return end_; }
    void SetStart(const Point3d& p) { start_ = p; }
    void SetEnd(const Point3d& p) { end_ = p; }

private:
    Point3d start_;
    Point3d end_;
};

} // namespace sys
