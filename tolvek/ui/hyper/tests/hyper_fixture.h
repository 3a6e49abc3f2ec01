// Test helpers of the hyper forms: a form that journals its commands and image requests, a
// fixture that loads markup into it and shows it, and the markups of the program's own
// markup forms (the new-project form, the column and the wall capping forms).
#pragma once

#include <string>
#include <vector>

#include "tolvek/ui/control/tests/ui_fixture.h"
#include "tolvek/ui/hyper/h_button.h"
#include "tolvek/ui/hyper/h_edit.h"
#include "tolvek/ui/hyper/hyper_font_spec.h"
#include "tolvek/ui/hyper/hyper_form.h"

namespace hypertest {

using uitest::Pump;
using uitest::PumpUntil;

// The new-project form: no body size (the form sets 510 x 300 itself).
inline const wchar_t kNewProjectMarkup[] =
    L"<body font=\"family:'等线';size:12pt;\">"
    L"<edit id=\"1\" x=\"100\" y=\"50\" Width=\"320\" Border=\"1\" Lable=\"工程名称:\"/>"
    L"<edit id=\"2\" x=\"100\" y=\"100\" Width=\"320\" Border=\"1\" Lable=\"位置:\"/>"
    L"<lable id=\"3\" x=\"430\" y=\"100\" ForeColor=\"A6A6A6\" Text=\"浏览\" font=\"size:9pt;\"/>"
    L"<button id=\"4\" x=\"380\" y=\"190\" Width=\"70\" Heigth=\"35\" ForeColor=\"FFFFFF\" Text=\"确定\"/>"
    L"<button id=\"5\" x=\"320\" y=\"190\" Width=\"50\" Heigth=\"35\" ForeColor=\"FFFFFF\" Text=\"取消\" "
    L"Backcolor=\"0xB47800\"/>"
    L"</body>";

// The column capping form: 300 x 260.
inline const wchar_t kColumnCappingMarkup[] =
    L"<body Width=\"300\" Heigth=\"260\" font=\"family:'等线';size:12pt;\">"
    L"<check id=\"1\" x=\"100\" y=\"10\" Text=\"只封无连接\" font=\"size:9pt;\"/>"
    L"<check id=\"2\" x=\"100\" y=\"35\" Text=\"内部直锚\" font=\"size:9pt;\"/>"
    L"<check id=\"3\" x=\"100\" y=\"60\" Text=\"非角筋直锚\" font=\"size:9pt;\"/>"
    L"<check id=\"7\" x=\"100\" y=\"85\" Text=\"锚板\" font=\"size:9pt;\"/>"
    L"<edit id=\"4\" x=\"170\" y=\"115\" Width=\"40\" Border=\"1\" Lable=\"柱顶保护层:\"/>"
    L"<edit id=\"5\" x=\"170\" y=\"145\" Width=\"40\" Border=\"1\" Lable=\"弯钩长度:\"/>"
    L"<button id=\"6\" x=\"100\" y=\"180\" Width=\"70\" Heigth=\"30\" ForeColor=\"FFFFFF\" Text=\"确定\"/>"
    L"</body>";

// The wall capping form: 300 x 180.
inline const wchar_t kWallCappingMarkup[] =
    L"<body Width=\"300\" Heigth=\"180\" font=\"family:'等线';size:12pt;\">"
    L"<check id=\"1\" x=\"100\" y=\"10\" Text=\"只封无连接\" font=\"size:9pt;\"/>"
    L"<edit id=\"4\" x=\"170\" y=\"40\" Width=\"40\" Border=\"1\" Lable=\"墙顶保护层:\"/>"
    L"<edit id=\"5\" x=\"170\" y=\"70\" Width=\"40\" Border=\"1\" Lable=\"弯钩长度:\"/>"
    L"<button id=\"6\" x=\"100\" y=\"100\" Width=\"70\" Heigth=\"30\" ForeColor=\"FFFFFF\" Text=\"确定\"/>"
    L"</body>";

// A hyper form that journals what reaches it.
class TestForm : public ui::HyperForm {
public:
    TestForm() {
        SetStartPosition(0);
        SetBorderStyle(0);
        SetBounds(60, 60, 500, 320);
        SetBackColor(0xF0F0F0);
    }
    void OnCommand(int id, int code) override { commands.push_back({id, code}); }
    void DrawImageElement(HDC dc, int id, const wchar_t* text, const RECT& rect) override {
        images.push_back({id, text, rect});
        HBRUSH brush = CreateSolidBrush(RGB(40, 160, 40));
        FillRect(dc, &rect, brush);
        DeleteObject(brush);
    }

    struct Image {
        int id;
        std::wstring text;
        RECT rect;
    };
    std::vector<std::pair<int, int>> commands;
    std::vector<Image> images;
};

// The form under test with an owner window. The display driver is the one the program's
// environment chose (the null driver, except in the high-resolution child run).
class HyperTest : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASSW wc{};
        if (!GetClassInfoW(nullptr, L"HyperTestOwner", &wc)) {
            wc.lpfnWndProc = uitest::OwnerProc;
            wc.lpszClassName = L"HyperTestOwner";
            wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
            RegisterClassW(&wc);
        }
        for (UINT vk : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON})
            if (GetAsyncKeyState(static_cast<int>(vk)) < 0) PlatformInjectMouseButton(vk, FALSE, 0);
        if (GetAsyncKeyState(VK_CONTROL) < 0) PlatformInjectKey(VK_CONTROL, FALSE, 0, 0);
        PlatformInjectMouseMove(5000, 5000, 0);
        Pump();
        owner_ = CreateWindowExW(0, L"HyperTestOwner", L"owner", WS_POPUP | WS_VISIBLE, 20, 20, 900, 700,
                                 nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(owner_, nullptr);
        SetForegroundWindow(owner_);
        Pump();
    }
    void TearDown() override {
        if (form_.Hwnd() != nullptr && IsWindow(form_.Hwnd())) DestroyWindow(form_.Hwnd());
        if (owner_ != nullptr && IsWindow(owner_)) DestroyWindow(owner_);
        Pump();
    }

    // Loads the markup, shows the form and paints it once, so that every element has its place.
    void ShowMarkup(const wchar_t* markup) {
        form_.LoadMarkup(markup);
        form_.ShowModeless(owner_);
        ASSERT_NE(form_.Hwnd(), nullptr);
        SetForegroundWindow(form_.Hwnd());
        Repaint();
    }
    void Repaint() {
        RedrawWindow(form_.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        Pump();
    }
    template <class T> T* ElementOf(int index) { return dynamic_cast<T*>(form_.GetElement(index)); }
    static RECT Bounds(ui::HyperForm::Element* e) {
        RECT r{};
        if (e != nullptr) e->GetBounds(&r);
        return r;
    }
    // Pointer and button input at client points of the form.
    void MoveTo(int x, int y) {
        POINT p{x, y};
        ClientToScreen(form_.Hwnd(), &p);
        PlatformInjectMouseMove(p.x, p.y, 0);
        Pump();
    }
    void Press(int x, int y, UINT button = VK_LBUTTON) {
        MoveTo(x, y);
        PlatformInjectMouseButton(button, TRUE, 0);
        Pump();
    }
    void Release(UINT button = VK_LBUTTON) {
        PlatformInjectMouseButton(button, FALSE, 0);
        Pump();
    }
    void Click(int x, int y, UINT button = VK_LBUTTON) {
        Press(x, y, button);
        Release(button);
    }
    void Key(UINT vk, WCHAR ch = 0) {
        PlatformInjectKey(vk, TRUE, ch, 0);
        PlatformInjectKey(vk, FALSE, 0, 0);
        Pump();
    }
    void CtrlKey(UINT vk) {
        PlatformInjectKey(VK_CONTROL, TRUE, 0, 0);
        PlatformInjectKey(vk, TRUE, 0, 0);
        PlatformInjectKey(vk, FALSE, 0, 0);
        PlatformInjectKey(VK_CONTROL, FALSE, 0, 0);
        Pump();
    }
    void Type(const std::wstring& text) {
        for (wchar_t c : text)
            PlatformInjectChar(c, 0);
        Pump();
    }
    // The width of a text in an element's font at the screen's resolution.
    static SIZE Extent(const ui::HyperForm::FontSpec& spec, const std::wstring& text) {
        ui::HyperForm::FontSpec copy(spec);
        HDC dc = GetDC(nullptr);
        HGDIOBJ old = copy.Select(dc);
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        if (old != nullptr) SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
        return size;
    }
    COLORREF PixelAt(int x, int y) {
        HDC dc = GetDC(form_.Hwnd());
        const COLORREF c = GetPixel(dc, x, y);
        ReleaseDC(form_.Hwnd(), dc);
        return c;
    }
    // Whether any pixel inside the rectangle has exactly the colour.
    bool AnyPixel(const RECT& r, COLORREF colour) {
        HDC dc = GetDC(form_.Hwnd());
        bool found = false;
        for (int y = r.top; y < r.bottom && !found; ++y)
            for (int x = r.left; x < r.right && !found; ++x)
                found = GetPixel(dc, x, y) == colour;
        ReleaseDC(form_.Hwnd(), dc);
        return found;
    }

    HWND owner_ = nullptr;
    TestForm form_;
};

} // namespace hypertest
