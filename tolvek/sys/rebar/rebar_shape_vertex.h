// sys::RebarShapeVertex: the packed 37-byte vertex record in which a bar hands its bent
// shape to the sketch drawers and the XML export. Every module reads the same bytes, so
// the layout is exact and packed (little-endian, no padding, alignment 1):
//
//   offset  width  field  meaning
//   0       2      flags  bit 0: a joint point (else a plain point)
//                         bits 1-2: form of the length of the segment that starts here
//                                   (0 one length, 1 length times a count, 2 a range of
//                                   two lengths, 3 a count alone)
//                         bits 3-6: end code (0 none)
//                         bit 7: with an end code a second end flag, else `angle` is set
//                         bits 8, 9: two display flags of the length
//                         bits 10-11: a display flag of the angle
//                         bits 12-15: the joint count of a joint point
//   2       4      x      float, sketch x
//   6       4      y      float, sketch y
//   10      4      bulge  float, bulge of the segment that starts here (0 straight)
//   14      8      length int64: the length in the low 32 bits, the second value (count or
//                         range end) in the high 32 bits; for form 3 the count is the low
//                         8 bits
//   22      1      angle  the angle value (flag bit 7 without an end code)
//   23      10     text   up to 5 UTF-16 units; the units after the text are 0
//   33      4      second float, a second length shown with the segment (0 = none)
#pragma once

#include <cstddef>
#include <cstdint>

namespace sys {

#pragma pack(push, 1)
struct RebarShapeVertex {
    std::uint16_t flags = 0;
    float x = 0.0f;
    float y = 0.0f;
    float bulge = 0.0f;
    std::int64_t length = 0;
    std::uint8_t angle = 0;
    char16_t text[5] = {};
    float secondLength = 0.0f;
};
#pragma pack(pop)

static_assert(sizeof(RebarShapeVertex) == 37, "the vertex record is 37 bytes");
static_assert(alignof(RebarShapeVertex) == 1, "vertex records lie back to back");
static_assert(offsetof(RebarShapeVertex, x) == 2);
static_assert(offsetof(RebarShapeVertex, y) == 6);
static_assert(offsetof(RebarShapeVertex, bulge) == 10);
static_assert(offsetof(RebarShapeVertex, length) == 14);
static_assert(offsetof(RebarShapeVertex, angle) == 22);
static_assert(offsetof(RebarShapeVertex, text) == 23);
static_assert(offsetof(RebarShapeVertex, secondLength) == 33);

} // namespace sys
