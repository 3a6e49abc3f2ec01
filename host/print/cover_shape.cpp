/*
 * Stores each cover shape as a binary payload, reads it back, and makes the neutral shape for a
 * record tag whose Read then fills it. A payload is a version byte followed by fields in a fixed
 * order with no names, so the Write and Read of a class must change together. Rectangles, tables
 * and pictures share one box layout, to which a picture adds its byte count and bytes. Clones are
 * plain member copies.
 */
#include "host/print/cover_shape.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/kernel/codepage.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace host::print {
namespace {

constexpr std::uint8_t kPayloadVersion = 0;

void ReadVersion(sys::MemoryStream& in) {
    if (in.ReadByte() > kPayloadVersion) throw "err";
}

// The tables inherit this layout unchanged through CoverRect, which is why their rows never reach
// the file.
void WriteBox(sys::MemoryStream& out, const CoverRect& r) {
    out.WriteByte(kPayloadVersion);
    out.WriteFloat(r.x);
    out.WriteFloat(r.y);
    out.WriteFloat(r.width);
    out.WriteFloat(r.height);
}

void ReadBox(sys::MemoryStream& in, CoverRect& r) {
    ReadVersion(in);
    r.x = in.ReadFloat();
    r.y = in.ReadFloat();
    r.width = in.ReadFloat();
    r.height = in.ReadFloat();
}

} // namespace

// Clones are the canvas's drag previews, owned by the canvas; they keep the cached fonts,
// which are indexes of the process-wide font cache.
ui::ShapeControl::Shape* CoverText::Clone() { return new CoverText(*this); }

void CoverText::Write(sys::MemoryStream& out) const {
    out.WriteByte(kPayloadVersion);
    out.WriteFloat(x);
    out.WriteFloat(y);
    out.WriteWString(text.c_str(), CP_UTF8);
    out.WriteWString(fontName.c_str(), CP_UTF8);
    // One byte holds sizes from 0 to 255; the highest step of the size ladder, 72, fits.
    out.WriteByte(fontSize & 0xFF);
    out.WriteByte(alignment);
}

void CoverText::Read(sys::MemoryStream& in) {
    ReadVersion(in);
    x = in.ReadFloat();
    y = in.ReadFloat();
    in.ReadWString(text, CP_UTF8);
    in.ReadWString(fontName, CP_UTF8);
    fontSize = in.ReadByte();
    const std::uint8_t a = in.ReadByte();
    // An alignment of no meaning reads as left rather than as a value nothing draws.
    alignment = a <= kRight ? static_cast<std::int32_t>(a) : static_cast<std::int32_t>(kLeft);
    fontHandle = 0;
}

ui::ShapeControl::Shape* CoverLine::Clone() { return new CoverLine(*this); }

void CoverLine::Write(sys::MemoryStream& out) const {
    out.WriteByte(kPayloadVersion);
    out.WriteFloat(startX);
    out.WriteFloat(startY);
    out.WriteFloat(endX);
    out.WriteFloat(endY);
}

void CoverLine::Read(sys::MemoryStream& in) {
    ReadVersion(in);
    startX = in.ReadFloat();
    startY = in.ReadFloat();
    endX = in.ReadFloat();
    endY = in.ReadFloat();
}

// The corners may come in any order: (200, 50) and (100, 90) give the origin (100, 50), width 100
// and height 40.
CoverRect::CoverRect(float x1, float y1, float x2, float y2)
    : x(std::min(x1, x2)), y(std::min(y1, y2)), width(std::fabs(x2 - x1)),
      height(std::fabs(y2 - y1)) {}

ui::ShapeControl::Shape* CoverRect::Clone() { return new CoverRect(*this); }
void CoverRect::Write(sys::MemoryStream& out) const { WriteBox(out, *this); }
void CoverRect::Read(sys::MemoryStream& in) { ReadBox(in, *this); }

ui::ShapeControl::Shape* CoverTableG::Clone() { return new CoverTableG(*this); }
ui::ShapeControl::Shape* CoverTableJ::Clone() { return new CoverTableJ(*this); }

// A clone shares the picture bytes, which nothing changes in place.
ui::ShapeControl::Shape* CoverImage::Clone() { return new CoverImage(*this); }

void CoverImage::Write(sys::MemoryStream& out) const {
    WriteBox(out, *this);
    const auto n = png ? static_cast<std::uint32_t>(png->size()) : 0u;
    // A null picture and an empty one both store a count of 0, and both read back as null.
    out.WriteInt32(static_cast<std::int32_t>(n));
    if (n) out.Write(png->data(), n);
}

void CoverImage::Read(sys::MemoryStream& in) {
    ReadBox(in, *this);
    const std::uint32_t n = in.ReadUInt32();
    // The old picture goes before the count is checked, so a throw below leaves the shape without
    // a picture instead of with its former one.
    png.reset();
    if (n == 0) return;
    // Compared with what remains, so that a hostile count allocates nothing.
    if (n > in.Size() - in.Tell()) throw "err";
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(n);
    if (in.Read(bytes->data(), n) != n) throw "err";
    // Assigned only once every byte has arrived; a short read has thrown by now.
    png = std::move(bytes);
}

std::unique_ptr<CoverShape> MakeCoverShape(const char tag[4]) {
    // Compares exactly four bytes, so the tag needs no terminating zero.
    const auto is = [tag](const char* t) { return std::memcmp(tag, t, 4) == 0; };
    if (is("Text")) return std::make_unique<CoverText>();
    if (is("Line")) return std::make_unique<CoverLine>();
    if (is("Rect")) return std::make_unique<CoverRect>();
    if (is("TabG")) return std::make_unique<CoverTableG>();
    if (is("TabJ")) return std::make_unique<CoverTableJ>();
    if (is("Imag")) return std::make_unique<CoverImage>();
    return nullptr;
}

} // namespace host::print
