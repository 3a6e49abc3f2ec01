#include "plugins/korvath/foundation/strip_footing_params.h"

#include <algorithm>

#include "plugins/korvath/foundation/bar_grade_codes.h"
#include "plugins/korvath/foundation/section_fields.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {

namespace {

// The file's number into a 16-bit field of at least `minimum`. A negative number would wrap
// to a huge width that passes any minimum: it reads as the minimum instead.
std::uint16_t ReadDimension(const sys::XmlNode& section, const wchar_t* name, int missing, int minimum) {
    const int value = SectionInt(section, name, missing);
    if (value < 0) return static_cast<std::uint16_t>(minimum);
    return static_cast<std::uint16_t>(std::max(value & 0xFFFF, minimum));
}

} // namespace

StripFootingParams::StripFootingParams() {
    transverseBars.Set(kGradeC, 12, 150);
    longitudinalBars.Set(kGradeA, 10, 200);
}

void StripFootingParams::SectionBreaks(std::vector<int>* breaks) const {
    const int h = W2 / 2;
    *breaks = {-(W3 + h), -h, h, W1 + h};
}

void StripFootingParams::Write(sys::WriteStream& stream) const {
    stream.WriteWString(name.c_str());
    stream.WriteInt32(topOffset);
    transverseBars.Write(stream);
    longitudinalBars.Write(stream);
    stream.WriteUInt16(W1);
    stream.WriteUInt16(W2);
    stream.WriteUInt16(W3);
    stream.WriteUInt16(H1);
    stream.WriteUInt16(H2);
}

void StripFootingParams::Read(sys::ReadStream& stream, int version) {
    stream.ReadWString(name);
    topOffset = stream.ReadInt32();
    transverseBars.Read(stream);
    longitudinalBars.Read(stream);
    W1 = stream.ReadUInt16();
    W2 = stream.ReadUInt16();
    if (version >= kVersionWithW3) W3 = stream.ReadUInt16();
    H1 = stream.ReadUInt16();
    H2 = stream.ReadUInt16();
}

void StripFootingParams::WriteXml(sys::XmlNode& section) const {
    WriteSectionText(section, L"编号", name);
    WriteSectionInt(section, L"H1", H1);
    WriteSectionInt(section, L"H2", H2);
    WriteSectionInt(section, L"W1", W1);
    WriteSectionInt(section, L"W2", W2);
    WriteSectionInt(section, L"W3", W3);
    WriteSpacingBars(section, L"横向", transverseBars);
    WriteSpacingBars(section, L"纵向", longitudinalBars);
}

void StripFootingParams::ReadXml(const sys::XmlNode& section) {
    name = SectionText(section, L"编号");
    H1 = ReadDimension(section, L"H1", 300, 300);
    H2 = ReadDimension(section, L"H2", 300, 300);
    W1 = ReadDimension(section, L"W1", 600, 600);
    W2 = ReadDimension(section, L"W2", 240, 240);
    W3 = ReadDimension(section, L"W3", 600, 0);
    ReadSpacingBars(section, L"横向", &transverseBars);
    ReadSpacingBars(section, L"纵向", &longitudinalBars);
}

} // namespace korvath
