/*
 * Keeps a column detail's own data beside the drawing it inherits and carries both through
 * copying, storing and placing. Read and Write handle these fields first and then hand the same
 * stream to the base class, so the order of the calls is the record layout and the two must change
 * together. The text methods turn the elevations into shown text and back, with the int32 end
 * values standing for foundation and top, and the list key is built from those texts.
 */
#include "plugins/pellimor/templates/zhu_da_yang.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cwchar>

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/templates/column_detail_texts.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace pellimor {

namespace {

// What the older writers stored as the foundation.
constexpr std::int32_t kOldFoundation = -2147483647;

void ReadPolygon(sys::MemoryStream& stream, std::vector<sys::Point2d>& out) {
    const int count = stream.ReadUInt16();
    out.clear();
    for (int i = 0; i < count; ++i) {
        // The coordinates go through locals because the order in which function arguments are
        // evaluated is not fixed: read inside the emplace_back call, x and y could be swapped.
        const float x = stream.ReadFloat();
        const float y = stream.ReadFloat();
        out.emplace_back(x, y);
    }
}

} // namespace

ZhuDaYang::ZhuDaYang() {
    name = L"GBZ1";
    stirrupSpec = sys::RebarAltDenseSpacingSpec::FromText(L"C8@200");
    if (sys::Database* database = OpenDatabase()) {
        int storey = 0, bottom = 0;
        // Without a database, or when the floor is not found, 0 and 3000 stay. A floor with bottom
        // 3600 and storey height 3000 gives 3600 to 6600.
        if (GetFloorInfo(database->CurrentFloorId(), nullptr, &storey, &bottom)) {
            bottomElevation = bottom;
            topElevation = bottom + storey;
        }
    }
}

ZhuDaYang& ZhuDaYang::Clone(ZhuDaYang& target) const {
    // Cloning into itself would replace the very items being copied.
    if (&target == this) return target;
    CloneDrawingInto(target);
    target.coreStirrup = coreStirrup;
    target.bottomElevation = bottomElevation;
    target.topElevation = topElevation;
    target.steelSections = steelSections;
    target.columnType = columnType;
    target.stirrupSuffix = stirrupSuffix;
    return target;
}

std::unique_ptr<ZhuDaYang> ZhuDaYang::Clone() const { return NewClone(*this); }

// The column's own fields collect in locals and are assigned together once they have been read,
// before the base class reads the rest.
void ZhuDaYang::Read(sys::MemoryStream& stream) {
    const int version = stream.ReadByte();
    if (version > kColumnRecordVersion) throw "err";
    sys::RebarAltSpacingSpec core;
    if (version == 2) {
        core.diameterByte = stream.ReadByte();
        core.word = stream.ReadUInt16();
    } else if (version >= 3) {
        core.diameterByte = stream.ReadByte();
        core.secondDiameterByte = stream.ReadByte();
        core.word = stream.ReadUInt16();
    }
    if (!core.Spec().IsValid() || core.Spacing() <= 0) core.Clear();
    std::int32_t bottom = stream.ReadInt32();
    // The old value is INT32_MIN + 1: left as it is, it would not equal kFoundation and would show
    // as -2147483.647 metres.
    if (bottom == kOldFoundation) bottom = kFoundation;
    const std::int32_t top = stream.ReadInt32();
    std::vector<std::vector<sys::Point2d>> sections;
    // Version 4 held exactly one polygon, with no section count before it.
    if (version == 4) {
        sections.emplace_back();
        ReadPolygon(stream, sections.back());
    } else if (version >= 5) {
        const int count = stream.ReadUInt16();
        for (int i = 0; i < count; ++i) {
            sections.emplace_back();
            ReadPolygon(stream, sections.back());
        }
    }
    std::uint8_t type = 0, suffix = 0;
    if (version >= 6) type = stream.ReadByte();
    if (version >= 7) suffix = stream.ReadByte();
    coreStirrup = core;
    bottomElevation = bottom;
    topElevation = top;
    steelSections = std::move(sections);
    columnType = type;
    stirrupSuffix = suffix;
    DaYang::Read(stream);
}

void ZhuDaYang::Write(sys::MemoryStream& stream) const {
    stream.WriteByte(kColumnRecordVersion);
    stream.WriteByte(coreStirrup.diameterByte);
    stream.WriteByte(coreStirrup.secondDiameterByte);
    stream.WriteInt16(coreStirrup.word);
    stream.WriteInt32(bottomElevation);
    stream.WriteInt32(topElevation);
    // The counts are 16 bits: a longer list would be cut short and the rest read as other fields.
    if (steelSections.size() > 0xFFFF) throw "err";
    stream.WriteInt16(static_cast<int>(steelSections.size()));
    for (const std::vector<sys::Point2d>& polygon : steelSections) {
        if (polygon.size() > 0xFFFF) throw "err";
        stream.WriteInt16(static_cast<int>(polygon.size()));
        for (const sys::Point2d& p : polygon) {
            stream.WriteFloat(static_cast<float>(p.x));
            stream.WriteFloat(static_cast<float>(p.y));
        }
    }
    stream.WriteByte(columnType);
    stream.WriteByte(stirrupSuffix);
    DaYang::Write(stream);
}

void ZhuDaYang::PlaceByOutline() {
    double minX = 0, minY = 0;
    if (!OutlineOrigin(minX, minY)) return;
    // The sections move before the base call, while the origin just found still describes the
    // unplaced outline. With an origin of (1000, 500) a point at (1200, 650) becomes (200, 150).
    for (std::vector<sys::Point2d>& polygon : steelSections)
        for (sys::Point2d& p : polygon)
            p = sys::Point2d(p.x - minX, p.y - minY);
    DaYang::PlaceByOutline();
}

std::wstring ZhuDaYang::BottomText() const {
    return DetailElevationText(bottomElevation, kFoundation, L"基础");
}

std::wstring ZhuDaYang::TopText() const {
    return DetailElevationText(topElevation, kTop, L"顶");
}

// BottomText passes the same end value, so a shown 基础 reads back as kFoundation.
void ZhuDaYang::SetBottomFromText(const std::wstring& text) {
    if (const auto level = DetailElevationFromText(text, kFoundation)) bottomElevation = *level;
}

void ZhuDaYang::SetTopFromText(const std::wstring& text) {
    if (const auto level = DetailElevationFromText(text, kTop)) topElevation = *level;
}

std::wstring ZhuDaYang::ColumnTypeText() const { return ColumnTypeName(columnType); }

std::wstring DetailListText(const ZhuDaYang& detail) {
    // A fresh detail without a project gives "GBZ1 0.000～3.000"; renaming it or changing either
    // elevation changes the key.
    return DetailKeyText(detail.name, detail.BottomText(), detail.TopText());
}

} // namespace pellimor
