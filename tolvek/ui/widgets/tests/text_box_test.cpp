// Text boxes on real windows (null driver): styles from the remembered options, typing
// reflected into TextChanged, EditFinished once when a changed field loses the focus, the
// remembered text, the dialog code and the border switch.
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/tests/widget_fixture.h"
#include "tolvek/ui/widgets/text_box.h"

namespace {

using widgettest::Receiver;
using widgettest::Style;
using widgettest::Type;
using widgettest::WindowText;

// Reaches the options that only derived editors set.
class OptionTextBox : public ui::TextBox {
public:
    // Sets the options before there is a window, since the styles are worked out from them at
    // creation.
    OptionTextBox(int alignment, int scrollBars) {
        alignment_ = alignment;
        scrollBars_ = scrollBars;
    }
    // Counts the calls without passing them on to the base class. The TextChanged event still
    // fires in the typing test, so it does not depend on the base version of this method.
    void OnTextChanged() override { ++textChangedRuns; }
    int textChangedRuns = 0;
};

class TextBoxTest : public widgettest::WidgetTest {};

TEST_F(TextBoxTest, StylesFollowTheOptions) {
    struct Case {
        const char* name;
        int alignment;
        bool multiline;
        bool autoVertical;
        int scrollBars;
        bool border;
        // Every bit in present must be set and every bit in absent clear, so a case can also rule
        // out a style.
        DWORD present;
        DWORD absent;
    };
    // Alignment 0 is left and 1 centred; other values, such as 5, give right. Scroll bar value 1
    // asks for the horizontal bar and 3 for both, but they appear only in a multi-line box.
    const Case cases[] = {
        {"plain", 0, false, false, 0, true, WS_BORDER | ES_AUTOHSCROLL, ES_CENTER | ES_RIGHT | ES_MULTILINE},
        {"centred", 1, false, false, 0, true, ES_CENTER, ES_RIGHT},
        {"right", 2, false, false, 0, true, ES_RIGHT, ES_CENTER},
        {"any other value is right", 5, false, false, 0, true, ES_RIGHT, ES_CENTER},
        {"scroll bars need multi-line", 0, false, true, 3, true, ES_AUTOVSCROLL, WS_HSCROLL | WS_VSCROLL},
        {"multi-line, horizontal bar", 0, true, false, 1, true, ES_MULTILINE | WS_HSCROLL, WS_VSCROLL},
        {"multi-line, both bars", 0, true, true, 3, false,
         ES_MULTILINE | ES_AUTOVSCROLL | WS_HSCROLL | WS_VSCROLL, WS_BORDER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptionTextBox box(c.alignment, c.scrollBars);
        box.SetMultiline(c.multiline, c.autoVertical);
        box.SetBorder(c.border);
        box.SetBounds(10, 10, 200, 60);
        host_.AddChild(&box);
        // The host is made in the first round only; later boxes get their windows from AddChild.
        if (host_.Hwnd() == nullptr) Show({});
        ASSERT_NE(box.Hwnd(), nullptr);
        const DWORD style = Style(box.Hwnd());
        // Compared with the whole mask, because a test for non-zero would pass with just one of
        // the bits.
        EXPECT_EQ(style & c.present, c.present);
        EXPECT_EQ(style & c.absent, 0u);
        // The platform's edit answers as one.
        EXPECT_NE(SendMessageW(box.Hwnd(), WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL, 0);
    }
}

TEST_F(TextBoxTest, TypingFiresTextChangedAndLeavingFiresEditFinishedOnce) {
    Receiver r;
    OptionTextBox box(0, 0);
    ui::Button other;
    box.TextChanged = widgettest::Plain(&r, "TextChanged");
    box.EditFinished = widgettest::Plain(&r, "EditFinished");
    box.LostFocus = widgettest::Plain(&r, "LostFocus");
    box.SetBounds(10, 10, 200, 24);
    other.SetBounds(10, 50, 100, 24);
    Show({&box, &other});

    // In and out without typing: nothing but the focus loss itself.
    box.Focus();
    other.Focus();
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"LostFocus"}));

    box.Focus();
    Type(L"楼1");
    // One notice for each character typed, two in all.
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"TextChanged", "TextChanged"}));
    EXPECT_EQ(box.textChangedRuns, 2);
    other.Focus();
    // The order matters: LostFocus is reported before EditFinished.
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"LostFocus", "EditFinished"}));
    wchar_t text[16] = {};
    // The return value counts the characters without the terminator.
    EXPECT_EQ(box.GetText(text, 16), 2);
    EXPECT_STREQ(text, L"楼1");

    // Coming back clears the change: leaving again fires nothing more.
    box.Focus();
    other.Focus();
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"LostFocus"}));
}

// The change is cleared only when EditFinished has someone to tell. A handler attached later still
// hears of an edit made before it.
TEST_F(TextBoxTest, EditFinishedNeedsAReceiverToClearTheChange) {
    Receiver r;
    OptionTextBox box(0, 0);
    ui::Button other;
    box.SetBounds(10, 10, 200, 24);
    other.SetBounds(10, 50, 100, 24);
    Show({&box, &other});
    box.Focus();
    Type(L"a");
    other.Focus(); // no receiver yet: the change stays pending
    box.EditFinished = widgettest::Plain(&r, "EditFinished");
    // The box has already lost the focus, so the message is sent by hand to make it look at the
    // pending change again.
    SendMessageW(box.Hwnd(), WM_KILLFOCUS, 0, 0);
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"EditFinished"}));
}

TEST_F(TextBoxTest, RememberedTextUntilTheWindowExists) {
    ui::TextBox box;
    // Filled with a marker, so that a written terminator can be told from an untouched buffer.
    wchar_t text[8] = {L'x', L'x', L'x'};
    // A size of 1 has room for the terminator only: nothing is copied, but the buffer becomes an
    // empty string.
    EXPECT_EQ(box.GetText(text, 1), 0);
    EXPECT_STREQ(text, L"");
    box.SetText(L"楼层设置");
    text[0] = L'x';
    EXPECT_EQ(box.GetText(text, 0), 0);
    EXPECT_EQ(text[0], L'x'); // nothing written
    // The size includes the terminator, so 3 gives the first two of the four characters.
    EXPECT_EQ(box.GetText(text, 3), 2);
    EXPECT_STREQ(text, L"楼层");
    EXPECT_EQ(box.GetText(text, 8), 4);
    EXPECT_STREQ(text, L"楼层设置");

    box.SetBounds(10, 10, 200, 24);
    Show({&box});
    EXPECT_EQ(WindowText(box.Hwnd()), L"楼层设置");
    box.SetText(L"H-30");
    // From here the text set with a window in place must come back, not the one remembered
    // earlier.
    EXPECT_EQ(box.GetText(text, 8), 4);
    EXPECT_STREQ(text, L"H-30");
}

TEST_F(TextBoxTest, DialogCodeSelectionAndBorder) {
    ui::TextBox box;
    box.SetText(L"Max(w/2,5*d)");
    box.SetBounds(10, 10, 200, 24);
    Show({&box});
    // A dialog passes the key message it is asking about in lParam. Given one for Return, the box
    // claims all keys, so Return is not taken for the default button.
    MSG msg{};
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_RETURN;
    EXPECT_EQ(SendMessageW(box.Hwnd(), WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&msg)),
              DLGC_WANTALLKEYS);

    DWORD start = 0;
    DWORD end = 0;
    // The arguments are start and length: 4 and 3 select the characters from 4 up to 7, the w/2 in
    // the text.
    box.SetSelection(4, 3);
    SendMessageW(box.Hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 4u);
    EXPECT_EQ(end, 7u);
    box.SelectAll();
    SendMessageW(box.Hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    // The whole text has 12 characters, and the end is the position after the last one.
    EXPECT_EQ(end, 12u);

    EXPECT_NE(Style(box.Hwnd()) & WS_BORDER, 0u);
    // Switches the border on an existing window, so the style is read from the window after each
    // call.
    box.SetBorder(false);
    EXPECT_EQ(Style(box.Hwnd()) & WS_BORDER, 0u);
    box.SetBorder(true);
    EXPECT_NE(Style(box.Hwnd()) & WS_BORDER, 0u);
}

} // namespace
