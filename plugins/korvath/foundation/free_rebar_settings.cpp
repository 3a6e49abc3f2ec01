/*
 * Carries the free rebar panel's values to and from the attributes of its section element. Both
 * directions use the same attribute names, and reading assigns every field, so nothing from before
 * the call survives it.
 */
#include "plugins/korvath/foundation/free_rebar_settings.h"

#include "plugins/korvath/foundation/section_fields.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {

void FreeRebarSettings::WriteXml(sys::XmlNode& section) const {
    WriteSectionText(section, L"名称", name);
    WriteSectionText(section, L"左弯钩", leftHook);
    WriteSectionText(section, L"右弯钩", rightHook);
    WriteSectionInt(section, L"左索引", leftIndex);
    WriteSectionInt(section, L"右索引", rightIndex);
    WriteSectionText(section, L"规格", spec);
    WriteSectionText(section, L"保护层", cover);
    WriteSectionText(section, L"起步距", startDistance);
}

void FreeRebarSettings::ReadXml(const sys::XmlNode& section) {
    // The fallback texts belong to reading alone and are separate from the member initialisers in
    // the header; changing a default in one place does not change it in the other.
    name = SectionTextOr(section, L"名称", L"JIN1+");
    leftHook = SectionText(section, L"左弯钩");
    // The indices are held in one byte each, so the int read is narrowed; a missing attribute
    // gives 0, the same as a new object.
    leftIndex = static_cast<std::uint8_t>(SectionInt(section, L"左索引", 0));
    rightIndex = static_cast<std::uint8_t>(SectionInt(section, L"右索引", 0));
    rightHook = SectionText(section, L"右弯钩");
    spec = SectionTextOr(section, L"规格", L"C8@100");
    cover = SectionTextOr(section, L"保护层", L"25");
    startDistance = SectionTextOr(section, L"起步距", L"50");
}

} // namespace korvath
