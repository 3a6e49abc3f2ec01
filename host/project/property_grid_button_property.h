// A property grid row with a button that runs a callback of the entity's module: the module
// puts the callback's address into the row's choice text, and the callback may change the
// value it is given (for example after a small form of its own).
#pragma once

#include <string>

#include "platform/afx/property_grid_property.h"

namespace sys {
class Variant;
} // namespace sys

class CMFCPropertyGridButtonProperty : public CMFCPropertyGridProperty {
public:
    // (row name, the row's value, which the callback may change, the button's screen left,
    // top, width and height).
    using Callback = void (*)(const wchar_t* name, sys::Variant* value, int* rect);

    // Without a callback the row shows no button.
    CMFCPropertyGridButtonProperty(const std::wstring& name, const COleVariant& value, LPCWSTR description);

    void SetCallback(Callback callback) { callback_ = callback; }
    Callback GetCallback() const { return callback_; }

    BOOL HasButton() const override { return callback_ != nullptr; }
    // Runs the callback with the row's value and shows the value it leaves; applying it to
    // the entities is the callback's own business.
    void OnClickButton(CPoint point) override;

private:
    Callback callback_ = nullptr;
};
