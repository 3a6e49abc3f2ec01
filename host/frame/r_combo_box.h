// RComboBox: a ribbon combo box whose chosen index is written into an int owned by the
// registering module.
#pragma once

#include <cstdint>

#include "host/frame/rb_element.h"
#include "platform/afx/ribbon_combo_box.h"

namespace sys {
class Application;
}

class RComboBox final : public CMFCRibbonComboBox, public RBElement {
public:
    // Takes the next RegisteredElementId as its command id. The items are the non-empty
    // lines of the text (split at carriage returns and line feeds), each at most 49
    // characters; with a selection pointer, the item of its index is chosen.
    RComboBox(sys::Application* app, const wchar_t* caption, const wchar_t* items, int width,
              std::int32_t* selection);

    int Kind() const override { return KindComboBox; }
    std::unique_ptr<CMFCRibbonBaseElement> Clone() const override;

    void OnSelectItem(int nItem) override;

    sys::Application* app = nullptr;
    std::int32_t* selection = nullptr;
};
