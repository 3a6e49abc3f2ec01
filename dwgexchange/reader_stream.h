// The stream by which a reader process hands the library what it found in a drawing file, and
// its parser. The reader is another program (Node.js running LibreDWG for DWG, the DXF reader
// on dxflib), so its output is read as hostile input: every count and length is checked
// against what is left, nothing is reserved before it is known to fit, and anything out of
// order fails the whole read.
//
// Little-endian; str = length (u32, at most kMaxStreamText) and that many bytes of UTF-8;
// colour = method (u8: 0 by layer, 1 by block, 2 colour number, 3 RGB) and value (u32:
// the number 1-255, or 0xRRGGBB).
//
//   offset  field
//   0       "QRS1"
//   4       items, each a tag (u8) and its fields, up to the end item:
//
//   tag  item          fields
//   'Y'  layer         name (str), colour (method 2 or 3)
//   'B'  block         name (str), base x, y (f64); the shapes up to 'b' are its own
//   'b'  block end     -
//   'E'  shape         kind (u8), layer (str), colour, flags (u8: bit 0 the plane is seen
//                      from below), then the kind's fields (f64 unless told):
//                      1 line      x1, y1, x2, y2
//                      2 polyline  closed (u8), width, count (u32), count x {x, y, bulge}
//                      3 text      text (str), horizontal (u8 0-5), vertical (u8 0-3),
//                                  insertion x, y, alignment x, y, height, rotation (rad),
//                                  width factor
//                      4 mtext     text (str, with its codes), attachment (u8 1-9), x, y,
//                                  height, rotation (rad)
//                      5 circle    x, y, radius
//                      6 arc       x, y, radius, start, end (rad)
//                      7 insert    block name (str), x, y, scale x, scale y, rotation (rad),
//                                  columns (u16), rows (u16), column spacing, row spacing
//   'S'  skipped       type name (str), count (u32)
//   'N'  seen          model-space entities met (u32)
//   'X'  failure       reason (str): the reader could not read the file; ends the stream
//   'Z'  end           nothing may follow
//
// A shape with a number that is not finite is left out and counted as kSkippedInvalid.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dwgexchange/byte_writer.h"
#include "dwgexchange/drawing.h"

namespace exchange {

inline constexpr std::string_view kStreamMagic = "QRS1";
inline constexpr std::uint32_t kMaxStreamText = 1u << 20;
// The skipped-kind name under which shapes with numbers that are not finite are counted.
inline constexpr std::string_view kSkippedInvalid = "INVALID";

struct StreamResult {
    bool ok = false;
    // Why the stream was refused, or the reader's own reason ('X').
    std::string error;
    Drawing drawing;
};

StreamResult ParseReaderStream(const void* data, std::size_t size);

// Writes the stream: the DXF reader's output, and the tests' and benchmarks' input.
class ReaderStreamWriter {
public:
    ReaderStreamWriter() { out_.Bytes(kStreamMagic); }

    void Layer(const exchange::Layer& layer);
    void BeginBlock(const std::string& name, Point base);
    void EndBlock();
    void Shape(const exchange::Shape& shape);
    void Skipped(const std::string& type, std::uint32_t count);
    void Seen(std::uint32_t count);
    void Failure(const std::string& reason);
    void End();

    const std::string& Data() const { return out_.Data(); }

private:
    void Text(const std::string& text);
    void Colour(const exchange::Colour& colour);

    ByteWriter out_;
};

} // namespace exchange
