/*
 * Moves the default tie bar settings to and from one XML section and translates the kind byte to
 * its display word and back. An unknown kind leaves WriteXml's text empty, and SetKindText reads
 * an empty text back as kHookTie.
 */
#include "plugins/korvath/foundation/tie_bar_settings.h"

#include "plugins/korvath/foundation/section_fields.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {

TieBarSettings::TieBarSettings() {
    spec.grade = 3;
    spec.diameter = 6;
    spec.spacingX = 600;
    spec.spacingY = 600;
    spec.staggered = 0;
}

void TieBarSettings::KindText(std::wstring* text) const {
    switch (static_cast<TieBarKind>(kind)) {
    case TieBarKind::kHookTie:
        *text = L"拉钩";
        break;
    case TieBarKind::kSHook:
        *text = L"S钩";
        break;
    case TieBarKind::kChair:
        *text = L"马凳";
        break;
    }
}

void TieBarSettings::SetKindText(std::wstring_view text) {
    TieBarKind value = TieBarKind::kHookTie;
    if (text == L"S钩")
        value = TieBarKind::kSHook;
    else if (text == L"马凳")
        value = TieBarKind::kChair;
    kind = static_cast<std::uint8_t>(value);
}

void TieBarSettings::WriteXml(sys::XmlNode& section) const {
    std::wstring kindText;
    KindText(&kindText);
    WriteSectionText(section, L"类型", kindText);
    WriteSectionText(section, L"规格", spec.Format());
    WriteSectionText(section, L"起步距", startDistance);
    WriteSectionInt(section, L"扣减", deduction);
}

void TieBarSettings::ReadXml(const sys::XmlNode& section) {
    SetKindText(SectionText(section, L"类型"));
    const std::wstring specText = SectionText(section, L"规格");
    TieBarSpec read;
    // Parsed into a separate object, so an empty or unparsable text leaves the current spec whole.
    if (!specText.empty() && TieBarSpec::Parse(specText, &read)) spec = read;
    startDistance = SectionText(section, L"起步距");
    // Passes 40 as the fallback, not the member's initial 50. The mask keeps the low byte, so 300
    // becomes 44.
    deduction = static_cast<std::uint8_t>(SectionInt(section, L"扣减", 40) & 0xFF);
}

} // namespace korvath
