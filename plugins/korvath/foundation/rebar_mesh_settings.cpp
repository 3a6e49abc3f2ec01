#include "plugins/korvath/foundation/rebar_mesh_settings.h"

#include "plugins/korvath/foundation/section_fields.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {

namespace {

constexpr const wchar_t* kLayerTexts[] = {L"面筋", L"底筋", L"中筋", L"面加筋", L"底加筋"};

} // namespace

RebarMeshSettings::RebarMeshSettings() {
    AltBarSpec::Parse(L"C18@200", &barsX);
    AltBarSpec::Parse(L"C16@200", &barsY);
}

std::wstring RebarMeshSettings::LayerText() const {
    if (layer < std::size(kLayerTexts)) return kLayerTexts[layer];
    return L"筋";
}

void RebarMeshSettings::SetLayerText(std::wstring_view text) {
    for (std::size_t i = 0; i < std::size(kLayerTexts); ++i)
        if (text == kLayerTexts[i]) layer = static_cast<std::uint8_t>(i);
}

void RebarMeshSettings::WriteXml(sys::XmlNode& section) const {
    WriteSectionText(section, L"编号", name);
    WriteSectionInt(section, L"角度", angle);
    WriteSectionText(section, L"类型", LayerText());
    WriteAltBars(section, L"X向", barsX);
    WriteAltBars(section, L"Y向", barsY);
}

void RebarMeshSettings::ReadXml(const sys::XmlNode& section) {
    name = SectionText(section, L"编号");
    // The field has always been read through a byte: stored files rely on it.
    angle = static_cast<std::int16_t>(SectionInt(section, L"角度", 0) & 0xFF);
    SetLayerText(SectionText(section, L"类型"));
    ReadAltBars(section, L"X向", &barsX);
    ReadAltBars(section, L"Y向", &barsY);
}

} // namespace korvath
