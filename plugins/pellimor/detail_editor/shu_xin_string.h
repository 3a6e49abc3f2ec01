// ShuXinString: one named text row of a detail window's property list. The window keeps the
// row and reads and writes its text; an edit is taken as it stands and told through
// Changed, whose handler decides what the detail makes of it (and may put another text back).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tolvek/ui/propgrid/property_grid.h"

namespace pellimor {

class ShuXinString final : public ui::PropertyGrid::Property {
public:
    enum class Editor {
        kText,          // a text box
        kTextAndButton, // a text box; the value button fires Click
        kTextAndList,   // a text box with a drop-down list of choices
        kList,          // a drop-down list only
    };

    ShuXinString(std::wstring rowName, Editor editor) : name_(std::move(rowName)), editor_(editor) {}

    int GetName(wchar_t* buffer) override;
    int GetValue(wchar_t* buffer) override;
    // Stores a different text and calls Changed; false for the same text.
    bool SetValue(const wchar_t* text) override;
    int GetEditFlags() override;
    void FillList(ui::ListBox* list) override;

    const std::wstring& Name() const { return name_; }
    const std::wstring& Text() const { return text_; }
    // Without calling Changed.
    void SetText(std::wstring text) { text_ = std::move(text); }

    std::vector<std::wstring> choices;
    std::function<void()> Changed;

private:
    std::wstring name_;
    std::wstring text_;
    Editor editor_;
};

} // namespace pellimor
