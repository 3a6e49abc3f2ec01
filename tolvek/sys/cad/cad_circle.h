// sys::CadCircle: a circle of an imported or exported drawing.
#pragma once

#include <cstdint>
#include <memory>

#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {

class CadCircle : public CadEntity {
public:
    CadCircle() = default;
    CadCircle(const Point2d& center, double radius) : center_(center), radius_(radius) {}

    // From an import record of code 5; null when the record does not hold one.
    static std::unique_ptr<CadCircle> FromImport(const void* record, std::int32_t size);

    const char* TypeTag() const override { return "cile"; }
    CadEntity* Clone(CadEntity* target) const override { return CloneAs(*this, target); }
    // DrawCircle about the centre at z 0.
    void Draw(WorldDraw* draw) const override;
    // Moves the centre only: the radius stays, also under a scaling matrix.
    void TransformBy(const Matrix44& matrix) override;
    void Write(MemoryStream* stream) const override;

    const Point2d& Center() const { return center_; }
    double Radius() const { return radius_; }

private:
    Point2d center_;
    double radius_ = 0.0;
};

} // namespace sys
