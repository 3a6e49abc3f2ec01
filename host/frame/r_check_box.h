// RCheckBox: a ribbon check box that shows and flips a byte owned by the registering
// module (ticked while the byte is not 0).
#pragma once

#include <cstdint>

#include "host/frame/rb_element.h"
#include "platform/afx/ribbon_check_box.h"

namespace sys {
class Application;
}

class RCheckBox final : public CMFCRibbonCheckBox, public RBElement {
public:
    // Takes the next RegisteredElementId as its command id.
    RCheckBox(sys::Application* app, const wchar_t* caption, std::uint8_t* state);

    int Kind() const override { return KindCheckBox; }
    std::unique_ptr<CMFCRibbonBaseElement> Clone() const override;

    // Flips the byte and repaints the main frame's active view.
    void OnClick(CPoint point) override;
    BOOL IsChecked() const override;
    BOOL SetACCData(CWnd* pParent, CAccessibilityData& data) override;

    sys::Application* app = nullptr;
    std::uint8_t* state = nullptr;
};
