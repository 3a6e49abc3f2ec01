// The column's stream record.
//
// Version 18: u8 18 | u8 flags | f64 m00 m01 m10 m11 m30 m31 of the placement | u8 locked |
// u8 concreteGrade | u16 n + n u64 bar ids | u16 n + n u64 stirrup-set ids | section
// (zhu_section.h) | u16 n outlines (3 floats a vertex) | u16 n stirrup items | u16 n bar dots
// | [bit 3] f64 x, y label offset | [bit 0] u16 n annotations | text number | [bit 2] u16 n
// polylines, each u16 k + k f32 pairs | [bit 1] u16 n rectangles, each 4 f32 pairs | u8
// upperFloorFlag | [bit 4] f32 lean angle, f32 lean offset | u8 columnType | u8 cap present
// [+ the cap] | u8 seismicGrade | u8 topByRoofLine | u32 colour.
// Flags: bit 0 annotations, bit 1 rectangles, bit 2 polylines, bit 3 a label offset longer
// than 1, bit 4 a lean above 1 mm.
//
// Versions 0 to 11 carry no flags: placement | [5] locked | ids, section, outlines, stirrup
// items, bar dots | [3] label offset | [4] annotations | [6] number | [7] two texts, dropped |
// [8] a single polyline | [9] polylines | [10] rectangles | [11] upperFloorFlag. From 12 on:
// [13] concrete grade, [14] type, [15] cap, [16] seismic grade, [17] roof-line flag,
// [18] colour. From 12 on a colour without red, green and blue takes the settings' colour.
#include <cmath>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/stored_angle.h"
#include "plugins/pellimor/detail/item_records.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"
#include "tolvek/sys/plugin/staged_read.h"

namespace pellimor {

namespace {

constexpr std::uint8_t kHasAnnotations = 0x01;
constexpr std::uint8_t kHasRectangles = 0x02;
constexpr std::uint8_t kHasPolylines = 0x04;
constexpr std::uint8_t kHasLabelOffset = 0x08;
constexpr std::uint8_t kHasLean = 0x10;
constexpr int kOutlineFloats = 3;

// Lists grow item by item as the data comes, so that a count never sizes what the data
// does not back.
template <typename T, typename ReadItem> std::vector<T> ReadItems(sys::ReadStream& s, ReadItem read) {
    const int n = s.ReadUInt16();
    std::vector<T> items;
    for (int i = 0; i < n; ++i) {
        T item;
        read(item);
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<sys::Point2d> ReadFloatPoints(sys::ReadStream& s, int n) {
    std::vector<sys::Point2d> points;
    for (int i = 0; i < n; ++i) {
        const float x = s.ReadFloat();
        const float y = s.ReadFloat();
        points.emplace_back(x, y);
    }
    return points;
}

std::vector<std::vector<sys::Point2d>> ReadPolylines(sys::ReadStream& s) {
    const int n = s.ReadUInt16();
    std::vector<std::vector<sys::Point2d>> polylines;
    for (int i = 0; i < n; ++i)
        polylines.push_back(ReadFloatPoints(s, s.ReadUInt16()));
    return polylines;
}

std::vector<JvXing_Base> ReadRectangles(sys::ReadStream& s) {
    return ReadItems<JvXing_Base>(s, [&s](JvXing_Base& r) {
        for (sys::PolyVertex& corner : r.corners) {
            const float x = s.ReadFloat();
            const float y = s.ReadFloat();
            corner = sys::PolyVertex(sys::Point2d(x, y), 0.0f);
        }
    });
}

} // namespace

void CZhuGouJian::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    std::uint8_t flags = 0;
    if (!sectionAnnotations.empty()) flags |= kHasAnnotations;
    if (!sectionRectangles.empty()) flags |= kHasRectangles;
    if (!sectionPolylines.empty()) flags |= kHasPolylines;
    if (labelOffset.x * labelOffset.x + labelOffset.y * labelOffset.y > 1.0) flags |= kHasLabelOffset;
    if (std::fabs(tiltOffset) > 1.0) flags |= kHasLean;

    s.WriteByte(kRecordVersion);
    s.WriteByte(flags);
    for (const double v : {placement.m[0][0], placement.m[0][1], placement.m[1][0], placement.m[1][1],
                           placement.m[3][0], placement.m[3][1]})
        s.WriteDouble(v);
    s.WriteByte(locked);
    s.WriteByte(concreteGrade);
    WriteIdList(s, barRebarIds);
    WriteIdList(s, stirrupRebarIds);
    section.Write(s);
    s.WriteUInt16(RecordCount16(sectionOutlines.size()));
    for (const BianKuang_Base& outline : sectionOutlines)
        outline.SaveToStream(s, kOutlineFloats);
    s.WriteUInt16(RecordCount16(sectionStirrups.size()));
    for (const GuJin_Base& stirrup : sectionStirrups)
        stirrup.SaveToStream(s);
    s.WriteUInt16(RecordCount16(sectionBarDots.size()));
    for (const DianJin_Base& dot : sectionBarDots)
        dot.SaveToStream(s);
    if (flags & kHasLabelOffset) {
        s.WriteDouble(labelOffset.x);
        s.WriteDouble(labelOffset.y);
    }
    if (flags & kHasAnnotations) {
        s.WriteUInt16(RecordCount16(sectionAnnotations.size()));
        for (const BiaoZhu_Base& annotation : sectionAnnotations)
            annotation.SaveToStream(s);
    }
    WriteText(s, number);
    if (flags & kHasPolylines) {
        s.WriteUInt16(RecordCount16(sectionPolylines.size()));
        for (const auto& polyline : sectionPolylines) {
            s.WriteUInt16(RecordCount16(polyline.size()));
            for (const sys::Point2d& p : polyline) {
                s.WriteFloat(static_cast<float>(p.x));
                s.WriteFloat(static_cast<float>(p.y));
            }
        }
    }
    if (flags & kHasRectangles) {
        s.WriteUInt16(RecordCount16(sectionRectangles.size()));
        for (const JvXing_Base& r : sectionRectangles)
            for (const sys::PolyVertex& corner : r.corners) {
                s.WriteFloat(static_cast<float>(corner.point.x));
                s.WriteFloat(static_cast<float>(corner.point.y));
            }
    }
    s.WriteByte(upperFloorFlag);
    if (flags & kHasLean) {
        s.WriteFloat(StoredAngleOf(tiltDirection));
        s.WriteFloat(static_cast<float>(tiltOffset));
    }
    s.WriteByte(columnType);
    s.WriteByte(HasCap() ? 1 : 0);
    if (HasCap()) cap.Write(s);
    s.WriteByte(seismicGrade);
    s.WriteByte(topByRoofLine);
    s.WriteUInt32(color_.Value());
}

void CZhuGouJian::Read(sys::ReadStream* stream) {
    sys::ReadStaged(*this, *stream, &CZhuGouJian::ReadRecord);
    // The hatch of a locked column was built from the outline it had; the outline read may
    // differ, so it is built again at the next drawing.
    hatchCache.Free();
}

void CZhuGouJian::ReadRecord(sys::ReadStream& s) {
    const int version = ReadVersion(s, kRecordVersion);
    const std::uint8_t flags = version >= 12 ? s.ReadByte() : 0;
    placement.m[0][0] = s.ReadDouble();
    placement.m[0][1] = s.ReadDouble();
    placement.m[1][0] = s.ReadDouble();
    placement.m[1][1] = s.ReadDouble();
    placement.m[3][0] = s.ReadDouble();
    placement.m[3][1] = s.ReadDouble();
    if (version >= 5) locked = s.ReadByte() != 0 ? 1 : 0;
    if (version >= 13) concreteGrade = s.ReadByte();
    barRebarIds = ReadIdList(s);
    stirrupRebarIds = ReadIdList(s);
    section.Read(s);
    sectionOutlines = ReadItems<BianKuang_Base>(s, [&s](BianKuang_Base& o) { o.LoadFromStream(s, kOutlineFloats); });
    sectionStirrups = ReadItems<GuJin_Base>(s, [&s](GuJin_Base& g) { g.LoadFromStream(s); });
    sectionBarDots = ReadItems<DianJin_Base>(s, [&s](DianJin_Base& d) { d.LoadFromStream(s); });
    const auto readAnnotations = [&s] {
        return ReadItems<BiaoZhu_Base>(s, [&s](BiaoZhu_Base& a) { a.LoadFromStream(s); });
    };

    if (version < 12) {
        if (version >= 3) {
            labelOffset.x = s.ReadDouble();
            labelOffset.y = s.ReadDouble();
        }
        if (version >= 4) sectionAnnotations = readAnnotations();
        if (version >= 6) number = ReadText(s);
        if (version >= 7) {
            ReadText(s);
            ReadText(s);
        }
        if (version == 8) sectionPolylines = {ReadFloatPoints(s, s.ReadUInt16())};
        if (version >= 9) sectionPolylines = ReadPolylines(s);
        if (version >= 10) sectionRectangles = ReadRectangles(s);
        if (version >= 11) upperFloorFlag = s.ReadByte() != 0 ? 1 : 0;
        return;
    }

    if (flags & kHasLabelOffset) {
        labelOffset.x = s.ReadDouble();
        labelOffset.y = s.ReadDouble();
    }
    if (flags & kHasAnnotations) sectionAnnotations = readAnnotations();
    number = ReadText(s);
    if (flags & kHasPolylines) sectionPolylines = ReadPolylines(s);
    if (flags & kHasRectangles) sectionRectangles = ReadRectangles(s);
    upperFloorFlag = s.ReadByte() != 0 ? 1 : 0;
    if (flags & kHasLean) {
        tiltDirection = DirectionFromStoredAngle(s.ReadFloat());
        tiltOffset = s.ReadFloat();
    }
    if (version >= 14) columnType = s.ReadByte();
    if (version >= 15) {
        if (s.ReadByte() != 0)
            cap.Read(s, this);
        else
            cap.SetOwner(nullptr);
    }
    if (version >= 16) seismicGrade = s.ReadByte();
    if (version >= 17) topByRoofLine = s.ReadByte();
    if (version >= 18) color_ = sys::Color(s.ReadUInt32());
    if ((color_.Value() & 0xFFFFFF) == 0) {
        const ColumnProjectSettings& settings = CurrentColumnSettings();
        const Rgb rgb = HasBars() ? settings.ComputedColourRgb() : settings.DefaultColourRgb();
        color_ = sys::Color::FromRgb(rgb[0], rgb[1], rgb[2]);
    }
}

} // namespace pellimor
