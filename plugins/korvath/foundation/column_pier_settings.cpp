/*
 * Gives a column pier its starting bars and moves its stored fields to and from an XML section.
 * WriteXml and ReadXml must use the same keys, and the fallbacks for the name and sizes in ReadXml
 * repeat the member initialisers, so change them together.
 */
#include "plugins/korvath/foundation/column_pier_settings.h"

#include "plugins/korvath/foundation/section_fields.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {

ColumnPierSettings::ColumnPierSettings() {
    AltBarSpec::Parse(L"C8@200", &barsX);
    barsY = barsX;
}

void ColumnPierSettings::WriteXml(sys::XmlNode& section) const {
    WriteSectionText(section, L"名称", name);
    WriteSectionText(section, L"识别规格", recognizeSpec != 0 ? L"是" : L"否");
    WriteAltBars(section, L"X向", barsX);
    WriteAltBars(section, L"Y向", barsY);
    WriteSectionText(section, L"水平筋", barsH.IsEmpty() ? std::wstring(L"同主筋") : barsH.Format());
    WriteSectionInt(section, L"宽", width);
    WriteSectionInt(section, L"长", length);
    // One width stands for all four entries: ReadXml spreads it over the array, so differing
    // widths do not survive a round trip.
    WriteSectionInt(section, L"坡宽", slopeWidths[0]);
    WriteSectionInt(section, L"坑深", pitDepth);
}

void ColumnPierSettings::ReadXml(const sys::XmlNode& section) {
    name = SectionTextOr(section, L"名称", L"柱墩-1+");
    // Text that does not begin with 是 counts as no.
    recognizeSpec = SectionText(section, L"识别规格").starts_with(L"是") ? 1 : 0;
    ReadAltBars(section, L"X向", &barsX);
    ReadAltBars(section, L"Y向", &barsY);
    ReadAltBars(section, L"水平筋", &barsH);
    width = static_cast<std::uint16_t>(SectionInt(section, L"宽", 3000));
    length = static_cast<std::uint16_t>(SectionInt(section, L"长", 3000));
    SetSlopeWidths(static_cast<std::uint16_t>(SectionInt(section, L"坡宽", 300)));
    pitDepth = static_cast<std::uint16_t>(SectionInt(section, L"坑深", 300));
}

} // namespace korvath
