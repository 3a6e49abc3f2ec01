/*
 * Stores a wall section to a stream, reads it back, and keeps its levels in step with the floors
 * it overlaps. Write and Read mirror each other field by field through nested records, so a change
 * on one side needs the same change on the other. Levels run from the lowest up, level 0 being on
 * the floor that holds bottom; LevelRange and LevelOfFloor count from that floor. The floor list
 * is passed to each call and not kept, so the level count matches it only after ResetLevels,
 * SetBottom or SetTop has run with the same list.
 */
#include "plugins/durvane/sections/wall_section_record.h"

#include <algorithm>

#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/record_reads.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/plugin/rebar_spacing_spec_stream.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace durvane {

namespace {

// Each number is both the version byte written and the highest one accepted on reading. Raising
// one means its reader must still take the older layout.
constexpr int kRecordVersion = 3;
constexpr int kLevelVersion = 2;
constexpr int kLayerVersion = 2;
constexpr int kPartVersion = 2;
constexpr int kJointVersion = 3;

// The top edge is excluded, so an elevation shared by two floors belongs to the upper one: with
// floors 0 to 3000 and 3000 to 6000, 3000 lies in the second.
bool Contains(const SectionFloor& f, std::int32_t e) {
    return f.floorBottom <= e && e < f.floorBottom + f.storeyHeight;
}

int OverlappedFloors(std::int32_t bottom, std::int32_t top, const std::vector<SectionFloor>& floors) {
    int n = 0;
    for (const SectionFloor& f : floors)
        if (bottom < f.floorBottom + f.storeyHeight && f.floorBottom < top) ++n;
    return n;
}

void WriteLayer(sys::WriteStream& s, const QiangLayerSpec& layer) {
    s.WriteByte(kLayerVersion);
    WriteAltSpacingSpec(s, layer.horizontal);
    WriteAltSpacingSpec(s, layer.vertical);
}

void ReadLayer(sys::ReadStream& s, QiangLayerSpec& layer) {
    // The thrown value is a string literal, so a handler must catch const char*; one for
    // std::exception does not see it.
    if (s.ReadByte() > kLayerVersion) throw "err";
    layer.horizontal = ReadAltSpacingSpec(s);
    layer.vertical = ReadAltSpacingSpec(s);
}

} // namespace

void SectionStrengtheningBar::Write(sys::WriteStream& s) const {
    s.WriteByte(kPartVersion);
    sys::WriteSpacingSpec(s, spec);
    s.WriteWString(upperText.c_str());
    s.WriteWString(lowerText.c_str());
    s.WriteWString(bendText.c_str());
}

void SectionStrengtheningBar::Read(sys::ReadStream& s) {
    if (s.ReadByte() > kPartVersion) throw "err";
    spec = sys::ReadSpacingSpec(s);
    upperText = ReadText(s);
    lowerText = ReadText(s);
    bendText = ReadText(s);
}

void SectionJointSpec::Write(sys::WriteStream& s) const {
    s.WriteByte(kJointVersion);
    // Heights go out as signed 16-bit values, so the unset mark -1 survives the round trip; a
    // height above 32767 would not.
    s.WriteInt16(static_cast<std::int16_t>(leftHeight));
    s.WriteInt16(static_cast<std::int16_t>(rightHeight));
    s.WriteWString(leftText.c_str());
    s.WriteWString(rightText.c_str());
    s.WriteWString(middleText.c_str());
    s.WriteInt16(static_cast<std::int16_t>(leftKind));
    s.WriteInt16(static_cast<std::int16_t>(rightKind));
    s.WriteInt16(static_cast<std::int16_t>(middleKind));
}

void SectionJointSpec::Read(sys::ReadStream& s) {
    const int version = s.ReadByte();
    if (version > kJointVersion) throw "err";
    leftHeight = s.ReadInt16();
    rightHeight = s.ReadInt16();
    if (version < 3) {
        leftText = rightText = middleText = ReadText(s);
        leftKind = rightKind = middleKind = s.ReadInt16();
        // Reading on would consume bytes that belong to whatever follows the joints in the stream.
        return;
    }
    leftText = ReadText(s);
    rightText = ReadText(s);
    middleText = ReadText(s);
    leftKind = s.ReadInt16();
    rightKind = s.ReadInt16();
    middleKind = s.ReadInt16();
}

void WallSectionLevel::ClampJoints(std::int32_t levelBottom, std::int32_t levelTop) {
    const double h = static_cast<double>(levelTop) - levelBottom;
    auto clamp = [&](std::int32_t& height, double fraction) {
        // With a storey of 3000, a height of 2500 exceeds 2010 and becomes 1980, while 2000 stays.
        // An unset left height becomes 750 and an unset right one 1500.
        if (height > 0.67 * h) height = static_cast<std::int32_t>(0.66 * h);
        if (height == -1) height = static_cast<std::int32_t>(fraction * h);
    };
    clamp(joints.leftHeight, 0.25);
    clamp(joints.rightHeight, 0.5);
}

void WallSectionLevel::Write(sys::WriteStream& s) const {
    s.WriteByte(kLevelVersion);
    s.WriteInt16(static_cast<std::int16_t>(thickness));
    WriteLayer(s, right);
    WriteLayer(s, left);
    WriteLayer(s, middle);
    s.WriteInt16(static_cast<std::int16_t>(layers));
    sys::WriteTieSpec(s, ties);
    // No count is written for these parts, so the array size of 2 is itself part of the record
    // layout.
    for (const SectionStrengtheningBar& part : topParts) part.Write(s);
    coping.WriteSectionRecord(s);
    s.WriteInt16(static_cast<std::int16_t>(offset));
    joints.Write(s);
}

void WallSectionLevel::Read(sys::ReadStream& s) {
    if (s.ReadByte() > kLevelVersion) throw "err";
    thickness = s.ReadInt16();
    ReadLayer(s, right);
    ReadLayer(s, left);
    ReadLayer(s, middle);
    layers = s.ReadInt16();
    ties = sys::ReadTieSpec(s);
    for (SectionStrengtheningBar& part : topParts) part.Read(s);
    coping.ReadSectionRecord(s);
    offset = s.ReadInt16();
    joints.Read(s);
}

void WallSectionRecord::Write(sys::WriteStream& s) const {
    s.WriteByte(kRecordVersion);
    s.WriteWString(name.c_str());
    s.WriteVarInt(bottom);
    s.WriteVarInt(top);
    s.WriteInt16(static_cast<std::int16_t>(levels.size()));
    for (const WallSectionLevel& level : levels) level.Write(s);
    for (const SectionStrengtheningBar& part : bottomParts) part.Write(s);
    bottomCoping.WriteSectionRecord(s);
    // The middle texts come last, so the first four keep the same place in older and newer
    // records.
    for (const std::wstring* text : {&rightBottomText, &leftBottomText, &rightTopText, &leftTopText, &middleBottomText,
                                     &middleTopText})
        s.WriteWString(text->c_str());
}

// Fields are replaced as they are read, so a throw partway leaves the record a mix of old and new
// values.
void WallSectionRecord::Read(sys::ReadStream& s) {
    const int version = s.ReadByte();
    if (version > kRecordVersion) throw "err";
    name = ReadText(s);
    bottom = s.ReadVarInt();
    top = s.ReadVarInt();
    levels.clear();
    const int count = s.ReadInt16();
    for (int i = 0; i < count; ++i) {
        WallSectionLevel level;
        level.Read(s);
        levels.push_back(std::move(level));
    }
    for (SectionStrengtheningBar& part : bottomParts) part.Read(s);
    bottomCoping.ReadSectionRecord(s);
    rightBottomText = ReadText(s);
    leftBottomText = ReadText(s);
    rightTopText = ReadText(s);
    leftTopText = ReadText(s);
    if (version >= 3) {
        middleBottomText = ReadText(s);
        middleTopText = ReadText(s);
    } else {
        middleBottomText = rightBottomText;
        middleTopText = rightTopText;
    }
}

void WallSectionRecord::ResetLevels(const std::vector<SectionFloor>& floors) {
    levels.assign(static_cast<std::size_t>(OverlappedFloors(bottom, top, floors)), WallSectionLevel());
}

// Levels are added and removed at the front, so the upper ones keep their contents while their
// indices shift. When a section of 2 levels is lowered into one more floor it gets 3, the first a
// full copy of the former first. Overlapping no floor removes them all, and later growth then
// starts from a default level.
int WallSectionRecord::SetBottom(std::int32_t value, const std::vector<SectionFloor>& floors) {
    bottom = value;
    const std::size_t n = static_cast<std::size_t>(OverlappedFloors(bottom, top, floors));
    while (levels.size() < n) {
        const WallSectionLevel lowest = levels.empty() ? WallSectionLevel() : levels.front();
        levels.insert(levels.begin(), lowest);
    }
    while (levels.size() > n) levels.erase(levels.begin());
    return static_cast<int>(levels.size());
}

void WallSectionRecord::SetTop(int kind, std::int32_t value, const std::vector<SectionFloor>& floors) {
    top = value;
    // With any other kind the level count can differ from the floors overlapped until a later call
    // sets it.
    if (kind != 1) return;
    const std::size_t n = static_cast<std::size_t>(OverlappedFloors(bottom, top, floors));
    while (levels.size() < n) {
        const WallSectionLevel highest = levels.empty() ? WallSectionLevel() : levels.back();
        levels.push_back(highest);
    }
    while (levels.size() > n) levels.pop_back();
}

void WallSectionRecord::LevelRange(int level, const std::vector<SectionFloor>& floors, std::int32_t& levelBottom,
                                   std::int32_t& levelTop) const {
    int b = -1;
    for (std::size_t i = 0; i < floors.size(); ++i)
        if (Contains(floors[i], bottom)) b = static_cast<int>(i);
    if (b >= 0) {
        // On a section whose bottom lies on floor index 2, level 1 is floor index 3.
        const long j = static_cast<long>(b) + level;
        if (j < 0 || j >= static_cast<long>(floors.size())) return;
        const SectionFloor& f = floors[static_cast<std::size_t>(j)];
        levelBottom = f.floorBottom;
        levelTop = f.floorBottom + f.storeyHeight;
        // The end levels are cut to the section itself: with bottom 500, top 4500 and storeys of
        // 3000 from 0, level 0 gives 500 to 3000 and level 1 gives 3000 to 4500. A lone level gets
        // both cuts.
        if (level == 0) levelBottom = bottom;
        if (level == static_cast<int>(levels.size()) - 1) levelTop = top;
        return;
    }
    if (!floors.empty() && floors[0].floorBottom > bottom) {
        levelBottom = floors[0].floorBottom + bottom;
        levelTop = floors[0].floorBottom + top;
    }
}

// The list must run lowest first, since the search ends at the first floor that holds bottom or
// starts above it. A bottom of 3500 on a floor that begins at 3000 and really lies at 10000 gives
// 10500.
std::int32_t WallSectionRecord::BottomElevation(const std::vector<SectionFloor>& floors) const {
    for (const SectionFloor& f : floors) {
        int real = 0;
        if (Contains(f, bottom)) {
            GetFloorInfo(f.floor, nullptr, nullptr, &real);
            return real + bottom - f.floorBottom;
        }
        if (f.floorBottom > bottom) {
            GetFloorInfo(f.floor, nullptr, nullptr, &real);
            return bottom + real;
        }
    }
    return bottom;
}

// The result points into levels, so it is valid only until that vector changes.
const WallSectionLevel* WallSectionRecord::LevelOfFloor(std::uint64_t floor,
                                                        const std::vector<SectionFloor>& floors) const {
    if (floor == 0) {
        sys::Database* database = OpenDatabase();
        floor = database != nullptr ? database->CurrentFloorId() : 0;
    }
    std::size_t i = floors.size();
    for (std::size_t k = 0; k < floors.size(); ++k) {
        if (Contains(floors[k], bottom)) {
            i = k;
            break;
        }
    }
    std::size_t j = floors.size();
    for (std::size_t k = 0; k < floors.size(); ++k) {
        if (floors[k].floor == floor) {
            j = k;
            break;
        }
    }
    const long d = static_cast<long>(j) - static_cast<long>(i);
    // Both must be floors of the list: a floor not found would otherwise answer the level of
    // whatever floor lies that far above the bottom's.
    if (j < floors.size() && i < floors.size() && d >= 0 && d < static_cast<long>(levels.size()))
        return &levels[static_cast<std::size_t>(d)];
    // A section that starts below the first floor has no floor to count from, so its lowest level
    // answers for the first floor, provided the section reaches up to it.
    const bool noFloorHoldsBottom = i == floors.size();
    if (j == 0 && noFloorHoldsBottom && !floors.empty() && bottom < floors[0].floorBottom &&
        top >= floors[0].floorBottom && !levels.empty())
        return &levels.front();
    return nullptr;
}

// With offsets 10 and 20, level 1 lies at x0 + 60, while level 0 stays at x0 whatever its offset.
// A level past the end sums all the offsets.
std::int32_t WallSectionRecord::LevelX(int level, std::int32_t x0) const {
    if (level <= 0) return x0;
    std::int32_t sum = 0;
    for (int i = 0; i <= level && static_cast<std::size_t>(i) < levels.size(); ++i)
        sum += levels[static_cast<std::size_t>(i)].offset;
    return x0 + 2 * sum;
}

std::int32_t WallSectionRecord::MaxThickness() const {
    std::int32_t t = 200;
    for (const WallSectionLevel& level : levels) t = std::max(t, level.thickness);
    return t;
}

} // namespace durvane
