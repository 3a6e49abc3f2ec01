// Hyper-form elements under injected clicks, drags, keys and typing (null driver): the edit's
// caret, selection, typing limits, password mode and clipboard; the buttons' commands, check
// boxes, hover and pressed colours; focus and overlapping elements.
#include "tolvek/ui/control/clipboard_text.h"
#include "tolvek/ui/hyper/tests/hyper_fixture.h"

namespace {

using hypertest::HyperTest;
using ui::HButton;
using ui::HEdit;

constexpr COLORREF kAccent = RGB(18, 183, 245);
constexpr COLORREF kIdle = RGB(229, 229, 229);
constexpr COLORREF kSelectionBlue = RGB(0, 120, 215);

const wchar_t kEdits[] = L"<body font=\"family:'宋体';size:12pt;\">"
                         L"<edit id='1' x='100' y='40' width='120' text='abc'/>"
                         L"<edit id='2' x='100' y='90' width='120' Password='•' text='ab1'/>"
                         L"<edit id='3' x='100' y='140' width='80' Max='4' text='1234'/>"
                         L"<edit id='4' x='100' y='190' width='80' ReadOnly='true' text='ro' Lable='只读:'/>"
                         L"</body>";

class HyperEditTest : public HyperTest {
protected:
    void SetUp() override {
        HyperTest::SetUp();
        ShowMarkup(kEdits);
        ASSERT_EQ(form_.ElementCount(), 4);
    }
    HEdit* Edit(int index) { return ElementOf<HEdit>(index); }
    // A click at a character offset from the left of an edit's text.
    void ClickAt(HEdit* edit, int offset) {
        const RECT b = Bounds(edit);
        Click(b.left + 2 + offset, (b.top + b.bottom) / 2);
    }
    void ClickInside(HEdit* edit) {
        const RECT b = Bounds(edit);
        Click((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    }
    // The widths of the characters one by one, added up, in the edit's font.
    int Widths(HEdit* edit, const std::wstring& text) {
        int sum = 0;
        for (wchar_t c : text)
            sum += Extent(edit->TextFont(), std::wstring(1, c)).cx;
        return sum;
    }
    std::wstring Clipboard() {
        wchar_t buffer[256] = {};
        return ui::PasteTextFromClipboard(owner_, buffer, 256) > 0 ? std::wstring(buffer) : L"<none>";
    }
};

TEST_F(HyperEditTest, FirstClickSelectsAllThenClicksPlaceTheCaret) {
    HEdit* edit = Edit(0);
    EXPECT_EQ(edit->CaretState(), 0);
    EXPECT_EQ(PixelAt(Bounds(edit).left, Bounds(edit).top + 2), kIdle);

    ClickInside(edit);
    EXPECT_EQ(form_.FocusedElement(), edit);
    EXPECT_EQ(GetFocus(), form_.Hwnd());
    EXPECT_EQ(edit->CaretState(), 1);
    EXPECT_EQ(edit->Anchor(), 0);
    EXPECT_EQ(edit->Caret(), 3);
    Repaint();
    EXPECT_EQ(PixelAt(Bounds(edit).left, Bounds(edit).top + 2), kAccent); // the focused frame
    EXPECT_TRUE(AnyPixel(edit->TextRect(), kSelectionBlue));
    // The input method's window goes under the text.
    HIMC context = ImmGetContext(form_.Hwnd());
    COMPOSITIONFORM spot{};
    ImmGetCompositionWindow(context, &spot);
    ImmReleaseContext(form_.Hwnd(), context);
    EXPECT_EQ(spot.ptCurrentPos.x, edit->TextRect().left);
    EXPECT_EQ(spot.ptCurrentPos.y, edit->TextRect().bottom + 2);

    // Between the second and the third character.
    const int two = Widths(edit, L"ab");
    ClickAt(edit, two);
    EXPECT_EQ(edit->CaretState(), 2);
    EXPECT_EQ(edit->Anchor(), 2);
    EXPECT_EQ(edit->Caret(), 2);
    POINT caret{};
    GetCaretPos(&caret);
    EXPECT_EQ(caret.x, edit->TextRect().left + two);
    EXPECT_EQ(caret.y, edit->TextRect().top);
    Repaint();
    EXPECT_FALSE(AnyPixel(edit->TextRect(), kSelectionBlue));

    // The I-beam over an edit.
    MoveTo(Bounds(edit).left + 5, Bounds(edit).top + 5);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_IBEAM));
}

TEST_F(HyperEditTest, DraggingFromTheClickSelectsThePassedCharacters) {
    HEdit* edit = Edit(0);
    ClickInside(edit);
    const RECT b = Bounds(edit);
    const int y = (b.top + b.bottom) / 2;
    Press(b.left + 2 + Widths(edit, L"a"), y);
    EXPECT_EQ(edit->Caret(), 1);
    MoveTo(b.left + 2 + Widths(edit, L"abc") + 4, y);
    Release();
    EXPECT_EQ(edit->Anchor(), 1);
    EXPECT_EQ(edit->Caret(), 3);
    // Typing replaces the selection.
    Type(L"XY");
    EXPECT_EQ(edit->Text(), L"aXY");
    EXPECT_EQ(edit->Anchor(), 3);
    EXPECT_EQ(edit->Caret(), 3);
    EXPECT_EQ(form_.GetElementText(1), L"aXY");
}

TEST_F(HyperEditTest, BackspaceAndTheMaximumLength) {
    HEdit* edit = Edit(0);
    ClickInside(edit);
    ClickAt(edit, 0); // caret at 0, nothing selected
    Type(L"\b");
    EXPECT_EQ(edit->Text(), L"abc");
    ClickAt(edit, Widths(edit, L"ab"));
    Type(L"\b");
    EXPECT_EQ(edit->Text(), L"ac");
    EXPECT_EQ(edit->Caret(), 1);
    Type(L"\r\t");
    EXPECT_EQ(edit->Text(), L"ac");

    // At its maximum length, typing is refused even over a selection.
    HEdit* limited = Edit(2);
    ClickInside(limited);
    ASSERT_EQ(limited->Caret(), 4);
    Type(L"5");
    EXPECT_EQ(limited->Text(), L"1234");
    Type(L"\b");
    Type(L"9");
    EXPECT_EQ(limited->Text(), L"9");
}

TEST_F(HyperEditTest, PasswordEditShowsBulletsRefusesOtherCharactersAndCopiesNothing) {
    HEdit* secret = Edit(1);
    EXPECT_EQ(secret->TextRect().right - secret->TextRect().left, Extent(secret->TextFont(), L"•••").cx);
    ClickInside(secret);
    ClickAt(secret, Widths(secret, L"•••"));
    Type(L"中-Z9");
    EXPECT_EQ(secret->Text(), L"ab1Z9");
    ui::CopyTextToClipboard(owner_, L"keep", -1);
    CtrlKey('C');
    EXPECT_EQ(Clipboard(), L"keep");
}

TEST_F(HyperEditTest, CopyAndPasteThroughTheClipboard) {
    HEdit* edit = Edit(0);
    ClickInside(edit); // all selected
    CtrlKey('C');
    EXPECT_EQ(Clipboard(), L"abc");
    // Read-only refuses typing but takes a paste over its selection.
    HEdit* fixed = Edit(3);
    ClickInside(fixed);
    Type(L"zz");
    EXPECT_EQ(fixed->Text(), L"ro");
    ui::CopyTextToClipboard(owner_, L"粘贴", -1);
    CtrlKey('V');
    EXPECT_EQ(fixed->Text(), L"粘贴");
    EXPECT_EQ(fixed->Caret(), 2);
    // C and V without Control type or do nothing.
    ClickInside(edit);
    Key('V', L'v');
    EXPECT_EQ(edit->Text(), L"v");
}

// A paste takes the clipboard's text whole, up to its first zero: neither the edit's
// maximum length (4 for the third edit) nor a text longer than any edit may hold stops it.
TEST_F(HyperEditTest, APasteTakesTheWholeTextUpToItsFirstZero) {
    HEdit* edit = Edit(0);
    ClickInside(edit); // "abc" all selected
    const std::wstring longText(70000, L'7');
    ui::CopyTextToClipboard(owner_, longText.c_str(), static_cast<int>(longText.size()));
    CtrlKey('V');
    EXPECT_EQ(edit->Text().size(), 70000u);
    EXPECT_EQ(edit->Caret(), 70000);

    HEdit* four = Edit(2);
    ClickInside(four); // "1234" all selected
    const wchar_t withZero[] = {L'5', L'6', L'7', L'8', L'9', L'\0', L'x'};
    ui::CopyTextToClipboard(owner_, withZero, 7);
    CtrlKey('V');
    EXPECT_EQ(four->Text(), L"56789");
    EXPECT_EQ(four->Caret(), 5);
}

TEST_F(HyperEditTest, LeftClickOutsideRemovesTheFocusRightClickKeepsIt) {
    HEdit* edit = Edit(0);
    ClickInside(edit);
    ASSERT_EQ(edit->CaretState(), 1);
    Click(10, 300, VK_RBUTTON);
    EXPECT_EQ(form_.FocusedElement(), edit);
    EXPECT_EQ(edit->CaretState(), 1);
    Click(10, 300);
    EXPECT_EQ(form_.FocusedElement(), nullptr);
    EXPECT_EQ(edit->CaretState(), 0);
    // Another element taking the focus also ends the caret.
    ClickInside(edit);
    ClickInside(Edit(2));
    EXPECT_EQ(edit->CaretState(), 0);
    EXPECT_EQ(Edit(2)->CaretState(), 1);
}

const wchar_t kButtons[] =
    L"<body font=\"family:'宋体';size:12pt;\">"
    L"<button id='1' x='10' y='10' width='60' heigth='30' text='一'/>"
    L"<button id='2' x='40' y='10' width='60' heigth='30' text='二'/>"
    L"<check id='7' x='10' y='60' text='锚板'/>"
    L"<button id='6' x='150' y='100' width='70' heigth='35' ForeColor='FFFFFF' Text='确定'/>"
    L"<QRbutton id='9' x='300' y='10' width='64' heigth='64' ForeColor='000000' "
    L"Backcolor='FFFFFF'/>"
    L"</body>";

class HyperButtonTest : public HyperTest {
protected:
    void SetUp() override {
        HyperTest::SetUp();
        ShowMarkup(kButtons);
        ASSERT_EQ(form_.ElementCount(), 5);
    }
    using Commands = std::vector<std::pair<int, int>>;
};

TEST_F(HyperButtonTest, ReleasesInsidePostTheIdAndTheLaterElementWinsTheOverlap) {
    Click(50, 20); // both push buttons cover it: the later one
    EXPECT_EQ(form_.commands, (Commands{{2, 0}}));
    Click(20, 20);
    EXPECT_EQ(form_.commands, (Commands{{2, 0}, {1, 0}}));
    Click(330, 40); // the QR-code button
    EXPECT_EQ(form_.commands.back(), std::make_pair(9, 0));
}

TEST_F(HyperButtonTest, CheckBoxTogglesOnEveryReleaseInside) {
    auto* check = ElementOf<HButton>(2);
    const RECT r = Bounds(check);
    Click(r.left + 3, (r.top + r.bottom) / 2);
    EXPECT_TRUE(check->Checked());
    EXPECT_TRUE(form_.IsChecked(7));
    Click(r.right - 3, (r.top + r.bottom) / 2);
    EXPECT_FALSE(check->Checked());
    EXPECT_EQ(form_.commands, (Commands{{7, 0}, {7, 0}}));
}

TEST_F(HyperButtonTest, ReleaseOutsideClearsThePressWithoutACommand) {
    auto* ok = ElementOf<HButton>(3);
    const RECT r = Bounds(ok);
    EXPECT_EQ(r.right - r.left, 70);
    EXPECT_EQ(r.bottom - r.top, 35);
    Press(r.left + 10, r.top + 10);
    EXPECT_TRUE(ok->Pressed());
    Repaint();
    EXPECT_TRUE(AnyPixel(r, kAccent)); // pressed: the text in the accent colour
    MoveTo(r.right + 40, r.bottom + 40);
    Release();
    EXPECT_FALSE(ok->Pressed());
    EXPECT_TRUE(form_.commands.empty());
    // The edge itself is outside.
    Press(r.left + 10, r.top + 10);
    MoveTo(r.left, r.top + 10);
    Release();
    EXPECT_TRUE(form_.commands.empty());
}

TEST_F(HyperButtonTest, HoverDarkensTheTextColour) {
    auto* ok = ElementOf<HButton>(3);
    const RECT r = Bounds(ok);
    EXPECT_TRUE(AnyPixel(r, RGB(255, 255, 255)));
    MoveTo(r.left + 5, r.top + 5);
    EXPECT_EQ(form_.HoveredElement(), ok);
    Repaint();
    EXPECT_TRUE(AnyPixel(r, RGB(220, 220, 220)));
    EXPECT_FALSE(AnyPixel(r, RGB(255, 255, 255)));
    MoveTo(450, 250);
    EXPECT_EQ(form_.HoveredElement(), nullptr);
}

TEST_F(HyperButtonTest, QrCodeGlyphIsStretchedOverTheRectangle) {
    auto* qr = ElementOf<HButton>(4);
    const RECT r = Bounds(qr);
    ASSERT_EQ(r.right - r.left, 64);
    // 32 x 32 stretched twice: the finder mark's outline at glyph (1, 1) .. (13, 13), the
    // block (18, 18, 6, 8) filled, the gap at (16, 16) in the back colour.
    EXPECT_EQ(PixelAt(r.left + 2 * 1 + 1, r.top + 2 * 7), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(r.left + 2 * 20, r.top + 2 * 22), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(r.left + 2 * 16, r.top + 2 * 16), RGB(255, 255, 255));
    EXPECT_EQ(PixelAt(r.left + 2 * 7, r.top + 2 * 10), RGB(255, 255, 255));
}

} // namespace
