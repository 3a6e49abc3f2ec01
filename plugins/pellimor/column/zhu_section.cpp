/*
 * Computes a column's levels, converts its footing stirrups to and from text, and compares and
 * serializes the record. Heights and elevations are worked out on demand from the floor's data
 * plus the stored offsets, so nothing here has to be refreshed when a floor changes. The footing
 * thickness shares one integer with two support codes and an "assumed" sign, and its getters and
 * setters test for these before using the number. Equals, Write and Read cover the same members
 * and have to be changed together.
 */
#include "plugins/pellimor/column/zhu_section.h"

#include <cstdlib>

#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/detail/item_records.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace pellimor {

namespace {

// Taking 64 bits lets -2147483648 be negated; the result, 2147483648, is then clamped to
// 2147483647.
std::int32_t Magnitude(std::int64_t v) {
    const std::int64_t m = v < 0 ? -v : v;
    return m > 2147483647 ? 2147483647 : static_cast<std::int32_t>(m);
}

} // namespace

ZhuSection::ZhuSection() {
    stirrupSpec.AssignText(L"");
    coreStirrupSpec.AssignText(L"");
    footingStirrupSpec.AssignText(L"");
}

std::int32_t ZhuSection::FoundationThickness() const {
    if (footingThickness == kStandsOnColumn || footingThickness == kStandsOnBeam) return 0;
    return footingThickness < 0 ? -footingThickness : footingThickness;
}

// The sign carries the assumed state, so setting 600 over -500 stores -600. Over a code of 1 or 2
// the call does nothing.
void ZhuSection::SetFoundationThickness(std::int32_t thickness) {
    if (footingThickness == kStandsOnColumn || footingThickness == kStandsOnBeam) return;
    footingThickness = footingThickness < 0 ? -thickness : thickness;
}

// With a storey of 3000, topOffset 200 and bottomOffset -500 the height is 3700. The sum is formed
// in 64 bits, so extreme offsets are clamped by Magnitude and don't overflow. A top below the
// bottom still gives a positive height.
std::int32_t ZhuSection::Height(std::uint64_t floorId) const {
    int storey = 0;
    GetFloorInfo(floorId, nullptr, &storey, nullptr);
    return Magnitude(std::int64_t{storey} + topOffset - bottomOffset);
}

std::int32_t ZhuSection::BottomElevation(std::uint64_t floorId) const {
    int bottom = 0;
    GetFloorInfo(floorId, nullptr, nullptr, &bottom);
    // Adding as unsigned makes an overflow wrap round; a signed overflow would be undefined.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bottom) + static_cast<std::uint32_t>(bottomOffset));
}

void ZhuSection::SetTop(std::int32_t value, bool asMode) {
    if (!asMode) {
        topOffset = value;
        return;
    }
    // Returning to mode 0 from another mode drops the old offset. Setting 0 when the mode is
    // already 0, or choosing a nonzero mode, keeps it, so the test must come before topMode is
    // overwritten.
    if (value == 0 && topMode != 0) topOffset = 0;
    topMode = static_cast<std::uint8_t>(value & 0xFF);
}

void ZhuSection::SetFoundationSupport(int n) {
    if (n == 0) flags = 0;
    if (n == 1) flags |= 1;
}

void ZhuSection::SetFoundationStirrupText(const wchar_t* text) {
    // The count form is tried first. "4C10" is stored as the bar C10 with 4 in the spacing part,
    // and no flag records which form was used; FoundationStirrupText tells them apart by size
    // alone. Null is read as empty text.
    const sys::RebarCountSpec count = sys::RebarCountSpec::FromText(text != nullptr ? text : L"");
    if (count.IsValid()) {
        footingStirrupSpec.Set(count.Spec(), count.count);
        return;
    }
    const sys::RebarSpacingSpec spacing = sys::RebarSpacingSpec::FromText(text != nullptr ? text : L"");
    if (spacing.IsValid()) {
        footingStirrupSpec = spacing;
        return;
    }
    footingStirrupSpec.Clear();
}

void ZhuSection::FoundationStirrupText(std::wstring* text) const {
    const sys::RebarSpacingSpec& spec = footingStirrupSpec;
    if (spec.Spacing() > 49) {
        wchar_t spacingText[sys::RebarSpacingSpec::kFormatCapacity] = {};
        spec.Format(spacingText, true);
        *text = spacingText;
        return;
    }
    // Rebuilds the count notation from the spacing notation that holds it, reversing the packing
    // in SetFoundationStirrupText: a stored spacing of 4 becomes the count again.
    sys::RebarCountSpec count;
    const sys::GradeDiameter bar = spec.Spec();
    count.count = static_cast<std::uint16_t>(spec.Spacing());
    count.gradeByte = bar.grade;
    count.diameterByte = bar.diameter;
    wchar_t countText[sys::RebarCountSpec::kFormatCapacity] = {};
    count.Format(countText, true);
    *text = countText;
}

std::int32_t ZhuSection::FootingThicknessValue() const {
    if (footingThickness < 0) return Magnitude(footingThickness);
    if (footingThickness == kStandsOnColumn || footingThickness == kStandsOnBeam) return 0;
    return footingThickness;
}

void ZhuSection::SetFootingThickness(std::int32_t value) {
    if (footingThickness < 0) {
        // -2147483648 has no positive counterpart in 32 bits, so it is replaced by the largest
        // value. Other values are negated to keep the thickness assumed: 400 over -500 stores
        // -400.
        footingThickness = value == -2147483647 - 1 ? 2147483647 : -value;
        return;
    }
    if (footingThickness == kStandsOnColumn || footingThickness == kStandsOnBeam) return;
    footingThickness = value;
}

// Compares the notations by their parts. A member added to the record must be added here too, or
// changes to it would go unnoticed.
bool ZhuSection::Equals(const ZhuSection& o) const {
    return topDeduction == o.topDeduction && bottomOffset == o.bottomOffset &&
           bottomDenseLength == o.bottomDenseLength && topDenseLength == o.topDenseLength &&
           stirrupSpec.diameterByte == o.stirrupSpec.diameterByte &&
           stirrupSpec.secondDiameterByte == o.stirrupSpec.secondDiameterByte &&
           stirrupSpec.word == o.stirrupSpec.word && stirrupSpec.normalSpacing == o.stirrupSpec.normalSpacing &&
           stirrupSuffix == o.stirrupSuffix && coreStirrupSpec.diameterByte == o.coreStirrupSpec.diameterByte &&
           coreStirrupSpec.secondDiameterByte == o.coreStirrupSpec.secondDiameterByte &&
           coreStirrupSpec.word == o.coreStirrupSpec.word &&
           footingStirrupSpec.diameterByte == o.footingStirrupSpec.diameterByte &&
           footingStirrupSpec.word == o.footingStirrupSpec.word && name == o.name &&
           stirrupCover == o.stirrupCover && footingThickness == o.footingThickness && flags == o.flags &&
           topOffset == o.topOffset && topMode == o.topMode;
}

// The order is the file format. Read takes the fields in the same order, so a new field needs a
// higher kRecordVersion and a version test at the same place in Read.
void ZhuSection::Write(sys::WriteStream& s) const {
    s.WriteByte(kRecordVersion);
    s.WriteInt32(topDeduction);
    s.WriteVarInt(bottomOffset);
    s.WriteVarInt(topOffset);
    s.WriteVarInt(bottomDenseLength);
    s.WriteVarInt(topDenseLength);
    s.WriteVarInt(footingThickness);
    s.WriteByte(flags);
    s.WriteByte(topMode);
    WriteStirrupNotation(s, stirrupSpec);
    s.Write(&coreStirrupSpec.diameterByte, 1);
    s.Write(&coreStirrupSpec.secondDiameterByte, 1);
    s.Write(&coreStirrupSpec.word, 2);
    s.Write(&footingStirrupSpec.diameterByte, 1);
    s.Write(&footingStirrupSpec.word, 2);
    WriteText(s, name);
    s.WriteVarInt(stirrupCover);
    s.WriteByte(stirrupSuffix);
}

// A field that the record's version lacks keeps the value the object already has: reading a
// version 4 record leaves flags, topMode, footingStirrupSpec and stirrupSuffix as they were.
// Reading into a new object therefore gives the defaults.
void ZhuSection::Read(sys::ReadStream& s) {
    const int version = ReadVersion(s, kRecordVersion);
    topDeduction = s.ReadInt32();
    bottomOffset = s.ReadVarInt();
    // The var-int form holds no -2147483648: its writer leaves it one above.
    if (bottomOffset == -2147483647) bottomOffset = -2147483647 - 1;
    topOffset = s.ReadVarInt();
    bottomDenseLength = s.ReadVarInt();
    topDenseLength = s.ReadVarInt();
    footingThickness = s.ReadVarInt();
    if (version >= 5) flags = s.ReadByte();
    if (version >= 7) topMode = s.ReadByte();
    if (version >= 2) stirrupSpec = ReadStirrupNotation(s, version == 2);
    if (version >= 4) {
        ReadRaw(s, &coreStirrupSpec.diameterByte, 1);
        ReadRaw(s, &coreStirrupSpec.secondDiameterByte, 1);
        ReadRaw(s, &coreStirrupSpec.word, 2);
    } else {
        std::uint8_t diameter = 0;
        std::uint16_t word = 0;
        ReadRaw(s, &diameter, 1);
        ReadRaw(s, &word, 2);
        coreStirrupSpec.diameterByte = diameter;
        // The older form has a single diameter, so the second is cleared explicitly; otherwise a
        // value from before the read would remain.
        coreStirrupSpec.secondDiameterByte = 0;
        coreStirrupSpec.word = word;
    }
    if (version >= 6) {
        ReadRaw(s, &footingStirrupSpec.diameterByte, 1);
        ReadRaw(s, &footingStirrupSpec.word, 2);
    }
    name = ReadText(s);
    stirrupCover = s.ReadVarInt();
    if (version >= 8) stirrupSuffix = s.ReadByte();
}

} // namespace pellimor
