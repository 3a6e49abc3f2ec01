/*
 * Keeps the layout panel's values in one static record and copies them to and from attributes of a
 * single XML element. Reader and writer use the same attribute names, so a name changed in one
 * must change in the other. The thickness labels take no part in either direction and keep what
 * they hold in memory.
 */
#include "plugins/gravik/settings/slab_layout_settings.h"

#include "tolvek/sys/plugin/settings_children.h"
#include "tolvek/sys/xml/xml_node.h"
#include "tolvek/ui/control/attribute_readers.h"

namespace gravik {

namespace {

// The floor and project settings use the same root name; each reader picks out its own element
// below it.
constexpr const wchar_t* kSlabLayoutSettingsRoot = L"板设置";
constexpr const wchar_t* kSlabLayoutSettingsElement = L"板布置设置";

} // namespace

SlabLayoutSettings& ModuleSlabLayoutSettings() {
    static SlabLayoutSettings settings;
    return settings;
}

void ReadSlabLayoutSettings(SlabLayoutSettings& s, const sys::XmlNode& root) {
    if (!root.NameIs(kSlabLayoutSettingsRoot, true)) return;
    sys::ReadSettingsChildren(root, kSlabLayoutSettingsElement, [&s](const sys::XmlNode& e) {
        s.thickness = ui::GetIntAttribute(&e, L"板厚", 100);
        // A stored 0 is treated like a missing thickness, so both give 100.
        if (s.thickness == 0) s.thickness = 100;
        s.elevation = ui::GetIntAttribute(&e, L"标高", 0);
        s.numberPattern = e.GetAttribute(L"编号", L"#B1+");
        s.recogniseThickness = ui::GetBoolAttribute(&e, L"识别板厚", false);
        s.openingSize = e.GetAttribute(L"板洞尺寸", L"0");
        s.chairKind = e.GetAttribute(L"拉钩马凳", L"马凳");
        s.chairSpec = e.GetAttribute(L"规格间距", L"C8@600*600矩");
        s.startDistance = e.GetAttribute(L"起步距", L"S/2");
        s.heightDeduction = ui::GetIntAttribute(&e, L"高度扣减", 40);
        s.fullLayout = ui::GetBoolAttribute(&e, L"满布", true);
    });
}

// Always adds a new element and never looks for an old one. If a root is written twice it holds
// two, and reading it back ends with the later values.
void WriteSlabLayoutSettings(const SlabLayoutSettings& s, sys::XmlNode& root) {
    sys::XmlNode* e = root.AddChild(kSlabLayoutSettingsElement);
    e->SetAttributeF(L"板厚", L"%d", s.thickness);
    e->SetAttributeF(L"标高", L"%d", s.elevation);
    e->SetAttribute(L"编号", s.numberPattern.c_str());
    // Flags are written as the words True and False, unlike the 是 and 否 of the project settings.
    e->SetAttribute(L"识别板厚", s.recogniseThickness ? L"True" : L"False");
    e->SetAttribute(L"板洞尺寸", s.openingSize.c_str());
    e->SetAttribute(L"拉钩马凳", s.chairKind.c_str());
    e->SetAttribute(L"规格间距", s.chairSpec.c_str());
    e->SetAttribute(L"起步距", s.startDistance.c_str());
    e->SetAttributeF(L"高度扣减", L"%d", s.heightDeduction);
    e->SetAttribute(L"满布", s.fullLayout ? L"True" : L"False");
}

} // namespace gravik
