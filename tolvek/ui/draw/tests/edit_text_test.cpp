// The owner-drawn text editor on a real host window (null driver) with injected input: the
// selection on opening, caret moves by keys and clicks, drag selection, deleting, Chinese
// input through WM_CHAR and WM_IME_CHAR, the composition spot, the clipboard in code page
// 936, the context menu, growing boxes, ending and Esc, painting, and hostile boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tolvek/ui/control/clipboard_text.h"
#include "tolvek/ui/control/tests/ui_fixture.h"
#include "tolvek/ui/draw/edit_text.h"
#include "tolvek/ui/draw/gdi_plus_font.h"
#include "tolvek/ui/draw/gdi_plus_helper.h"
#include "tolvek/ui/draw/tests/draw_test_support.h"

namespace {

using uitest::Pump;

// What the host window's own procedure saw, after the editor's subclass.
struct HostState {
    ui::EditText* editor = nullptr;
    std::vector<std::string> seen;
    std::vector<std::function<void()>> menuSteps; // run one per idle turn of a menu loop
    std::size_t nextStep = 0;
};
HostState* g_host = nullptr;

LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    HostState* host = g_host;
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        if (host != nullptr && host->editor != nullptr) {
            ui::GdiPlusHelper graphics(dc);
            host->editor->Paint(&graphics);
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_CHAR:
    case WM_IME_CHAR:
    case WM_KEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_COMMAND:
        if (host != nullptr)
            host->seen.push_back((message == WM_CHAR       ? "char "
                                  : message == WM_IME_CHAR ? "imechar "
                                  : message == WM_KEYDOWN  ? "key "
                                  : message == WM_COMMAND  ? "command "
                                                           : "press ") +
                                 std::to_string(message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN
                                                    ? static_cast<long long>(LOWORD(lParam))
                                                    : static_cast<long long>(wParam)));
        break;
    case WM_ENTERIDLE:
        if (host != nullptr && wParam == MSGF_MENU) {
            // The loop idles once after each step's input; with the steps done (or none),
            // the menu is ended so that no test can hang in it.
            if (host->nextStep < host->menuSteps.size())
                host->menuSteps[host->nextStep++]();
            else
                EndMenu();
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The raw CF_TEXT bytes on the clipboard.
std::string ClipboardBytes() {
    std::string bytes;
    if (!OpenClipboard(nullptr)) return bytes;
    if (HANDLE block = GetClipboardData(CF_TEXT)) {
        if (const auto* p = static_cast<const char*>(GlobalLock(block))) {
            bytes = p;
            GlobalUnlock(block);
        }
    }
    CloseClipboard();
    return bytes;
}

class EditTextTest : public uitest::UiTest {
protected:
    static constexpr int kLeft = 100, kTop = 100; // the host's client origin on the screen
    static constexpr float kBoxX = 50, kBoxY = 40, kBoxW = 120, kBoxH = 30;

    void SetUp() override {
        UiTest::SetUp();
        for (UINT vk : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON})
            if (GetAsyncKeyState(static_cast<int>(vk)) < 0) PlatformInjectMouseButton(vk, FALSE, 0);
        g_host = &state_;
        state_.editor = &editor_;
        WNDCLASSW wc{};
        if (!GetClassInfoW(nullptr, L"UiDrawEditHost", &wc)) {
            wc.lpfnWndProc = HostProc;
            wc.lpszClassName = L"UiDrawEditHost";
            wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
            RegisterClassW(&wc);
        }
        host_ = CreateWindowExW(0, L"UiDrawEditHost", L"host", WS_POPUP | WS_VISIBLE, kLeft, kTop, 400, 200, nullptr,
                                nullptr, nullptr, nullptr);
        ASSERT_NE(host_, nullptr);
        made_.push_back(host_);
        SetForegroundWindow(host_);
        SetFocus(host_);
        font_ = ui::CreateGdiPlusFont(L"宋体", 12, 0, Gdiplus::UnitPoint);
        Pump();
    }
    void TearDown() override {
        editor_.End();
        ui::DeleteGdiPlusFont(font_);
        UiTest::TearDown();
        g_host = nullptr;
    }

    void Begin(const std::wstring& text, int format = 0, int first = 0, float scale = 1.0f) {
        editor_.Begin(host_, text.c_str(), static_cast<int>(text.size()), 0x000000, font_, format, kBoxX, kBoxY, kBoxW,
                      kBoxH, scale, first);
        Pump();
        state_.seen.clear();
    }
    static void Type(const std::wstring& text) {
        for (wchar_t c : text)
            PlatformInjectChar(c, 0);
        Pump();
    }
    static void Key(UINT vk) {
        PlatformInjectKey(vk, TRUE, 0, 0);
        PlatformInjectKey(vk, FALSE, 0, 0);
        Pump();
    }
    static void MoveTo(float x, float y) {
        PlatformInjectMouseMove(kLeft + static_cast<int>(x), kTop + static_cast<int>(y), 0);
    }
    static void Click(float x, float y, UINT button = VK_LBUTTON) {
        MoveTo(x, y);
        PlatformInjectMouseButton(button, TRUE, 0);
        PlatformInjectMouseButton(button, FALSE, 0);
        Pump();
    }
    float CharWidth(wchar_t c) {
        HDC dc = GetDC(host_);
        float w = 0;
        {
            ui::GdiPlusHelper g(dc);
            g.MeasureText(&c, 1, font_, &w, nullptr);
        }
        ReleaseDC(host_, dc);
        return w;
    }
    // The x of the caret position before character i of text, left-aligned at the box.
    float XBefore(const std::wstring& text, int i) {
        float x = kBoxX;
        for (int k = 0; k < i; ++k)
            x += CharWidth(text[static_cast<std::size_t>(k)]);
        return x;
    }
    static POINT Caret() {
        POINT p{};
        GetCaretPos(&p);
        return p;
    }
    std::vector<std::string> Seen() {
        std::vector<std::string> out;
        out.swap(state_.seen);
        return out;
    }

    HostState state_;
    ui::EditText editor_;
    HWND host_ = nullptr;
    Gdiplus::Font* font_ = nullptr;
};

TEST_F(EditTextTest, OpeningSelectsAllAndTypingReplacesIt) {
    Begin(L"abc");
    EXPECT_TRUE(editor_.IsActive());
    EXPECT_EQ(editor_.Anchor(), 0);
    EXPECT_EQ(editor_.CaretIndex(), 3);
    EXPECT_EQ(Caret().x, static_cast<LONG>(std::ceil(XBefore(L"abc", 3))));
    Type(L"x");
    EXPECT_EQ(editor_.Text(), L"x");
    EXPECT_EQ(editor_.Anchor(), 1);
    EXPECT_EQ(editor_.CaretIndex(), 1);
    EXPECT_EQ(Caret().x, static_cast<LONG>(std::ceil(XBefore(L"x", 1))));
    EXPECT_EQ(Caret().y, static_cast<LONG>(kBoxY));
    EXPECT_TRUE(Seen().empty()); // the typed character was consumed

    // A first character replaces the text; Ctrl+V opens with the clipboard's text.
    Begin(L"abc", 0, L'7');
    EXPECT_EQ(editor_.Text(), L"7");
    EXPECT_EQ(editor_.CaretIndex(), 1);
    ui::CopyTextToClipboard(host_, L"钢筋", 2);
    Begin(L"abc", 0, 22);
    EXPECT_EQ(editor_.Text(), L"钢筋");
    EXPECT_EQ(editor_.Anchor(), 2);
    EXPECT_EQ(editor_.CaretIndex(), 2);
}

TEST_F(EditTextTest, ArrowKeysMoveTheCaretAndPassOn) {
    const std::wstring text = L"ab钢d";
    Begin(text);
    struct Step {
        UINT key;
        int caret;
    };
    // Left collapses the selection to its start; the ends stop the caret.
    const Step steps[] = {{VK_LEFT, 0}, {VK_LEFT, 0}, {VK_RIGHT, 1}, {VK_RIGHT, 2},
                          {VK_RIGHT, 3}, {VK_RIGHT, 4}, {VK_RIGHT, 4}, {VK_LEFT, 3}};
    for (const Step& s : steps) {
        Key(s.key);
        EXPECT_EQ(editor_.Anchor(), s.caret);
        EXPECT_EQ(editor_.CaretIndex(), s.caret);
        EXPECT_EQ(Caret().x, static_cast<LONG>(std::ceil(XBefore(text, s.caret)))) << s.caret;
    }
    // The host still gets the keys (the grid moves between cells on some).
    EXPECT_EQ(Seen().size(), std::size(steps));
    // Right with a selection collapses to its end.
    Begin(text);
    Key(VK_RIGHT);
    EXPECT_EQ(editor_.CaretIndex(), 4);
    EXPECT_EQ(editor_.Anchor(), 4);

    // Over the lines of a text that holds line feeds: just after a line feed the caret
    // stands at the start of the next line, and at the end of a closing line feed on the
    // empty last line.
    const std::wstring lines = L"ab\ncd\n";
    Begin(lines);
    const LONG lineHeight = 16; // 12 points at 96 dots per inch
    struct Place {
        UINT key;
        int caret;
        LONG x, y;
    };
    const Place places[] = {
        {VK_RIGHT, 6, static_cast<LONG>(kBoxX), static_cast<LONG>(kBoxY) + 2 * lineHeight},
        {VK_LEFT, 5, static_cast<LONG>(std::ceil(kBoxX + CharWidth(L'c') + CharWidth(L'd'))),
         static_cast<LONG>(kBoxY) + lineHeight},
        {VK_LEFT, 4, static_cast<LONG>(std::ceil(kBoxX + CharWidth(L'c'))), static_cast<LONG>(kBoxY) + lineHeight},
        {VK_LEFT, 3, static_cast<LONG>(kBoxX), static_cast<LONG>(kBoxY) + lineHeight},
        {VK_LEFT, 2, static_cast<LONG>(std::ceil(XBefore(lines, 2))), static_cast<LONG>(kBoxY)},
    };
    for (const Place& p : places) {
        Key(p.key);
        EXPECT_EQ(editor_.CaretIndex(), p.caret);
        EXPECT_EQ(Caret().x, p.x) << p.caret;
        EXPECT_EQ(Caret().y, p.y) << p.caret;
    }
}

TEST_F(EditTextTest, ClicksAndDragsPlaceTheCaretAndSelect) {
    const std::wstring text = L"abcd";
    Begin(text);
    // A click before the middle of a character puts the caret before it.
    struct Case {
        float x;
        int index;
    };
    const float a = CharWidth(L'a'), b = CharWidth(L'b');
    const Case cases[] = {{kBoxX + 1, 0}, {kBoxX + a * 0.75f, 1}, {kBoxX + a + b * 0.25f, 1},
                          {kBoxX + a + b * 0.9f, 2}, {kBoxX + kBoxW - 2, 4}};
    for (const Case& c : cases) {
        Click(c.x, kBoxY + 10);
        EXPECT_EQ(editor_.CaretIndex(), c.index) << c.x;
        EXPECT_EQ(editor_.Anchor(), c.index);
        EXPECT_EQ(Caret().x, static_cast<LONG>(std::ceil(XBefore(text, c.index))));
    }
    EXPECT_TRUE(Seen().empty()); // presses in the box are the editor's

    // Dragging with the left button extends the selection from the press.
    MoveTo(kBoxX + a * 0.9f, kBoxY + 10);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    MoveTo(XBefore(text, 3) + 1, kBoxY + 12);
    Pump();
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    Pump();
    EXPECT_EQ(editor_.Anchor(), 1);
    EXPECT_EQ(editor_.CaretIndex(), 3);
    // Typing replaces the selection.
    Type(L"钢");
    EXPECT_EQ(editor_.Text(), L"a钢d");
    EXPECT_EQ(editor_.CaretIndex(), 2);

    // A press outside the box goes on to the host and changes nothing.
    Click(kBoxX - 10, kBoxY + 10);
    Click(kBoxX + 10, kBoxY + kBoxH + 5, VK_RBUTTON);
    EXPECT_EQ(Seen(), (std::vector<std::string>{"press 40", "press 60"}));
    EXPECT_EQ(editor_.CaretIndex(), 2);
}

TEST_F(EditTextTest, DeleteAndBackspace) {
    Begin(L"abcd");
    Key(VK_LEFT); // caret 0, nothing selected
    Type(L"\b");  // backspace at 0: nothing deleted, still consumed
    EXPECT_EQ(editor_.Text(), L"abcd");
    Key(VK_DELETE);
    EXPECT_EQ(editor_.Text(), L"bcd");
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    Type(L"\b");
    EXPECT_EQ(editor_.Text(), L"bd");
    EXPECT_EQ(editor_.CaretIndex(), 1);
    Key(VK_RIGHT);
    Key(VK_DELETE); // at the end: nothing
    EXPECT_EQ(editor_.Text(), L"bd");
    for (const std::string& s : Seen()) EXPECT_NE(s, "char 8");
    // A selection goes as one.
    Begin(L"abcd");
    Key(VK_DELETE);
    EXPECT_EQ(editor_.Text(), L"");
    EXPECT_EQ(editor_.CaretIndex(), 0);
}

// Ctrl+letter keys arrive as control characters; they are keys, not text, and go on to the
// host with the text left as it was.
TEST_F(EditTextTest, ControlCharactersAreNotInsertedAndPassOn) {
    const wchar_t controls[] = {1, 2, 4, 26, 29, 31, 127};
    for (const wchar_t c : controls) {
        Begin(L"ab");
        Key(VK_RIGHT); // caret at the end, nothing selected
        Seen();
        Type(std::wstring(1, c));
        EXPECT_EQ(editor_.Text(), L"ab") << static_cast<int>(c);
        EXPECT_EQ(editor_.CaretIndex(), 2) << static_cast<int>(c);
        EXPECT_EQ(Seen(), (std::vector<std::string>{"char " + std::to_string(static_cast<int>(c))}))
            << static_cast<int>(c);
    }
}

TEST_F(EditTextTest, ChineseInputThroughCharacterMessages) {
    Begin(L"");
    Type(L"钢筋");                          // WM_CHAR, as the layer delivers typed text
    PostMessageW(host_, WM_IME_CHAR, L'混', 0); // an input method's result
    PostMessageW(host_, WM_IME_CHAR, L'凝', 0);
    PostMessageW(host_, WM_IME_CHAR, L'土', 0);
    Pump();
    Type(L" C30");
    EXPECT_EQ(editor_.Text(), L"钢筋混凝土 C30");
    EXPECT_EQ(editor_.CaretIndex(), 9);
    EXPECT_TRUE(Seen().empty()); // every character consumed, none converted again

    // Keys that are not text go on to the host and leave the text: Enter, Tab, and Ctrl+Z
    // (the editor keeps no undo).
    Type(std::wstring{L'\r', L'\t', wchar_t{26}, wchar_t{1}});
    EXPECT_EQ(editor_.Text(), L"钢筋混凝土 C30");
    EXPECT_EQ(Seen(), (std::vector<std::string>{"char 13", "char 9", "char 26", "char 1"}));

    // The composition window sits just below the box from the first key on.
    for (float scale : {1.0f, 2.0f}) {
        Begin(L"x", 0, 0, scale);
        Key(VK_SHIFT);
        COMPOSITIONFORM form{};
        ASSERT_TRUE(ImmGetCompositionWindow(ImmGetContext(host_), &form));
        EXPECT_EQ(form.dwStyle, static_cast<DWORD>(CFS_FORCE_POSITION));
        EXPECT_EQ(form.ptCurrentPos.x, static_cast<LONG>(kBoxX));
        EXPECT_EQ(form.ptCurrentPos.y, static_cast<LONG>(kBoxY + kBoxH * scale) + 2);
    }
}

TEST_F(EditTextTest, ClipboardInCodePage936) {
    // Ctrl+C copies the selection; the character also goes on to the host.
    Begin(L"钢筋C25");
    Type(std::wstring(1, wchar_t{3}));
    EXPECT_EQ(ClipboardBytes(), "\xB8\xD6\xBD\xEE" "C25");
    EXPECT_EQ(Seen(), (std::vector<std::string>{"char 3"}));
    EXPECT_EQ(editor_.Text(), L"钢筋C25");

    // Part of the text: drag-free, with keys and a click.
    Key(VK_LEFT);
    Click(XBefore(L"钢筋C25", 1) + 1, kBoxY + 5);
    MoveTo(XBefore(L"钢筋C25", 1) + 1, kBoxY + 5);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    MoveTo(XBefore(L"钢筋C25", 3) + 1, kBoxY + 5);
    Pump();
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    Pump();
    Type(std::wstring(1, wchar_t{24})); // Ctrl+X cuts "筋C"
    EXPECT_EQ(ClipboardBytes(), "\xBD\xEE" "C");
    EXPECT_EQ(editor_.Text(), L"钢25");
    EXPECT_EQ(editor_.CaretIndex(), 1);

    // Ctrl+X with nothing selected takes the whole text.
    Type(std::wstring(1, wchar_t{24}));
    EXPECT_EQ(ClipboardBytes(), "\xB8\xD6" "25");
    EXPECT_EQ(editor_.Text(), L"");

    // Pasting two lines drops the line breaks and leaves the caret after the last digit.
    ui::CopyTextToClipboard(host_, L"12\r\n34", -1);
    Type(std::wstring(1, wchar_t{22}));
    EXPECT_EQ(editor_.Text(), L"1234");
    EXPECT_EQ(editor_.CaretIndex(), 4);

    // A clipboard text too long for the paste buffer pastes nothing.
    ui::CopyTextToClipboard(host_, std::wstring(300, L'9').c_str(), 300);
    Type(std::wstring(1, wchar_t{22}));
    EXPECT_EQ(editor_.Text(), L"1234");

    // A text the code page cannot carry is neither copied nor cut away.
    ui::CopyTextToClipboard(host_, L"keep", 4);
    Begin(L"ก钢");
    Type(std::wstring(1, wchar_t{24}));
    EXPECT_EQ(ClipboardBytes(), "keep");
    EXPECT_EQ(editor_.Text(), L"ก钢");
}

TEST_F(EditTextTest, ContextMenuCopiesAndPastes) {
    Begin(L"钢筋");
    Key(VK_RIGHT); // caret at the end, nothing selected: Copy takes the whole text
    ui::CopyTextToClipboard(host_, L"old", 3);
    auto choose = [&](std::vector<UINT> keys) {
        state_.menuSteps = {[keys] {
            for (UINT vk : keys) {
                PlatformInjectKey(vk, TRUE, 0, 0);
                PlatformInjectKey(vk, FALSE, 0, 0);
            }
        }};
        state_.nextStep = 0;
        MoveTo(kBoxX + 20, kBoxY + 10);
        PlatformInjectMouseButton(VK_RBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_RBUTTON, FALSE, 0);
        Pump();
        Pump();
    };
    choose({VK_DOWN, VK_RETURN}); // "复制"
    EXPECT_EQ(state_.nextStep, 1u);
    EXPECT_EQ(ClipboardBytes(), "\xB8\xD6\xBD\xEE");
    choose({VK_UP, VK_RETURN}); // "粘贴"
    EXPECT_EQ(editor_.Text(), L"钢筋钢筋");
    choose({VK_ESCAPE}); // dismissed: nothing
    EXPECT_EQ(editor_.Text(), L"钢筋钢筋");
    // The menu's commands never reach the host.
    for (const std::string& s : Seen()) EXPECT_NE(s.rfind("command", 0), 0u) << s;
}

TEST_F(EditTextTest, EndAnswersAChangedTextAndDetaches) {
    Begin(L"abc");
    EXPECT_EQ(editor_.End(), nullptr); // unchanged
    EXPECT_FALSE(editor_.IsActive());
    Type(L"z");
    EXPECT_EQ(Seen(), (std::vector<std::string>{"char 122"})); // no longer subclassed

    Begin(L"abc");
    Type(L"xy");
    const std::wstring* text = editor_.End();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(*text, L"xy");

    // Esc detaches at once and keeps the typed text; the host gets the Esc and End still
    // answers the change.
    Begin(L"abc");
    Type(L"q");
    Type(std::wstring(1, wchar_t{27}));
    EXPECT_FALSE(editor_.IsActive());
    EXPECT_EQ(Seen(), (std::vector<std::string>{"char 27"}));
    Type(L"r");
    EXPECT_EQ(editor_.Text(), L"q");
    text = editor_.End();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(*text, L"q");

    // Beginning on another window moves the subclass there.
    HWND other = CreateWindowExW(0, L"UiDrawEditHost", L"other", WS_POPUP | WS_VISIBLE, 600, 100, 200, 100, nullptr,
                                 nullptr, nullptr, nullptr);
    made_.push_back(other);
    Begin(L"abc");
    editor_.Begin(other, L"abc", 3, 0, font_, 0, 5, 5, 50, 20, 1, 0);
    Seen();
    SetFocus(host_);
    Type(L"s");
    EXPECT_EQ(Seen(), (std::vector<std::string>{"char 115"}));
    SetFocus(other);
    Type(L"t");
    EXPECT_TRUE(Seen().empty());
    EXPECT_EQ(editor_.Text(), L"t");
}

TEST_F(EditTextTest, DialogCodeAndCursor) {
    Begin(L"abc");
    MSG msg{};
    msg.message = WM_CHAR;
    EXPECT_EQ(SendMessageW(host_, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&msg)), DLGC_WANTALLKEYS);
    msg.message = WM_IME_CHAR;
    EXPECT_EQ(SendMessageW(host_, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&msg)), DLGC_WANTALLKEYS);
    msg.message = WM_KEYDOWN;
    EXPECT_EQ(SendMessageW(host_, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&msg)), 0);

    MoveTo(kBoxX + 10, kBoxY + 10);
    Pump();
    SendMessageW(host_, WM_SETCURSOR, reinterpret_cast<WPARAM>(host_), HTCLIENT);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_IBEAM));
    MoveTo(kBoxX - 10, kBoxY + 10);
    Pump();
    SendMessageW(host_, WM_SETCURSOR, reinterpret_cast<WPARAM>(host_), HTCLIENT);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
}

TEST_F(EditTextTest, AutoGrowWidensCentredTextBothWaysAndRepaintsWhatItGivesUp) {
    editor_.SetAutoGrow(true);
    Begin(L"", 1); // centred
    const RECT given = editor_.BoxRect();
    Type(L"钢筋混凝土钢筋混凝土钢筋"); // wider than the 120-pixel box
    const RECT grown = editor_.BoxRect();
    const LONG extra = (grown.right - grown.left) - (given.right - given.left);
    ASSERT_GT(extra, 10);
    EXPECT_NEAR(given.left - grown.left, extra / 2, 1);
    EXPECT_NEAR(grown.right - given.right, extra / 2, 1);
    // The text fills the grown box: the caret after its last character is at the right edge.
    EXPECT_NEAR(Caret().x, grown.right, 1);

    // Deleting narrows the box to the new text, and the strip given up is repainted.
    Pump();
    ValidateRect(host_, nullptr);
    SendMessageW(host_, WM_CHAR, 8, 0); // sent, so that no paint runs before the look below
    SendMessageW(host_, WM_CHAR, 8, 0);
    const RECT narrowed = editor_.BoxRect();
    EXPECT_GT(narrowed.left, grown.left);
    EXPECT_LT(narrowed.right, grown.right);
    EXPECT_LT(narrowed.left, given.left);
    RECT dirty{};
    ASSERT_TRUE(GetUpdateRect(host_, &dirty, FALSE));
    EXPECT_LE(dirty.left, grown.left);
    EXPECT_GE(dirty.right, grown.right - 1);
    // Centred in the narrowed box: the caret after the last character at its right edge.
    EXPECT_NEAR(Caret().x, narrowed.right, 1);

    // Once the text fits the given box again, the box keeps its last size.
    Type(L"\b\b\b\b\b\b\b\b\b");
    const RECT kept = editor_.BoxRect();
    Type(L"\b");
    EXPECT_EQ(editor_.BoxRect().left, kept.left);
    EXPECT_EQ(editor_.BoxRect().right, kept.right);
}

TEST_F(EditTextTest, EmptyTextCaretFollowsTheVerticalAlignment) {
    struct Case {
        int format;
        float scale;
    };
    const Case cases[] = {{0, 1}, {4, 1}, {8, 1}, {8, 2}, {1 | 8, 1}, {2 | 4, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        Begin(L"", c.format, 0, c.scale);
        const float lineHeight = 16; // 12 points at 96 dots per inch
        const int vertical = c.format >> 2;
        const float y = vertical == 1 ? (kBoxH - lineHeight) / 2 : vertical == 2 ? kBoxH - lineHeight : 0;
        const float x = (c.format & 3) == 1 ? kBoxW / 2 : (c.format & 3) == 2 ? kBoxW : 0;
        const POINT want{static_cast<LONG>(std::ceil(kBoxX + x * c.scale)), static_cast<LONG>(std::ceil(kBoxY + y * c.scale))};
        // On opening, and after a press into the box.
        EXPECT_EQ(Caret().x, want.x);
        EXPECT_EQ(Caret().y, want.y);
        Click(kBoxX + 5, kBoxY + 5);
        EXPECT_EQ(Caret().x, want.x);
        EXPECT_EQ(Caret().y, want.y);
        EXPECT_EQ(editor_.CaretIndex(), 0);
    }
}

TEST_F(EditTextTest, PaintsTextAndSelection) {
    Gdiplus::Bitmap bitmap(240, 100, Gdiplus::PixelFormat32bppARGB);
    ui::GdiPlusHelper g(&bitmap);
    g.Clear(0xFFFFFFFF);
    editor_.Paint(&g); // inactive: nothing
    EXPECT_EQ(drawtest::Count(bitmap, drawtest::Inked), 0);

    // Box at (20, 10), 150 x 40 units at scale 1.5; two lines.
    const std::wstring text = L"钢筋C25\n混凝土";
    editor_.Begin(host_, text.c_str(), static_cast<int>(text.size()), 0x0000C0, font_, 0, 20, 10, 150, 40, 1.5f, 0);
    Pump();
    auto blue = [](Gdiplus::ARGB p) { return (p & 0xFF) > 0x80 && ((p >> 16) & 0xFF) < 0x60; };
    // The highlight 0x782B91B2 tints whatever lies under it: green well above red, blue above
    // green; the blue text and its grey-blue edges have red and green alike.
    auto highlight = [](Gdiplus::ARGB p) {
        const int r = (p >> 16) & 0xFF, gr = (p >> 8) & 0xFF, b = p & 0xFF;
        return gr - r > 30 && gr - r < 70 && b > gr;
    };
    Key(VK_LEFT); // nothing selected
    g.Clear(0xFFFFFFFF);
    editor_.Paint(&g);
    EXPECT_GT(drawtest::Count(bitmap, blue), 50);
    EXPECT_EQ(drawtest::Count(bitmap, highlight), 0);

    // Drag from before "筋" to before "5" (indexes 1 to 4): the highlight over those.
    auto xBefore = [&](int i) {
        float x = 0;
        for (int k = 0; k < i; ++k) x += CharWidth(text[static_cast<std::size_t>(k)]);
        return 20 + x * 1.5f;
    };
    MoveTo(xBefore(1) + 1, 20);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    MoveTo(xBefore(4) + 1, 20);
    Pump();
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    Pump();
    EXPECT_EQ(editor_.Anchor(), 1);
    EXPECT_EQ(editor_.CaretIndex(), 4);
    g.Clear(0xFFFFFFFF);
    editor_.Paint(&g);
    drawtest::ExpectGolden(bitmap, "editor");
    EXPECT_EQ(drawtest::Count(bitmap, highlight, Gdiplus::Rect(0, 0, static_cast<INT>(xBefore(1)) - 1, 100)), 0);
    EXPECT_GT(drawtest::Count(bitmap, highlight, Gdiplus::Rect(static_cast<INT>(xBefore(1)) + 1, 10, 10, 20)), 50);
}

TEST_F(EditTextTest, HostileBoxesAndTextsDoNotCrash) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float values[] = {nan, std::numeric_limits<float>::infinity(), -1e30f, 1e30f, 0.0f};
    for (float v : values) {
        SCOPED_TRACE(v);
        editor_.Begin(host_, nullptr, 5, 0, font_, 0x7FFFFFFF, v, v, v, v, v, 0);
        Type(L"钢a");
        Key(VK_LEFT);
        Key(VK_DELETE);
        Click(10, 10);
        Click(kBoxX + 5, kBoxY + 5);
        editor_.SetBounds(v, 0, 10, v, 0);
        Type(L"\b");
        Gdiplus::Bitmap bitmap(20, 20, Gdiplus::PixelFormat32bppARGB);
        ui::GdiPlusHelper g(&bitmap);
        editor_.Paint(&g);
        editor_.Paint(nullptr);
        editor_.End();
        editor_.Begin(host_, L"abc", -3, 0, nullptr, 0, 0, 0, v, 10, 1, 0);
        Type(L"d");
        editor_.End();
    }
    // A handle that is no window: nothing to subclass or measure on, and no crash.
    editor_.Begin(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0x7ffe0001)), L"abc", 3, 0, font_, 0, 5, 5, 50,
                  20, 1, 0);
    editor_.SetBounds(1, 1, 60, 30, 2);
    EXPECT_EQ(editor_.End(), nullptr);

    // The host window dies while the editor is attached.
    HWND doomed = CreateWindowExW(0, L"UiDrawEditHost", L"doomed", WS_POPUP | WS_VISIBLE, 600, 100, 200, 100, nullptr,
                                  nullptr, nullptr, nullptr);
    editor_.Begin(doomed, L"abc", 3, 0, font_, 0, 5, 5, 50, 20, 1, 0);
    DestroyWindow(doomed);
    Pump();
    EXPECT_EQ(editor_.Window(), nullptr);
    EXPECT_EQ(editor_.End(), nullptr);
}

} // namespace
