/*
 * Carries the haunch form's three texts to and from its section element, under the same attribute
 * names both ways.
 */
#include "plugins/korvath/foundation/haunch_settings.h"

#include "plugins/korvath/foundation/section_fields.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {

void HaunchSettings::WriteXml(sys::XmlNode& section) const {
    WriteSectionText(section, L"名称", name);
    WriteSectionText(section, L"配筋", barsText);
    WriteSectionText(section, L"纵筋", longitudinalText);
}

// Each field is assigned, from its attribute or from the fallback given here, so the values the
// object held before do not matter.
void HaunchSettings::ReadXml(const sys::XmlNode& section) {
    name = SectionTextOr(section, L"名称", L"SPJ1+");
    barsText = SectionTextOr(section, L"配筋", L"3C18");
    longitudinalText = SectionTextOr(section, L"纵筋", L"C8@100");
}

} // namespace korvath
