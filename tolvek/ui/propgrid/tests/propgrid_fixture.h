// Test helpers of the property grid: a property whose texts, flags, choices and children a
// test sets, which journals what the grid asks of it; a shown host form holding one grid.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "tolvek/ui/propgrid/property_grid.h"
#include "tolvek/ui/widgets/tests/widget_fixture.h"

namespace pgtest {

using widgettest::Click;
using widgettest::Key;
using widgettest::MoveTo;
using widgettest::Pump;
using widgettest::PumpUntil;
using widgettest::Type;

// A property of the grid as settings forms write them: texts through PutText.
class TestProperty final : public ui::PropertyGrid::Property {
public:
    enum Flags { kTitle = 0, kText = 1, kList = 2, kButton = 4 };

    TestProperty(std::wstring name, std::wstring value, int flags)
        : name(std::move(name)), value(std::move(value)), flags(flags) {}

    int GetName(wchar_t* buffer) override { return PutText(buffer, name.c_str()); }
    int GetValue(wchar_t* buffer) override { return PutText(buffer, value.c_str()); }
    bool SetValue(const wchar_t* text) override {
        applied.emplace_back(text);
        // What a refusal's message box does to the focus while it is up.
        if (focusWhileSetting != nullptr) SetFocus(focusWhileSetting);
        if (refuse || value == text) return false;
        value = text;
        return true;
    }
    int GetEditFlags() override { return flags; }
    void FillList(ui::ListBox* list) override {
        for (const std::wstring& choice : choices)
            list->AddLines(choice.c_str());
    }
    int GetChildCount() override { return static_cast<int>(children.size()); }
    Property* GetChild(int index) override {
        return index >= 0 && index < GetChildCount() ? children[static_cast<std::size_t>(index)] : nullptr;
    }
    bool IsCollapsed() override { return collapsed; }
    int GetDisplayText(wchar_t* buffer) override {
        return PutText(buffer, display.empty() ? value.c_str() : display.c_str());
    }
    void PaintValue(HDC dc, const RECT* rect) override {
        if (swatch == 0 || rect == nullptr) return;
        HBRUSH brush = CreateSolidBrush(swatch);
        const int side = rect->bottom - rect->top - 8;
        RECT box{rect->right - side - 6, rect->top + 4, rect->right - 6, rect->top + 4 + side};
        FillRect(dc, &box, brush);
        DeleteObject(brush);
    }

    std::wstring name;
    std::wstring value;
    std::wstring display; // empty: the value is shown
    int flags;
    bool refuse = false; // SetValue refuses every text
    HWND focusWhileSetting = nullptr; // SetValue moves the focus there first
    bool collapsed = false;
    COLORREF swatch = 0; // 0: PaintValue draws nothing
    std::vector<std::wstring> choices;
    std::vector<Property*> children;
    std::vector<std::wstring> applied; // every text SetValue was given
};

class PropertyGridTest : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        grid_.SelectedPropertyChanged =
            ui::EventHandler(&r_, [this](ui::Control*, void* p) { r_.Log("selected " + Name(p)); });
        grid_.PropertyValueChanged =
            ui::EventHandler(&r_, [this](ui::Control*, void* p) { r_.Log("changed " + Name(p)); });
    }
    void TearDown() override {
        if (grid_.ChoiceHolder().Hwnd() != nullptr && IsWindow(grid_.ChoiceHolder().Hwnd()))
            DestroyWindow(grid_.ChoiceHolder().Hwnd());
        WidgetTest::TearDown();
    }

    // Shows the grid at (10, 10) with the given client size, holding the properties.
    void ShowGrid(std::initializer_list<TestProperty*> properties, int width = 400, int height = 300) {
        grid_.SetFont(L"宋体", 9);
        grid_.SetBounds(10, 10, width, height);
        for (TestProperty* p : properties)
            grid_.AddProperty(p);
        Show({&grid_});
        ASSERT_NE(grid_.Hwnd(), nullptr);
        UpdateWindow(grid_.Hwnd());
        Pump();
    }

    // The centre of a row's value cell, in the grid's client coordinates.
    POINT ValueCentre(int row) {
        RECT cell{};
        EXPECT_EQ(grid_.GetRowRect(row, &cell), row);
        return POINT{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    }
    void ClickValue(int row) {
        const POINT p = ValueCentre(row);
        Click(grid_.Hwnd(), p.x, p.y);
    }
    static bool Shown(const ui::Control& c) {
        return c.Hwnd() != nullptr && (GetWindowLongW(c.Hwnd(), GWL_STYLE) & WS_VISIBLE) != 0;
    }
    static std::wstring Text(HWND hwnd) {
        const int length = GetWindowTextLengthW(hwnd);
        std::wstring text(static_cast<std::size_t>(std::max(length, 0)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), length + 1)));
        return text;
    }
    static std::string Name(void* property) {
        auto* p = dynamic_cast<TestProperty*>(static_cast<ui::PropertyGrid::Property*>(property));
        if (p == nullptr) return "?";
        std::string out;
        for (wchar_t c : p->name)
            out += c < 0x80 ? static_cast<char>(c) : '?';
        return out;
    }

    widgettest::Receiver r_;
    ui::PropertyGrid grid_;
};

} // namespace pgtest
