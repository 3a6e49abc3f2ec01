// A text row of the node library's property grid ("名称", "锚固"): its name, its value and
// the edit flags it was made with.
#pragma once

#include <string>

#include "tolvek/ui/propgrid/property_grid.h"

namespace pellimor {

class NodeTextProperty final : public ui::PropertyGrid::Property {
public:
    NodeTextProperty(const wchar_t* name, int editFlags) : name_(name), editFlags_(editFlags) {}

    int GetName(wchar_t* buffer) override { return PutText(buffer, name_); }
    int GetValue(wchar_t* buffer) override { return PutText(buffer, value.c_str()); }
    bool SetValue(const wchar_t* text) override {
        const std::wstring next = text != nullptr ? text : L"";
        if (next == value) return false;
        value = next;
        return true;
    }
    int GetEditFlags() override { return editFlags_; }

    std::wstring value = L" ";

private:
    const wchar_t* name_; // a literal
    int editFlags_;
};

} // namespace pellimor
