// The definition names of the ribbon's check box, combo box, label and separator.
#include "platform/afx/ribbon_element_kinds.h"

#include <memory>

#include "platform/afx/ribbon_check_box.h"
#include "platform/afx/ribbon_combo_box.h"
#include "platform/afx/ribbon_label.h"
#include "platform/afx/ribbon_resource_loader.h"
#include "platform/afx/ribbon_separator.h"

namespace {

// Turns definition nodes into ribbon elements, with one factory for each name registered with the
// resource loader. A static initialiser performs the registration, so the loader finds the names
// without an explicit call. Each factory returns a raw pointer that the caller then owns; until
// that release a unique_ptr holds the element, so an exception while attributes are applied does
// not leak it.
CMFCRibbonBaseElement* MakeCheckBox(const RibbonXmlNode& node) {
    auto box = std::make_unique<CMFCRibbonCheckBox>(node.UIntAttribute(L"id", 0), node.Attribute(L"text").c_str());
    RibbonResourceLoader::ApplyCommonAttributes(*box, node);
    return box.release();
}

CMFCRibbonBaseElement* MakeComboBox(const RibbonXmlNode& node) {
    auto combo = std::make_unique<CMFCRibbonComboBox>(node.UIntAttribute(L"id", 0), node.BoolAttribute(L"edit", false),
                                                      node.IntAttribute(L"width", -1), node.Attribute(L"text").c_str());
    RibbonResourceLoader::ApplyCommonAttributes(*combo, node);
    for (const auto& child : node.Children())
        if (child->Name() == L"item") combo->AddItem(child->Attribute(L"text").c_str());
    // Without the attribute the combo box keeps its own default height.
    if (node.HasAttribute(L"drop_down_height"))
        combo->SetDropDownHeight(node.IntAttribute(L"drop_down_height", combo->GetDropDownHeight()));
    // Must follow the loop that adds the items, because SelectItem refuses an index with no item
    // yet: selected="1" needs two items in place.
    combo->SelectItem(node.IntAttribute(L"selected", -1)); // an index outside the items selects nothing
    return combo.release();
}

CMFCRibbonBaseElement* MakeLabel(const RibbonXmlNode& node) {
    auto label = std::make_unique<CMFCRibbonLabel>(node.Attribute(L"text").c_str());
    RibbonResourceLoader::ApplyCommonAttributes(*label, node);
    return label.release();
}

CMFCRibbonBaseElement* MakeSeparator(const RibbonXmlNode& node) {
    return std::make_unique<CMFCRibbonSeparator>(node.BoolAttribute(L"horizontal", false)).release();
}

// The comma expression runs the registration for its effect and yields true, merely to give the
// constant a value.
const bool registered = (RegisterRibbonElementKinds(), true);

} // namespace

void RegisterRibbonElementKinds() {
    RibbonResourceLoader::RegisterElementKind(L"check_box", &MakeCheckBox);
    RibbonResourceLoader::RegisterElementKind(L"combo_box", &MakeComboBox);
    RibbonResourceLoader::RegisterElementKind(L"label", &MakeLabel);
    RibbonResourceLoader::RegisterElementKind(L"separator", &MakeSeparator);
}
