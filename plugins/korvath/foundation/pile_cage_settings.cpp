/*
 * Fills, prints, parses and stores the record of a block pile cap with three bar groups: X, Y and
 * horizontal. Edited text enters through SetBarsText and SetSizeText and comes back through
 * BarsText and SizeText. Write and Read carry every field in one fixed binary order, while
 * WriteXml and ReadXml carry just the name, the bars and the sizes in whole millimetres.
 */
#include "plugins/korvath/foundation/pile_cage_settings.h"

#include <algorithm>
#include <vector>

#include "plugins/korvath/foundation/bar_grade_codes.h"
#include "plugins/korvath/foundation/section_fields.h"
#include "tolvek/sys/plugin/digit_runs.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {

namespace {

// ReadXml raises each side to this; SetSizeText and Read take smaller sizes as they come.
constexpr int kMinSectionSize = 300;

std::wstring TextOrNone(const RebarSpecN& bars) {
    return bars.spec.IsEmpty() ? std::wstring(L"无") : bars.FormatSpacing();
}

} // namespace

// barsH stays default-constructed, the state SetBarsText also gives it for a horizontal text that
// does not parse.
PileCageSettings::PileCageSettings() {
    barsX.Set(kGradeC, 8, 150);
    barsY.Set(kGradeC, 8, 150);
}

std::wstring PileCageSettings::BarsText(int which) const {
    // Three equal groups give one text whatever `which` asks, so three empty groups do not reach
    // the "无" of TextOrNone.
    if (barsX == barsY && barsY == barsH) return barsX.SpacingTextOrEmpty();
    switch (which) {
    case kAll: {
        // A missing X leaves a leading blank, as the pair texts do.
        std::wstring text = barsX.SpacingTextOrEmpty();
        for (const RebarSpecN* bars : {&barsY, &barsH})
            if (!bars->spec.IsEmpty()) text += L" " + bars->FormatSpacing();
        return text;
    }
    case kX:
        return TextOrNone(barsX);
    case kY:
        return TextOrNone(barsY);
    case kHorizontal:
        return TextOrNone(barsH);
    default:
        return TextOrNone(barsH);
    }
}

void PileCageSettings::SetBarsText(std::wstring_view text, int which) {
    if (which == kAll) {
        RebarSpecN slots[3];
        int found = 0;
        // Tries to parse a bar text at each position and moves on one character after a failure,
        // so separators are passed over without being named.
        for (std::size_t i = 0; i < text.size();) {
            RebarSpecN read;
            const int used = RebarSpec::ParseStrict(text.substr(i), &read);
            if (used <= 0) {
                ++i;
                continue;
            }
            // From the third text on, each one lands in the last slot, so the latest found wins
            // there.
            slots[std::min(found, 2)] = read;
            ++found;
            i += static_cast<std::size_t>(used);
        }
        // No text found keeps the old bars. One text goes to all three groups; two set X and Y and
        // reset barsH to the default spec left in slots[2].
        if (found == 0) return;
        barsX = slots[0];
        barsH = slots[2];
        if (found == 1) {
            barsY = barsX;
            barsH = barsX;
        } else {
            barsY = slots[1];
        }
        return;
    }
    // A text that does not parse leaves X or Y as it was but clears the horizontal bars.
    RebarSpecN read;
    const bool parsed = RebarSpec::ParseStrict(text, &read) > 0;
    if (which == kX && parsed)
        barsX = read;
    else if (which == kY && parsed)
        barsY = read;
    else if (which == kHorizontal)
        barsH = parsed ? read : RebarSpecN{};
}

std::wstring PileCageSettings::SizeText() const {
    return std::to_wstring(TruncateToInt(length)) + L"x" + std::to_wstring(TruncateToInt(width)) + L"x" +
           std::to_wstring(TruncateToInt(height));
}

bool PileCageSettings::SetSizeText(std::wstring_view text) {
    const std::vector<int> numbers = sys::DigitRuns(text);
    if (numbers.size() < 3) return false;
    length = numbers[0];
    width = numbers[1];
    height = numbers[2];
    return true;
}

// Leaves out x, y and topOffset, which operator== does compare.
bool PileCageSettings::SameShape(const PileCageSettings& other) const {
    return this == &other || (flags == other.flags && name == other.name && barsX == other.barsX &&
                              barsY == other.barsY && barsH == other.barsH && length == other.length &&
                              rotation == other.rotation && width == other.width && height == other.height);
}

// Rotation goes out before x and y, unlike the declaration order. Read repeats this sequence and
// gets no version, so reordering or retyping a field here makes stored records unreadable.
void PileCageSettings::Write(sys::WriteStream& stream) const {
    stream.WriteByte(flags);
    stream.WriteWString(name.c_str());
    stream.WriteInt32(topOffset);
    for (double v : {rotation, x, y, length, width, height})
        stream.WriteDouble(v);
    barsX.Write(stream);
    barsY.Write(stream);
    barsH.Write(stream);
}

void PileCageSettings::Read(sys::ReadStream& stream) {
    flags = stream.ReadByte();
    stream.ReadWString(name);
    topOffset = stream.ReadInt32();
    rotation = stream.ReadDouble();
    x = stream.ReadDouble();
    y = stream.ReadDouble();
    length = stream.ReadDouble();
    width = stream.ReadDouble();
    height = stream.ReadDouble();
    barsX.Read(stream);
    barsY.Read(stream);
    barsH.Read(stream);
}

void PileCageSettings::WriteXml(sys::XmlNode& section) const {
    WriteSectionText(section, L"编号", name);
    WriteSpacingBars(section, L"X向筋", barsX);
    WriteSpacingBars(section, L"Y向筋", barsY);
    WriteSpacingBars(section, L"水平筋", barsH);
    WriteSectionInt(section, L"长", TruncateToInt(length));
    WriteSectionInt(section, L"宽", TruncateToInt(width));
    WriteSectionInt(section, L"高", TruncateToInt(height));
}

// Flags, x, y, rotation and topOffset are not read from the section and keep the values the object
// already had.
void PileCageSettings::ReadXml(const sys::XmlNode& section) {
    name = SectionText(section, L"编号");
    ReadSpacingBars(section, L"X向筋", &barsX);
    ReadSpacingBars(section, L"Y向筋", &barsY);
    ReadSpacingBars(section, L"水平筋", &barsH);
    length = std::max(SectionInt(section, L"长", 300), kMinSectionSize);
    width = std::max(SectionInt(section, L"宽", 300), kMinSectionSize);
    height = std::max(SectionInt(section, L"高", 300), kMinSectionSize);
}

} // namespace korvath
