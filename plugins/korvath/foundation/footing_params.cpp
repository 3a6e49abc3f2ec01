/*
 * Fills, compares and stores the parameters of an isolated footing, adding the two bar meshes to
 * what the base block does for itself. The binary stream carries the complete record including its
 * flags, while the settings section carries only the name, bars and tier sizes. For that reason
 * Read finds the kind in the data, but ReadXml has to be told it.
 */
#include "plugins/korvath/foundation/footing_params.h"

#include <algorithm>

#include "plugins/korvath/foundation/bar_grade_codes.h"
#include "plugins/korvath/foundation/bar_pair_text.h"
#include "plugins/korvath/foundation/section_fields.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {

namespace {

// Lower limit for the base sizes and both tier heights when they come from the settings.
constexpr int kMinSectionSize = 300;

} // namespace

FootingParams::FootingParams() {
    name = L"DJ-1";
    tiers[0] = {0.0, 0.0, 1400.0, 1400.0, 300.0};
    barsX.Set(kGradeC, 8, 150);
    barsY.Set(kGradeC, 8, 150);
}

FootingParams FootingParams::ForKind(int kind) {
    FootingParams p;
    // The mask drops everything but the kind, so the raft bar bits and the unplaced bit start
    // clear.
    p.flags = static_cast<std::uint8_t>(kind & kKindBits);
    p.name = kind == kStepped ? L"DJj-1" : (kind == kSloped ? L"DJp-1" : L"DJ-1");
    p.tiers[1] = {0.0, 0.0, 0.0, 0.0, 300.0};
    return p;
}

std::wstring FootingParams::BarsText(int which) const {
    return FormatBarPair(barsX, barsY, which);
}

void FootingParams::SetBarsText(std::wstring_view text, int which) {
    ParseBarPair(&barsX, &barsY, text, which, false);
}

void FootingParams::ClearGeometry() {
    barsX.Clear();
    barsY.Clear();
    rotation = 0.0;
    tiers[0] = FootingTier{};
    tiers[1] = FootingTier{};
}

// Footings at different plan positions can match here, but a different rotation or top offset sets
// them apart. Equals is the stricter test that also compares positions.
bool FootingParams::SameShape(const FootingParams& other) const {
    return this == &other || (SameBlockShape(other) && barsX == other.barsX && barsY == other.barsY);
}

bool FootingParams::Equals(const FootingParams& other) const {
    return this == &other || (SameBlock(other) && barsX == other.barsX && barsY == other.barsY);
}

void FootingParams::Write(sys::WriteStream& stream) const {
    stream.WriteByte(flags);
    stream.WriteWString(name.c_str());
    stream.WriteInt32(topOffset);
    stream.WriteDouble(rotation);
    barsX.Write(stream);
    barsY.Write(stream);
    WriteTiers(stream);
}

void FootingParams::Read(sys::ReadStream& stream) {
    // The flags must be read before the tiers, because their kind bits decide whether a second
    // tier follows in the stream. The order here has to mirror Write field by field.
    flags = stream.ReadByte();
    stream.ReadWString(name);
    topOffset = stream.ReadInt32();
    rotation = stream.ReadDouble();
    barsX.Read(stream);
    barsY.Read(stream);
    ReadTiers(stream);
}

void FootingParams::WriteXml(sys::XmlNode& section) const {
    WriteSectionText(section, L"编号", name);
    WriteSpacingBars(section, L"X向", barsX);
    WriteSpacingBars(section, L"Y向", barsY);
    WriteTierSizes(section);
}

void FootingParams::ReadXml(const sys::XmlNode& section, int kind) {
    name = SectionText(section, L"编号");
    ReadSpacingBars(section, L"X向", &barsX);
    ReadSpacingBars(section, L"Y向", &barsY);
    // A stored 250 is raised to 300, while 1400 is kept. Flags, top offset, rotation and the base
    // corner are left as they were.
    tiers[0].length = std::max(SectionInt(section, L"长", 300), kMinSectionSize);
    tiers[0].width = std::max(SectionInt(section, L"宽", 300), kMinSectionSize);
    tiers[0].height = std::max(SectionInt(section, L"高", 300), kMinSectionSize);
    if (kind == kRectangular) return;
    // Offsets and plan sizes are taken without the lower limit, since 0 for both is how a
    // direction says that it is unplaced.
    tiers[1].x = SectionInt(section, L"X", 300);
    tiers[1].y = SectionInt(section, L"Y", 300);
    tiers[1].length = SectionInt(section, L"二层长", 300);
    tiers[1].width = SectionInt(section, L"二层宽", 300);
    tiers[1].height = std::max(SectionInt(section, L"二层高", 300), kMinSectionSize);
}

} // namespace korvath
