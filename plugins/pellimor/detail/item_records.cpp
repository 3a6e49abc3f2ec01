#include "plugins/pellimor/detail/item_records.h"

#include "platform/kernel/codepage.h"
#include "tolvek/sys/plugin/rebar_dense_spacing_spec.h"

namespace pellimor {

int ReadVersion(sys::MemoryStream& stream, int newest) {
    const int version = stream.ReadByte();
    if (version > newest) throw "err";
    return version;
}

int ReadVersion(sys::ReadStream& stream, int newest) {
    const int version = stream.ReadByte();
    if (version > newest) throw "err";
    return version;
}

void WriteVertex(sys::MemoryStream& stream, const sys::PolyVertex& v) {
    stream.WriteFloat(static_cast<float>(v.point.x));
    stream.WriteFloat(static_cast<float>(v.point.y));
    stream.WriteFloat(v.bulge);
}

sys::PolyVertex ReadVertex(sys::MemoryStream& stream) {
    sys::PolyVertex v;
    v.point.x = stream.ReadFloat();
    v.point.y = stream.ReadFloat();
    v.bulge = stream.ReadFloat();
    return v;
}

void WritePoint(sys::MemoryStream& stream, const sys::Point2d& p) {
    stream.WriteFloat(static_cast<float>(p.x));
    stream.WriteFloat(static_cast<float>(p.y));
}

sys::Point2d ReadPoint(sys::MemoryStream& stream) {
    sys::Point2d p;
    p.x = stream.ReadFloat();
    p.y = stream.ReadFloat();
    return p;
}

void WriteText(sys::MemoryStream& stream, const std::wstring& text) {
    stream.WriteWStringN(text.c_str(), static_cast<int>(text.size()), CP_UTF8);
}

std::wstring ReadText(sys::MemoryStream& stream) {
    std::wstring text;
    stream.ReadWString(text, CP_UTF8);
    return text;
}

void WriteText(sys::WriteStream& stream, const std::wstring& text) {
    stream.WriteWStringN(text.c_str(), static_cast<int>(text.size()));
}

std::wstring ReadText(sys::ReadStream& stream) {
    std::wstring text;
    stream.ReadWString(text);
    return text;
}

void ReadRaw(sys::ReadStream& stream, void* bytes, int n) {
    if (stream.Read(bytes, n) != n) throw "err";
}

sys::RebarAltDenseSpacingSpec FromOlderNotation(std::uint8_t diameter, std::uint16_t word,
                                                std::uint16_t normal) {
    sys::RebarDenseSpacingSpec older;
    older.diameterByte = diameter;
    older.word = word;
    older.normalSpacing = normal;
    wchar_t text[sys::RebarDenseSpacingSpec::kFormatCapacity];
    if (older.Format(text, true) == 0) return {};
    return sys::RebarAltDenseSpacingSpec::FromText(text);
}

} // namespace pellimor
