/*
 * Holds the shared encoders and decoders from which item records are built, mostly in pairs for
 * the memory stream and the model stream. Records carry no field names or tags, so each reader
 * must take the fields in the order and width its writer used. Failures found here are thrown as
 * the string literal "err", which a handler catches as const char*, not as std::exception. Stirrup
 * notations of the older form pass through FromOlderNotation, so callers get the current type
 * whichever form was stored.
 */
#include "plugins/pellimor/detail/item_records.h"

#include "platform/kernel/codepage.h"
#include "tolvek/sys/plugin/rebar_dense_spacing_spec.h"

namespace pellimor {

// Older versions pass and are returned for the caller to branch on: with newest 4, a 3 comes back
// and a 5 throws.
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

// Coordinates are narrowed to float, so a vertex read back can differ slightly from the one
// written.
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

std::uint16_t RecordCount16(std::size_t n) {
    // 65535 still passes. Without the check 65536 would be cast to 0, and a reader would take the
    // first item for the next field.
    if (n > 0xFFFF) throw "err";
    return static_cast<std::uint16_t>(n);
}

void WriteIdList(sys::WriteStream& stream, const std::vector<std::uint64_t>& ids) {
    stream.WriteUInt16(RecordCount16(ids.size()));
    for (const std::uint64_t id : ids) stream.WriteUInt64(id);
}

std::vector<std::uint64_t> ReadIdList(sys::ReadStream& stream) {
    std::vector<std::uint64_t> ids;
    // The count is read once, before the loop; an empty list is the count 0 alone.
    for (int i = 0, n = stream.ReadUInt16(); i < n; ++i) ids.push_back(stream.ReadUInt64());
    return ids;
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
    // A short read may already have put some bytes into the caller's buffer when it throws.
    if (stream.Read(bytes, n) != n) throw "err";
}

sys::RebarAltDenseSpacingSpec FromOlderNotation(std::uint8_t diameter, std::uint16_t word,
                                                std::uint16_t normal) {
    sys::RebarDenseSpacingSpec older;
    older.diameterByte = diameter;
    older.word = word;
    older.normalSpacing = normal;
    wchar_t text[sys::RebarDenseSpacingSpec::kFormatCapacity];
    // When nothing could be printed the result is a default notation, and the text buffer is not
    // parsed.
    if (older.Format(text, true) == 0) return {};
    return sys::RebarAltDenseSpacingSpec::FromText(text);
}

void WriteStirrupNotation(sys::MemoryStream& stream, const sys::RebarAltDenseSpacingSpec& notation) {
    stream.WriteByte(notation.diameterByte);
    stream.WriteByte(notation.secondDiameterByte);
    stream.WriteInt16(notation.word);
    stream.WriteInt16(notation.normalSpacing);
}

void WriteStirrupNotation(sys::WriteStream& stream, const sys::RebarAltDenseSpacingSpec& notation) {
    // Fields go out one by one, so padding in the struct cannot enter the record: 1 + 1 + 2 + 2 =
    // 6 bytes. The two-byte fields are copied as they lie in memory, and ReadRaw takes them back
    // the same way.
    stream.Write(&notation.diameterByte, 1);
    stream.Write(&notation.secondDiameterByte, 1);
    stream.Write(&notation.word, 2);
    stream.Write(&notation.normalSpacing, 2);
}

sys::RebarAltDenseSpacingSpec ReadStirrupNotation(sys::MemoryStream& stream, bool older) {
    if (older) {
        // The reads are separate statements because C++ does not fix the order in which call
        // arguments are evaluated; inside the call the fields could be swapped.
        const std::uint8_t diameter = stream.ReadByte();
        const std::uint16_t word = stream.ReadUInt16();
        const std::uint16_t normal = stream.ReadUInt16();
        return FromOlderNotation(diameter, word, normal);
    }
    sys::RebarAltDenseSpacingSpec notation;
    notation.diameterByte = stream.ReadByte();
    notation.secondDiameterByte = stream.ReadByte();
    notation.word = stream.ReadUInt16();
    notation.normalSpacing = stream.ReadUInt16();
    return notation;
}

sys::RebarAltDenseSpacingSpec ReadStirrupNotation(sys::ReadStream& stream, bool older) {
    if (older) {
        std::uint8_t diameter = 0;
        std::uint16_t word = 0, normal = 0;
        // 1 + 2 + 2 = 5 bytes; reading six here would eat the first byte of the next field.
        ReadRaw(stream, &diameter, 1);
        ReadRaw(stream, &word, 2);
        ReadRaw(stream, &normal, 2);
        return FromOlderNotation(diameter, word, normal);
    }
    sys::RebarAltDenseSpacingSpec notation;
    ReadRaw(stream, &notation.diameterByte, 1);
    ReadRaw(stream, &notation.secondDiameterByte, 1);
    ReadRaw(stream, &notation.word, 2);
    ReadRaw(stream, &notation.normalSpacing, 2);
    return notation;
}

} // namespace pellimor
