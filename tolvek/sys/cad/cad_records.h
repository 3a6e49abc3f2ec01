// The records by which CAD entities come from and go to the outside DWG exchange library:
// the type codes, the bounded reader of import records and the shared writing helpers.
//
// Import record: the library's read callback hands over the bytes and their length.
// Little-endian, no version byte. Each entity's reader (FromImport) checks every field and
// every count against that length: a record that ends early, or whose counts do not fit in
// it, gives no entity. Bytes after the last field are ignored.
//
//   order  field                 type
//   1      colour                int32, passed through unchanged
//   2      layer name length n   uint8
//   3      layer name            n bytes of UTF-8
//   4      the kind's fields, by type code:
//
//   code  kind               fields
//   1     line               start x, y, end x, y (4 doubles)
//   2     polyline           closed (uint8, non-zero = closed); width (double, kept as float);
//                            count (int32, 0 <= count <= what the record holds);
//                            count x {x, y, bulge} (3 doubles each; the bulge kept as float;
//                            vertices past the first 32767 are dropped)
//   3     text               byte count m (int32, 0 <= m <= what the record holds); m bytes
//                            of UTF-8 (a text of more than 256 characters reads as empty);
//                            alignment (uint8); position x, y, height, rotation, width
//                            factor (5 doubles)
//   4     multi-line text    as 3; the text is stripped of its formatting codes and its
//                            carriage returns and line feeds become '_'
//   5     circle             centre x, y, radius (3 doubles)
//   6     arc                centre x, y, radius, start angle, end angle (5 doubles)
//   7     aligned dimension  first x, y, second x, y, line point x, y, scale (7 doubles);
//                            text length k (uint8); k bytes of UTF-8, used only when
//                            0 < k < 255 and stripped of formatting codes; text height
//                            (double); text colour (int32)
//   8     rotated dimension  as 7, then the angle (double)
//   other codes: no entity.
//
// Export record (sys::CadEntity::Write, appended to a memory stream); counted text is the
// UTF-8 byte count as a var-uint (7 bits a byte, lowest group first) and the bytes:
//
//   order  field                 type
//   1      version               uint8: 1; a rotated dimension 2
//   2      colour                int32
//   3      layer name            counted text
//   4      the class's fields:
//
//   tag     sent as  fields
//   "line"  1        start x, y, end x, y (doubles)
//   "poly"  2        closed (uint8 0 or 1); width (double); count (int16, at most 32767);
//                    count x {x, y, bulge} (doubles)
//   "text"  3        text (counted); alignment (uint8); position x, y, height, rotation,
//                    width factor (doubles)
//   "cile"  5        centre x, y, radius (doubles)
//   "arc "  6        centre x, y, radius, start angle, end angle (doubles)
//   "diml"  7        first x, y, second x, y, line point x, y, scale as stored (doubles);
//                    template (counted); text height (double); text colour (int32); for
//                    version 2 the angle (double)
//
// A dimension whose scale is not 1 is sent exploded into line, polyline and text records
// (sys::CadLineDim::Explode).
#pragma once

#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <string>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {

class MemoryStream;

// Type codes of the import callback and of the records sent to the library's writer.
inline constexpr std::int32_t kCadCodeLine = 1;
inline constexpr std::int32_t kCadCodePolyline = 2;
inline constexpr std::int32_t kCadCodeText = 3;
inline constexpr std::int32_t kCadCodeMText = 4;
inline constexpr std::int32_t kCadCodeCircle = 5;
inline constexpr std::int32_t kCadCodeArc = 6;
inline constexpr std::int32_t kCadCodeAlignedDim = 7;
inline constexpr std::int32_t kCadCodeRotatedDim = 8;

// Export record versions.
inline constexpr std::uint8_t kCadRecordVersion = 1;
inline constexpr std::uint8_t kCadRotatedDimVersion = 2;

// An imported text holds at most this many characters.
inline constexpr std::size_t kCadMaxImportText = 256;
// The export record counts polyline vertices in an int16.
inline constexpr std::size_t kCadMaxPolylineVertices = 32767;

// Receives the export records of an exploded dimension: (type code, bytes, byte count).
using CadRecordWriter = void (*)(std::int32_t code, const void* data, std::int32_t size);

// Reads the fields of one import record in order without ever reading past its length.
// A read that does not fit marks the reader failed and answers 0; every later read answers
// 0 as well, so a reader reads all its fields and tests Ok() once at the end.
class CadImportReader {
public:
    // A null record or a negative size is an empty record.
    CadImportReader(const void* record, std::int32_t size);

    bool Ok() const { return ok_; }
    std::size_t Remaining() const { return ok_ ? size_ - position_ : 0; }

    std::uint8_t Byte();
    std::int32_t Int32();
    double Double();
    Point2d Point();
    // n bytes of UTF-8 as wide text, ending at a NUL; empty when the text has more than
    // maxChars characters.
    std::wstring Utf8(std::size_t n, std::size_t maxChars);
    // The common head: colour and layer name.
    void Head(std::int32_t& color, std::wstring& layer);

private:
    // Whether n more bytes are there; marks the reader failed when they are not.
    bool Take(std::size_t n);

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
    bool ok_ = true;
};

// Appends counted UTF-8 text (an empty text is the single byte 0).
void WriteCadText(MemoryStream* stream, const std::wstring& text);

// A double into a float field: finite values beyond the float range saturate at +-FLT_MAX
// (a plain conversion would be undefined); NaN and the infinities pass.
inline float CadFloat(double v) {
    if (v > FLT_MAX && v <= DBL_MAX) return FLT_MAX;
    if (v < -FLT_MAX && v >= -DBL_MAX) return -FLT_MAX;
    return static_cast<float>(v);
}

} // namespace sys
