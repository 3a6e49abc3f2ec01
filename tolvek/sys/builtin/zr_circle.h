// sys::ZrCircle: a plain circle in the floor plan.
#pragma once

#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {

// Record (Write output), 25 bytes:
//
// | offset | width | field                                                    |
// |--------|-------|----------------------------------------------------------|
// | 0      | 1     | version, 0 (read back without being tested)              |
// | 1      | 4     | uint32: colour components in bits 0-23, layer in 24-31    |
// | 5      | 16    | centre: x, y doubles                                     |
// | 21     | 4     | radius: float (read back into the double)                |
class ZrCircle : public Entity {
public:
    // Name "ZrCircle", parent Entity.
    static const ClassDescriptor ClassDesc;
    // A radius typed at "Circle" or into the row 半径 is taken above 1 (a smaller circle is lost
    // in the plan) and as far as the record's float holds it: a larger one would be saved as
    // another circle than the one drawn.
    static bool TakesRadius(double radius);

    ZrCircle() = default;
    ZrCircle(const Point2d& center, double radius) : center_(center), radius_(radius) {}
    ~ZrCircle() override;

    static HandledObject* Create();

    const ClassDescriptor* GetClassDesc() const override;
    HandledObject* Clone(HandledObject* target) const override;
    bool IsEqual(const HandledObject* other) const override;
    void Write(WriteStream* stream) const override;
    void Read(ReadStream* stream) override;

    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void DrawInPenColor(sys::WorldDraw* draw, void* argument) override;
    // One grip object, index 1, at the centre.
    void GetGrips(GripArray* grips) override;
    void MoveGrip(Grip* grip, const GripDragData& drag, bool snapped, bool commit) override;
    // The entity rows, then "半径" under "圆".
    void GetProperties(EntityPropertyList* list) override;
    // "半径": the value as a double, applied when the radius takes it and it differs from the
    // radius.
    bool SetProperty(const wchar_t* name, Variant* value) override;
    // The centre moves; the radius stays.
    void TransformBy(const Matrix44& matrix) override;

    const Point2d& Center() const { return center_; }
    double Radius() const { return radius_; }
    void SetCenter(const Point2d& c) { center_ = c; }
    void SetRadius(double r) { radius_ = r; }

private:
    Point2d center_;
    double radius_ = 0.0;
};

} // namespace sys
