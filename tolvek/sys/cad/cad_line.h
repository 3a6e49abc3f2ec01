// sys::CadLine: a line of an imported or exported drawing.
#pragma once

#include <cstdint>
#include <memory>

#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {

class CadLine : public CadEntity {
public:
    CadLine() = default;
    CadLine(const Point2d& start, const Point2d& end) : start_(start), end_(end) {}

    // From an import record of code 1; null when the record does not hold one.
    static std::unique_ptr<CadLine> FromImport(const void* record, std::int32_t size);

    const char* TypeTag() const override { return "line"; }
    CadEntity* Clone(CadEntity* target) const override { return CloneAs(*this, target); }
    // DrawLine2d from start to end.
    void Draw(WorldDraw* draw) const override;
    void TransformBy(const Matrix44& matrix) override;
    void Write(MemoryStream* stream) const override;

    // The point, through the matrix when one is given.
    Point2d StartPoint(const Matrix44* matrix = nullptr) const;
    Point2d EndPoint(const Matrix44* matrix = nullptr) const;

private:
    Point2d start_;
    Point2d end_;
};

} // namespace sys
