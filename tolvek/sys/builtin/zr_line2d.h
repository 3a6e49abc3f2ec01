// sys::ZrLine2d: a construction line segment in the floor plan ("辅助线").
#pragma once

#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {

// Record (Write output), 37 bytes:
//
// | offset | width | field                                                    |
// |--------|-------|----------------------------------------------------------|
// | 0      | 1     | version, 0 (read back without being tested)              |
// | 1      | 4     | uint32: colour components in bits 0-23, layer in 24-31    |
// | 5      | 16    | start: x, y doubles                                      |
// | 21     | 16    | end: x, y doubles                                        |
class ZrLine2d : public Entity {
public:
    // Name "ZrLine2d", parent Entity.
    static const ClassDescriptor ClassDesc;

    ZrLine2d() = default;
    ZrLine2d(const Point2d& start, const Point2d& end) : start_(start), end_(end) {}
    ~ZrLine2d() override;

    static HandledObject* Create();

    const ClassDescriptor* GetClassDesc() const override;
    HandledObject* Clone(HandledObject* target) const override;
    bool IsEqual(const HandledObject* other) const override;
    void Write(WriteStream* stream) const override;
    void Read(ReadStream* stream) override;

    const wchar_t* DisplayName() const override;
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void DrawInPenColor(sys::WorldDraw* draw, void* argument) override;
    // Grip 1 at the start, 2 at the end (z 0).
    void GetGrips(GripArray* grips) override;
    // Moves the end the grip stands for, snaps the line to exactly vertical or horizontal
    // when it is within 20 pixels of it, and keeps the two ends apart.
    void MoveGrip(Grip* grip, const GripDragData& drag, bool snapped, bool commit) override;
    void TransformBy(const Matrix44& matrix) override;

    const Point2d& Start() const { return start_; }
    const Point2d& End() const { return end_; }
    void SetStart(const Point2d& p) { start_ = p; }
    void SetEnd(const Point2d& p) { end_ = p; }

private:
    Point2d start_;
    Point2d end_;
};

} // namespace sys
