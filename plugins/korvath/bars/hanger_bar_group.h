// HangerBarGroup: one set of identical hanger bars (吊筋) side by side under a secondary
// beam: where the first bar starts, the directions it lies and repeats in, how many bars
// there are and how far apart. The bar's lengths and angle belong to the hanger-bar entity
// and are passed in when drawing.
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class ReadStream;
class WorldDraw;
class WriteStream;
} // namespace sys

namespace korvath {

struct HangerBarGroup {
    std::uint8_t count = 0;
    // The span label of the calculator that made it ("1跨", "左挑", "右挑").
    std::wstring label;
    // The lower bend point at the start of the first bar's bottom part.
    sys::Point3d base;
    // Distance between neighbouring bars along `across`, mm (may be negative).
    std::int16_t spacing = 0;
    // Unit direction in which the bars repeat; the inclines turn about it.
    sys::Point3d across;
    // Unit direction of the bottom part (the main beam's axis).
    sys::Point3d along;

    HangerBarGroup() = default;
    HangerBarGroup(const sys::Point3d& base, const sys::Point3d& across, const sys::Point3d& along,
                   std::uint8_t count, std::int16_t spacing, std::wstring label);

    void Reset();
    void Assign(const HangerBarGroup& other) { *this = other; }
    // Exact comparison of every field.
    bool Equals(const HangerBarGroup& other) const;
    bool operator==(const HangerBarGroup& other) const { return Equals(other); }

    // The six vertices of the first bar: straight end, incline, bottom start (base), bottom
    // end, incline, straight end. The inclines rise from the bottom when `across` is the
    // left-hand perpendicular of `along`.
    void BarPoints(int angle, int bottomLength, int legLength, int inclineLength, sys::Point3d out[6]) const;
    // Every bar as a tube; the first is drawn even for a count of 0.
    void Draw3d(sys::WorldDraw& sink, int colorMode, std::uint8_t angle, std::uint16_t bottomLength,
                std::uint16_t legLength, std::uint16_t inclineLength) const;
    void PlanSegment(sys::Point2d& start, sys::Point2d& end, std::uint16_t length) const;
    void TransformBy(const sys::Matrix44& matrix);
    void ShiftAlong(int distance) { base = base + along * static_cast<double>(distance); }

    void Write(sys::WriteStream& stream) const;
    void Read(sys::ReadStream& stream);
};

} // namespace korvath
