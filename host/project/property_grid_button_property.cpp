/*
 * Handles a click on the row's button: the row's value is converted to a module variant, the
 * callback may change it, and the row is set again only if the result is not empty and differs
 * from the copy taken beforehand.
 */
#include "host/project/property_grid_button_property.h"

#include "host/project/property_values.h"
#include "platform/afx/property_grid_ctrl.h"
#include "platform/windows.h"

CMFCPropertyGridButtonProperty::CMFCPropertyGridButtonProperty(const std::wstring& name,
                                                               const COleVariant& value, LPCWSTR description)
    : CMFCPropertyGridProperty(name, value, description) {}

void CMFCPropertyGridButtonProperty::OnClickButton(CPoint) {
    if (!callback_) return;
    sys::Variant value;
    if (!OleToVariant(GetValue(), &value)) return;
    const sys::Variant before = value;
    POINT corners[2] = {{m_rectButton.left, m_rectButton.top}, {m_rectButton.right, m_rectButton.bottom}};
    if (CMFCPropertyGridCtrl* grid = GetGridCtrl(); grid && grid->GetSafeHwnd()) {
        ::ClientToScreen(grid->GetSafeHwnd(), &corners[0]);
        ::ClientToScreen(grid->GetSafeHwnd(), &corners[1]);
    }
    // The callback wants left, top, width and height: corners at (10, 20) and (30, 36) become 10,
    // 20, 20, 16.
    int rect[4] = {corners[0].x, corners[0].y, corners[1].x - corners[0].x, corners[1].y - corners[0].y};
    try {
        callback_(GetName().c_str(), &value, rect);
    } catch (...) {
        // The module's failure leaves the row as it was.
        return;
    }
    if (value.Type() == sys::Variant::kEmpty || !value.NotEquals(before)) return;
    SetValue(VariantToOle(value));
    Redraw();
}
