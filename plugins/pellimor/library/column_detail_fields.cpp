/*
 * Keeps a column detail's fields in a binary record and turns its elevations into texts and a sort
 * order. Write puts out one layout headed by kRecordVersion; Read takes that layout and lower
 * versions, leaving what a lower version lacks empty or 0. Both must go through the fields in the
 * same order, since the record carries no field names to find the place again.
 */
#include "plugins/pellimor/library/column_detail_fields.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>

#include "plugins/pellimor/templates/column_detail_order.h"
#include "plugins/pellimor/templates/column_detail_texts.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace pellimor {
namespace {

// The grade sits in the top four bits of word, so 0x3000 gives 3. The diameter test ignores the
// highest bit: a byte of 0x80 masks to 0 and the spec is not whole.
bool CoreStirrupWhole(const sys::RebarAltSpacingSpec& spec) {
    const int grade = spec.word >> 12;
    return grade >= 1 && grade <= 10 && (spec.diameterByte & 0x7F) != 0 && spec.Spacing() > 0;
}

void ReadPolygon(sys::MemoryStream& stream, std::vector<SteelSectionPoint>& polygon) {
    const std::uint16_t count = stream.ReadUInt16();
    for (std::uint16_t i = 0; i < count; ++i) {
        SteelSectionPoint p;
        p.x = stream.ReadFloat();
        p.y = stream.ReadFloat();
        polygon.push_back(p);
    }
}

} // namespace

void ColumnDetailFields::Write(sys::MemoryStream& stream) const {
    // kRecordVersion must stand for the full layout written below; Read takes the final byte only
    // from version 7 on.
    stream.WriteByte(kRecordVersion);
    stream.WriteByte(coreStirrup.diameterByte);
    stream.WriteByte(coreStirrup.secondDiameterByte);
    stream.WriteInt16(coreStirrup.word);
    stream.WriteInt32(bottomElevation);
    stream.WriteInt32(topElevation);
    // Counts are read back as 16 bits, so 65535 is the most a record can hold. The throw is a
    // string literal, to be caught as const char*, and the bytes before it are already in the
    // stream.
    if (steelSections.size() > 0xFFFF) {
        throw "err";
    }
    stream.WriteInt16(static_cast<int>(steelSections.size()));
    for (const auto& polygon : steelSections) {
        if (polygon.size() > 0xFFFF) {
            throw "err";
        }
        stream.WriteInt16(static_cast<int>(polygon.size()));
        for (const SteelSectionPoint& p : polygon) {
            stream.WriteFloat(p.x);
            stream.WriteFloat(p.y);
        }
    }
    stream.WriteByte(columnType);
    stream.WriteByte(stirrupSuffix);
}

void ColumnDetailFields::Read(sys::MemoryStream& stream) {
    const std::uint8_t version = stream.ReadByte();
    // A higher version is refused before any field changes, so the object keeps its old values.
    if (version > kRecordVersion) {
        throw "err";
    }
    // Clearing first leaves the stirrup empty below version 2, and the second diameter empty in
    // version 2, which stores only one.
    coreStirrup.Clear();
    if (version == 2) {
        coreStirrup.diameterByte = stream.ReadByte();
        coreStirrup.word = stream.ReadUInt16();
    } else if (version >= 3) {
        coreStirrup.diameterByte = stream.ReadByte();
        coreStirrup.secondDiameterByte = stream.ReadByte();
        coreStirrup.word = stream.ReadUInt16();
    }
    if (!CoreStirrupWhole(coreStirrup)) {
        coreStirrup.Clear();
    }
    bottomElevation = stream.ReadInt32();
    if (bottomElevation == INT_MIN + 1) {
        bottomElevation = kFoundation;
    }
    topElevation = stream.ReadInt32();
    steelSections.clear();
    // Version 4 holds a single polygon without a leading polygon count; from version 5 on the
    // count comes first.
    if (version == 4) {
        steelSections.emplace_back();
        ReadPolygon(stream, steelSections.back());
    } else if (version >= 5) {
        const std::uint16_t count = stream.ReadUInt16();
        for (std::uint16_t i = 0; i < count; ++i) {
            steelSections.emplace_back();
            ReadPolygon(stream, steelSections.back());
        }
    }
    columnType = version >= 6 ? stream.ReadByte() : 0;
    stirrupSuffix = version >= 7 ? stream.ReadByte() : 0;
}

std::wstring ColumnDetailFields::BottomText() const {
    return DetailElevationText(bottomElevation, kFoundation, L"基础");
}

std::wstring ColumnDetailFields::TopText() const { return DetailElevationText(topElevation, kTop, L"顶"); }

std::wstring ColumnDetailFields::ColumnTypeText() const { return ColumnTypeName(columnType); }

// A text that gives no elevation leaves the old value in place.
void ColumnDetailFields::SetBottomFromText(const std::wstring& text) {
    if (const auto level = DetailElevationFromText(text, kFoundation)) bottomElevation = *level;
}

void ColumnDetailFields::SetTopFromText(const std::wstring& text) {
    if (const auto level = DetailElevationFromText(text, kTop)) topElevation = *level;
}

std::wstring DetailListText(const std::wstring& name, const ColumnDetailFields& fields) {
    return DetailKeyText(name, fields.BottomText(), fields.TopText());
}

// The bottom decides and the top breaks ties: 0 to 3000 comes before 0 to 6000. Equal pairs give
// false both ways, as a sort needs.
bool CompareDetailElevations(const ColumnDetailFields& a, const ColumnDetailFields& b) {
    if (a.bottomElevation != b.bottomElevation) {
        return a.bottomElevation < b.bottomElevation;
    }
    return a.topElevation < b.topElevation;
}

bool CompareDetailNames(const std::wstring& nameA, const ColumnDetailFields& a, const std::wstring& nameB,
                        const ColumnDetailFields& b) {
    return CompareDetailNames(nameA, a.bottomElevation, a.topElevation, nameB, b.bottomElevation, b.topElevation);
}

} // namespace pellimor
