// The wall's class descriptor, construction, copy, comparison and stored record.
//
// Record (version 22); var is the signed var-int, text a counted UTF-8 block:
//   byte 22 | text number | text memberName | byte fromSection | byte locked |
//   byte dowelMode | byte tieHook | byte concreteGrade | byte topFollowsRoof |
//   var bottomOffset, topOffset, thickness, innerCover, outerCover |
//   var n (rowCount; 1 when two equal rows) | var hookStyle |
//   n x {vertical notation 4 bytes, horizontal notation 4 bytes} |
//   tie: grade, diameter, uint16 across, uint16 along, byte pattern |
//   byte hasBulges (any path vertex) | var vertices, per vertex x, y (doubles),
//   double bulge (with hasBulges), var top offset, var bottom offset |
//   var segments, per segment its record (wall_records.h) |
//   var n + n x uint64 tie bars |
//   var n horizontal bars, per bar uint64 id, var k, k x 2 doubles offsets, k x int16
//   text positions |
//   var n + ids of vertical bars, strengthening bars, coping bars, coping stirrups, opening
//   bars | uint32 colour | var foundationThickness | coping (wall form, qiang_coping_spec.h)
//
// Older versions, as Read takes them: 5 to 20 carry two texts before the number, dropped;
// below 4 no number; below 3 no lock; below 14, 16, 17, 18 no dowelMode, tieHook,
// concreteGrade, topFollowsRoof; below 15 no covers; below 11 no hasBulges byte (bulges
// present), below 6 no bulges; 9 and 10 an int32 top offset per vertex (10 also a bottom one);
// up to 11 the vertex offsets become the wall's; below 8 one tie id alone; below 7 no text
// positions (all 50); below 13 no opening bars; below 19 no colour; below 20 no foundation
// thickness; below 22 no coping. A colour whose low 24 bits are 0 becomes the settings'
// computed colour when the wall lists bars, else their default colour.
#include <algorithm>
#include <cmath>
#include <new>

#include "plugins/durvane/common/record_reads.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace durvane {

namespace {

// The horizontal bars as their ids: the places of their labels are no part of the wall's value.
bool SameBarIds(const std::vector<HorizontalBarEntry>& a, const std::vector<HorizontalBarEntry>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const HorizontalBarEntry& x, const HorizontalBarEntry& y) { return x.barId == y.barId; });
}

void WriteIds(sys::WriteStream& s, const std::vector<std::uint64_t>& ids) {
    s.WriteVarInt(static_cast<std::int32_t>(ids.size()));
    for (std::uint64_t id : ids) s.WriteUInt64(id);
}

std::vector<std::uint64_t> ReadIds(sys::ReadStream& s) {
    std::vector<std::uint64_t> ids;
    const std::int32_t n = ReadVarCount(s);
    for (std::int32_t i = 0; i < n; ++i) ids.push_back(s.ReadUInt64());
    return ids;
}

} // namespace

const sys::ClassDescriptor CQiangGouJian::ClassDesc{"CQiangGouJian", &sys::ZrRebarOwner::ClassDesc,
                                                    &CQiangGouJian::Create};

sys::HandledObject* CQiangGouJian::Create() {
    return new (std::nothrow) CQiangGouJian();
}

CQiangGouJian::CQiangGouJian() {
    color_ = sys::Color(0);
    rows.fill(QiangLayerSpec::Default());
}

sys::HandledObject* CQiangGouJian::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CQiangGouJian& wall) {
        wall.lockHatch.Free();
        wall.path = path;
        wall.segments = segments;
        wall.bottomOffset = bottomOffset;
        wall.topOffset = topOffset;
        wall.thickness = thickness;
        wall.rows = rows;
        wall.rowCount = rowCount;
        wall.tieSpec = tieSpec;
        wall.memberName = memberName;
        wall.number = number;
        wall.tieBars = tieBars;
        wall.verticalBars = verticalBars;
        wall.strengtheningBars = strengtheningBars;
        wall.copingBars = copingBars;
        wall.copingStirrups = copingStirrups;
        wall.openingBars = openingBars;
        wall.horizontalBars = horizontalBars;
        wall.hookStyle = hookStyle;
        wall.fromSection = fromSection;
        wall.locked = locked;
        wall.dowelMode = dowelMode;
        wall.outerCover = outerCover;
        wall.innerCover = innerCover;
        wall.tieHook = tieHook;
        wall.concreteGrade = concreteGrade;
        wall.topFollowsRoof = topFollowsRoof;
        wall.foundationThickness = foundationThickness;
        wall.coping = coping;
    });
}

bool CQiangGouJian::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CQiangGouJian& o) -> bool {
        if (rowCount != o.rowCount) return false;
        const int compared = rowCount < 0 ? 0 : (rowCount > kMaxRows ? kMaxRows : rowCount);
        for (int i = 0; i < compared; ++i)
            if (!QiangLayerSpec::Equals(rows[static_cast<std::size_t>(i)], o.rows[static_cast<std::size_t>(i)])) return false;
        return path == o.path && segments == o.segments && bottomOffset == o.bottomOffset && topOffset == o.topOffset &&
               thickness == o.thickness && tieSpec.Equals(o.tieSpec) && memberName == o.memberName &&
               tieBars == o.tieBars && verticalBars == o.verticalBars && strengtheningBars == o.strengtheningBars &&
               copingBars == o.copingBars && copingStirrups == o.copingStirrups && openingBars == o.openingBars &&
               SameBarIds(horizontalBars, o.horizontalBars) && hookStyle == o.hookStyle && fromSection == o.fromSection &&
               locked == o.locked && number == o.number && dowelMode == o.dowelMode && outerCover == o.outerCover &&
               innerCover == o.innerCover && tieHook == o.tieHook && concreteGrade == o.concreteGrade &&
               topFollowsRoof == o.topFollowsRoof && color_.Value() == o.color_.Value() &&
               foundationThickness == o.foundationThickness && coping == o.coping;
    });
}

void CQiangGouJian::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kVersion);
    s.WriteWString(number.c_str());
    s.WriteWString(memberName.c_str());
    s.WriteByte(fromSection ? 1 : 0);
    s.WriteByte(locked ? 1 : 0);
    s.WriteByte(dowelMode);
    s.WriteByte(tieHook);
    s.WriteByte(concreteGrade);
    s.WriteByte(topFollowsRoof);
    s.WriteVarInt(bottomOffset);
    s.WriteVarInt(topOffset);
    s.WriteVarInt(thickness);
    s.WriteVarInt(innerCover);
    s.WriteVarInt(outerCover);
    const int stored = rowCount < 0 ? 0 : (rowCount > kMaxRows ? kMaxRows : rowCount);
    const bool twoEqual = rowCount == 2 && QiangLayerSpec::Equals(rows[0], rows[1]);
    const int n = twoEqual ? 1 : stored;
    s.WriteVarInt(n);
    s.WriteVarInt(hookStyle);
    for (int i = 0; i < n; ++i) {
        WriteAltSpacingSpec(s, rows[static_cast<std::size_t>(i)].vertical);
        WriteAltSpacingSpec(s, rows[static_cast<std::size_t>(i)].horizontal);
    }
    sys::WriteTieSpec(s, tieSpec);
    bool hasBulges = false;
    for (const WallPathVertex& v : path) hasBulges = hasBulges || std::fabs(v.bulge) > 0.001;
    s.WriteByte(hasBulges ? 1 : 0);
    s.WriteVarInt(static_cast<std::int32_t>(path.size()));
    for (const WallPathVertex& v : path) {
        s.WritePoint2d(v.point);
        if (hasBulges) s.WriteDouble(v.bulge);
        s.WriteVarInt(v.topOffset);
        s.WriteVarInt(v.bottomOffset);
    }
    s.WriteVarInt(static_cast<std::int32_t>(segments.size()));
    for (const WallSegment& segment : segments) segment.Write(s);
    WriteIds(s, tieBars);
    s.WriteVarInt(static_cast<std::int32_t>(horizontalBars.size()));
    for (const HorizontalBarEntry& entry : horizontalBars) {
        s.WriteUInt64(entry.barId);
        const std::size_t k = entry.displayOffsets.size();
        s.WriteVarInt(static_cast<std::int32_t>(k));
        for (const sys::Point2d& offset : entry.displayOffsets) s.WriteVector2d(offset);
        // One text position per offset, as the reader takes them.
        for (std::size_t i = 0; i < k; ++i)
            s.WriteInt16(static_cast<std::int16_t>(i < entry.textPositions.size() ? entry.textPositions[i] : 50));
    }
    WriteIds(s, verticalBars);
    WriteIds(s, strengtheningBars);
    WriteIds(s, copingBars);
    WriteIds(s, copingStirrups);
    WriteIds(s, openingBars);
    s.WriteUInt32(color_.Value());
    s.WriteVarInt(foundationThickness);
    coping.WriteWallRecord(s);
}

void CQiangGouJian::Read(sys::ReadStream* stream) {
    sys::ReadStream& s = *stream;
    const int v = s.ReadByte();
    if (v > kVersion) throw "err";
    lockHatch.Free();
    if (v >= 5 && v <= 20) {
        ReadText(s);
        ReadText(s);
    }
    if (v >= 4) number = ReadText(s);
    memberName = ReadText(s);
    fromSection = s.ReadByte() != 0 ? 1 : 0;
    if (v >= 3) locked = s.ReadByte() != 0 ? 1 : 0;
    if (v >= 14) dowelMode = s.ReadByte();
    if (v >= 16) tieHook = s.ReadByte();
    if (v >= 17) concreteGrade = s.ReadByte();
    if (v >= 18) topFollowsRoof = s.ReadByte();
    bottomOffset = s.ReadVarInt();
    topOffset = s.ReadVarInt();
    thickness = s.ReadVarInt();
    if (v >= 15) {
        innerCover = s.ReadVarInt();
        outerCover = s.ReadVarInt();
    }
    const std::int32_t n = ReadVarCount(s);
    if (n > kMaxRows) throw "err";
    hookStyle = static_cast<std::uint8_t>(s.ReadVarInt());
    for (int i = 0; i < n; ++i) {
        rows[static_cast<std::size_t>(i)].vertical = ReadAltSpacingSpec(s);
        rows[static_cast<std::size_t>(i)].horizontal = ReadAltSpacingSpec(s);
    }
    rowCount = n;
    if (n == 1) {
        rowCount = 2;
        rows[1] = rows[0];
    }
    tieSpec = sys::ReadTieSpec(s);
    ReadPath(s, v);
    segments.clear();
    const std::int32_t segmentCount = ReadVarCount(s);
    for (std::int32_t i = 0; i < segmentCount; ++i) {
        WallSegment segment;
        segment.Read(s);
        segments.push_back(std::move(segment));
    }
    if (v >= 8) tieBars = ReadIds(s);
    else tieBars = {s.ReadUInt64()};
    horizontalBars.clear();
    const std::int32_t entries = ReadVarCount(s);
    for (std::int32_t i = 0; i < entries; ++i) {
        HorizontalBarEntry entry;
        entry.barId = s.ReadUInt64();
        const std::int32_t k = ReadVarCount(s);
        for (std::int32_t j = 0; j < k; ++j) entry.displayOffsets.push_back(s.ReadVector2d());
        for (std::int32_t j = 0; j < k; ++j) entry.textPositions.push_back(v >= 7 ? s.ReadInt16() : 50);
        horizontalBars.push_back(std::move(entry));
    }
    verticalBars = ReadIds(s);
    strengtheningBars = ReadIds(s);
    copingBars = ReadIds(s);
    copingStirrups = ReadIds(s);
    if (v >= 13) openingBars = ReadIds(s);
    if (v >= 19) color_ = sys::Color(s.ReadUInt32());
    if (v >= 20) foundationThickness = s.ReadVarInt();
    if (v >= 22) coping.ReadWallRecord(s);
    FixColourAfterRead();
}

void CQiangGouJian::ReadPath(sys::ReadStream& s, int v) {
    const bool hasBulges = v >= 11 ? s.ReadByte() != 0 : true;
    path.clear();
    const std::int32_t n = ReadVarCount(s);
    for (std::int32_t i = 0; i < n; ++i) {
        WallPathVertex vertex;
        vertex.point = s.ReadPoint2d();
        if (v >= 6 && hasBulges) vertex.bulge = static_cast<float>(s.ReadDouble());
        if (v >= 11) {
            vertex.topOffset = s.ReadVarInt();
            vertex.bottomOffset = s.ReadVarInt();
        } else if (v == 9 || v == 10) {
            vertex.topOffset = s.ReadInt32();
            if (v == 10) vertex.bottomOffset = s.ReadInt32();
        }
        if (v <= 11) {
            vertex.topOffset = topOffset;
            vertex.bottomOffset = bottomOffset;
        }
        path.push_back(vertex);
    }
}

void CQiangGouJian::FixColourAfterRead() {
    if ((color_.Value() & 0xFFFFFFu) != 0) return;
    const QiangSetting& settings = ModuleWallSettings();
    color_ = sys::Color(EntityColourWord(HasBars() ? settings.CalculatedColour : settings.DefaultColour));
}

} // namespace durvane
