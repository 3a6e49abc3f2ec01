// sys::CadArc: a counter-clockwise arc of an imported or exported drawing.
#pragma once

#include <cstdint>
#include <memory>

#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {

class CadArc : public CadEntity {
public:
    CadArc() = default;
    // Angles in radians.
    CadArc(const Point2d& center, double radius, double startAngle, double endAngle)
        : center_(center), radius_(radius), startAngle_(startAngle), endAngle_(endAngle) {}

    // From an import record of code 6; null when the record does not hold one.
    static std::unique_ptr<CadArc> FromImport(const void* record, std::int32_t size);

    const char* TypeTag() const override { return "arc "; }
    CadEntity* Clone(CadEntity* target) const override { return CloneAs(*this, target); }
    // DrawArc about the centre at z 0.
    void Draw(WorldDraw* draw) const override;
    // Moves the centre only: radius and angles stay.
    void TransformBy(const Matrix44& matrix) override;
    void Write(MemoryStream* stream) const override;

    const Point2d& Center() const { return center_; }
    double Radius() const { return radius_; }
    double StartAngle() const { return startAngle_; }
    double EndAngle() const { return endAngle_; }

private:
    Point2d center_;
    double radius_ = 0.0;
    double startAngle_ = 0.0;
    double endAngle_ = 0.0;
};

} // namespace sys
