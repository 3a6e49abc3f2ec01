// ShuXinString: a text row of the detail windows' property grids: a caption, a value text and
// the form's change handler, fired whenever the row accepts a new value. A row of kind 0 takes
// only a text with a grade symbol followed by a diameter (grade 1 to 10, diameter not 0).
#pragma once

#include <string>

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/ui/control/event_handler.h"
#include "tolvek/ui/propgrid/property_grid.h"

namespace pellimor {

class ShuXinString final : public ui::PropertyGrid::Property {
public:
    ShuXinString() = default;
    ShuXinString(const wchar_t* captionText, int valueKind, bool list)
        : caption(captionText), kind(valueKind), listFlag(list) {}

    int GetName(wchar_t* buffer) override { return PutText(buffer, caption); }
    int GetValue(wchar_t* buffer) override { return PutText(buffer, value.c_str()); }
    bool SetValue(const wchar_t* text) override {
        const std::wstring typed = text != nullptr ? text : L"";
        if (kind == 0) {
            sys::GradeDiameter bar;
            if (sys::GradeDiameter::ParsePrefix(typed.c_str(), &bar, nullptr) == nullptr || !bar.IsValid())
                return false;
        }
        value = typed;
        changed.Fire(nullptr, this);
        return true;
    }
    // 2 a list only, 3 a text box with a list, 5 a text box with a "..." button, 1 a text box.
    int GetEditFlags() override {
        if (kind == 3) return 2;
        if (listFlag) return 3;
        if (kind == 2 || kind == 4) return 5;
        return 1;
    }
    int GetChildCount() override { return 0; }
    Property* GetChild(int) override { return nullptr; }

    const wchar_t* caption = nullptr;
    std::wstring value;
    ui::EventHandler changed;
    int kind = 0;
    bool listFlag = true;
};

} // namespace pellimor
