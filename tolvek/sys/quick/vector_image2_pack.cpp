// sys::VectorImage2::WriteBase64: the packed vector image of the XML drawing export.
//
// Packed image, all little-endian:
//
//   offset  size  field
//   0       3     0x13 0x50 0x01
//   3       2     width (image width + 0.5, truncated)
//   5       2     height (image height + 0.5, truncated)
//   7       4     body length in bytes
//   11      n     body: records, each a code byte and its operands
//
//   code  operands                                        meaning
//   1     colour (32 bits)                                current colour; the first record
//                                                         of a body is 0xFF000000 (opaque
//                                                         black), later ones carry the
//                                                         item's 0x00RRGGBB unchanged
//   2     width (float)                                   current line width; 1.0 first
//   3     x, y (floats)                                   start of a text stroke
//   4     x, y (floats)                                   next point of that stroke
//   5     x1, y1, x2, y2 (floats)                         line
//   6     count (16 bits), closed (byte), count x, y      polyline
//   10    cx, cy, radius (floats)                         circle
//   11    cx, cy, radius (floats)                         filled circle
//   12    cx, cy, radius, start, sweep (floats, degrees)  arc
//
// Coordinates are flipped to the image's top-left corner: (x - min x, max y - y). Arc angles
// are single-precision degrees, (angle / 3.1415927) * 180, negated because of the flip.
#include <cmath>
#include <cstdint>
#include <limits>

#include "tolvek/sys/quick/shx_draw2.h"
#include "tolvek/sys/quick/vector_image2.h"
#include "tolvek/sys/shx/text_type.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace sys {

namespace {

// The most points one polyline record can count.
constexpr std::size_t kMaxRecordPoints = 0xFFFF;

// v + 0.5 truncated, as the 16-bit size field keeps it. Sizes beyond the 32-bit range (or not
// a number) cannot come from a drawing; they are held to it so the conversion stays defined.
int SizeField(float v) {
    const double d = static_cast<double>(v) + 0.5;
    if (!(d > std::numeric_limits<std::int32_t>::min())) return 0;
    if (d >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<int>(d);
}

float Degrees(float radians) {
    return (radians / 3.1415927f) * 180.0f;
}

} // namespace

void VectorImage2::WriteBase64(std::string& out) const {
    if (items.empty()) return;
    const auto fx = [this](float x) { return x - minX; };
    const auto fy = [this](float y) { return maxY - y; };

    MemoryStream body;
    body.WriteByte(1);
    body.WriteInt32(static_cast<std::int32_t>(0xFF000000u));
    body.WriteByte(2);
    body.WriteFloat(1.0f);
    int color = 0;
    float width = 1.0f;
    for (const Item& item : items) {
        if (item.color != color) {
            body.WriteByte(1);
            body.WriteInt32(item.color);
            color = item.color;
        }
        if (item.lineWidth != width) {
            body.WriteByte(2);
            body.WriteFloat(item.lineWidth);
            width = item.lineWidth;
        }
        const float* v = item.values;
        switch (item.kind) {
        case kLine:
            body.WriteByte(5);
            body.WriteFloat(fx(v[0]));
            body.WriteFloat(fy(v[1]));
            body.WriteFloat(fx(v[3]));
            body.WriteFloat(fy(v[4]));
            break;
        case kCircle:
        case kFilledCircle:
            body.WriteByte(item.kind == kCircle ? 10 : 11);
            body.WriteFloat(fx(v[0]));
            body.WriteFloat(fy(v[1]));
            body.WriteFloat(v[2]);
            break;
        case kArc:
            body.WriteByte(12);
            body.WriteFloat(fx(v[0]));
            body.WriteFloat(fy(v[1]));
            body.WriteFloat(v[2]);
            body.WriteFloat(-Degrees(v[3]));
            body.WriteFloat(-Degrees(v[4]));
            break;
        case kPolyline: {
            // A count above the 16-bit field would wrap and the reader would misread the rest
            // of the body: such a polyline keeps its first 65535 points.
            std::size_t n = item.points.size() / 2;
            if (n < 2) break;
            if (n > kMaxRecordPoints) n = kMaxRecordPoints;
            body.WriteByte(6);
            body.WriteInt16(static_cast<int>(n));
            body.WriteByte(item.closed != 0 ? 1 : 0);
            for (std::size_t i = 0; i < n; ++i) {
                body.WriteFloat(fx(item.points[2 * i]));
                body.WriteFloat(fy(item.points[2 * i + 1]));
            }
            break;
        }
        case kText: {
            float dx = v[0];
            if ((item.alignment & 4) != 0 && item.text.size() < 3) dx += 0.12f * item.textHeight;
            Shx_Draw2 sink(body, dx, v[1], minX, maxY);
            GlobalTextType.DrawText(&sink, item.text.c_str(), item.textHeight,
                                    static_cast<unsigned>(item.alignment), item.widthFactor, true);
            break;
        }
        default:
            break;
        }
    }

    MemoryStream packet;
    packet.WriteByte(0x13);
    packet.WriteByte(0x50);
    packet.WriteByte(0x01);
    packet.WriteInt16(SizeField(Width()));
    packet.WriteInt16(SizeField(Height()));
    packet.WriteInt32(static_cast<std::int32_t>(body.Size()));
    packet.Append(body);
    packet.ToBase64(out);
}

} // namespace sys
