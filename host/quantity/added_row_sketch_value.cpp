#include "host/quantity/added_row_sketch_value.h"

#include <cmath>
#include <cstdint>

#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace {

constexpr std::uint16_t kModeMask = 0x6;
// A bend's angle is kept in whole degrees, below a turn back on itself.
constexpr double kMostBendAngle = 179.0;

bool IsJoint(const sys::RebarShapeVertex& v) {
    return (v.flags & 1u) != 0;
}

// The value mode of a two-number length: a product where the shape is a short bar with '*',
// or where this piece and the next meet at joint points inside the bar; else a range.
int TwoNumberMode(const std::vector<sys::RebarShapeVertex>& shape, int index, int form) {
    const int count = static_cast<int>(shape.size());
    if (count < 3 && form == 1) return 1;
    if (index > 0 && index < count - 2 && IsJoint(shape[static_cast<std::size_t>(index)]) &&
        IsJoint(shape[static_cast<std::size_t>(index) + 1]))
        return 1;
    return 2;
}

} // namespace

bool ApplyAddedRowSketchValue(std::vector<sys::RebarShapeVertex>& shape, int tag, const wchar_t* text) {
    if (!text) return false;
    const int index = tag & 0xFF;
    const int kind = (tag >> 8) & 0xFF;
    if (index >= static_cast<int>(shape.size())) return false;
    sys::RebarShapeVertex& item = shape[static_cast<std::size_t>(index)];
    if (kind == 1) {
        std::uint64_t value = 0;
        const int form = sys::ParseProductOrRange(text, value);
        int mode = 3;
        if (form == 0)
            mode = 0;
        else if (form == 1 || form == 2)
            mode = TwoNumberMode(shape, index, form);
        item.flags = static_cast<std::uint16_t>((item.flags & ~kModeMask) | (mode << 1));
        item.length = static_cast<std::int64_t>(value);
        return true;
    }
    if (kind == 3) {
        // The integer part of the number, taken from 0 to 179; anything else is ignored.
        const double angle = std::trunc(sys::ReadTypedDecimal(text));
        if (angle < 0.0 || angle > kMostBendAngle) return false;
        item.angle = static_cast<std::uint8_t>(angle);
        return true;
    }
    return false;
}
