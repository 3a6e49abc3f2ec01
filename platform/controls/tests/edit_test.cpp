// The "Edit" class driven by its messages and by injected keys, characters and mouse input:
// the notices a parent relies on (EN_UPDATE before EN_CHANGE, focus notices, EN_MAXTEXT),
// the selection, the EM_ queries, the clipboard in both text formats, undo, multi-line text
// and scrolling.
#include <cstring>

#include "platform/controls/tests/basic_fixture.h"

namespace {

using namespace ctltest;

// Each test builds EDIT controls on the fixture's parent window, drives them by sent messages or
// injected input, and then checks the text, the selection and the notice codes the parent
// recorded. Reading the record with Codes() or Take() also clears it, so a test reads it straight
// after the step it judges and drops earlier notices first. Keys sent by Key and WithKey are
// handled only when wmtest::Pump() runs, whereas a sent message has taken effect on return. The
// clipboard outlives a single test, so its content is set or emptied before a check depends on it.
class Edit : public ControlTest {
protected:
    // The style is added to a border and a tab stop, and the id is always 21, which the notice
    // test checks. The default ES_AUTOHSCROLL matters: without it a field accepts only the
    // characters that fit its width.
    HWND MakeEdit(DWORD style = ES_AUTOHSCROLL, LPCWSTR text = L"", int cx = 200, int cy = 24) {
        HWND e = Control(L"EDIT", style | WS_BORDER | WS_TABSTOP, 10, 10, cx, cy, 21, text);
        wmtest::Pump();
        return e;
    }
    // Reads both ends through the 32-bit out-pointers. The odd starting values 123 and 456 make a
    // control that leaves the pointers unwritten fail the comparison, where zeros could pass for
    // an empty selection at the start.
    static std::pair<DWORD, DWORD> Sel(HWND e) {
        DWORD a = 123, b = 456;
        SendMessageW(e, EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
        return {a, b};
    }
    // Leaves CF_TEXT as the only format placed on the clipboard, so a paste has to convert from
    // bytes. A failed ASSERT_TRUE returns from this helper only; the calling test goes on.
    static void SetClipboardAnsi(const char* bytes) {
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        // CF_TEXT ends at a zero byte, so the terminator is copied too: "12\r\n34" takes 6 + 1 = 7
        // bytes.
        const std::size_t n = std::strlen(bytes) + 1;
        HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, n);
        std::memcpy(GlobalLock(mem), bytes, n);
        GlobalUnlock(mem);
        // Once this succeeds the system owns the block, so it is neither freed nor written here
        // afterwards.
        SetClipboardData(CF_TEXT, mem);
        CloseClipboard();
    }
    // An empty result means either that the clipboard could not be opened or that it holds no
    // Unicode text. The handle still belongs to the clipboard, so the text is copied out before
    // the clipboard is closed and the handle is never freed.
    static std::wstring ClipboardUnicode() {
        std::wstring out;
        if (!OpenClipboard(nullptr)) return out;
        if (HANDLE h = GetClipboardData(CF_UNICODETEXT)) {
            out = static_cast<const wchar_t*>(GlobalLock(h));
            GlobalUnlock(h);
        }
        CloseClipboard();
        return out;
    }
    // Returns the CF_TEXT bytes unconverted, so that a test can compare the code page encoding
    // itself.
    static std::string ClipboardAnsi() {
        std::string out;
        if (!OpenClipboard(nullptr)) return out;
        if (HANDLE h = GetClipboardData(CF_TEXT)) {
            out = static_cast<const char*>(GlobalLock(h));
            GlobalUnlock(h);
        }
        CloseClipboard();
        return out;
    }
};

// The codes of exactly one text change; comparing with it also catches a change that is reported
// twice.
const std::vector<WORD> kChange{EN_UPDATE, EN_CHANGE};

TEST_F(Edit, TypingSendsUpdateThenChangePerCharacter) {
    HWND e = MakeEdit();
    SetFocus(e);
    EXPECT_EQ(Codes(), std::vector<WORD>{EN_SETFOCUS});
    Type(L"ab");
    // Two characters give two complete pairs. The second EN_UPDATE comes after the first
    // EN_CHANGE, so notices are not gathered over a run of typing.
    EXPECT_EQ(Codes(), (std::vector<WORD>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));
    EXPECT_EQ(Text(e), L"ab");
    EXPECT_EQ(Sel(e), std::make_pair(DWORD{2}, DWORD{2}));
    EXPECT_TRUE(SendMessageW(e, EM_GETMODIFY, 0, 0));
    // The notices carry the control id and handle.
    Type(L"c");
    // Take keeps the whole messages, so the id in wParam and the handle in lParam can be checked
    // as well as the code.
    const auto n = Take(WM_COMMAND);
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0].id(), 21);
    EXPECT_EQ(reinterpret_cast<HWND>(n[0].lParam), e);
}

TEST_F(Edit, FocusNotices) {
    HWND e = MakeEdit();
    HWND b = Control(L"BUTTON", 0, 10, 60, 50, 20, 2, L"b");
    SetFocus(e);
    // The button has no BS_NOTIFY style and so reports no focus change of its own; both codes in
    // the list come from the edit.
    SetFocus(b);
    EXPECT_EQ(Codes(), (std::vector<WORD>{EN_SETFOCUS, EN_KILLFOCUS}));
    // Clicking into the field takes the focus.
    Click(e, 5, 5);
    EXPECT_EQ(GetFocus(), e);
    EXPECT_EQ(Codes(), std::vector<WORD>{EN_SETFOCUS});
}

TEST_F(Edit, NumberStyleRefusesLetters) {
    HWND e = MakeEdit(ES_AUTOHSCROLL | ES_NUMBER);
    SetFocus(e);
    Take();
    Type(L"1a2");
    EXPECT_EQ(Text(e), L"12");
    // The digits 1 and 2 give two codes each, 2 x 2 = 4. An accepted "a" would have made it 6.
    EXPECT_EQ(Codes().size(), 4u) << "only the digits changed the text";
}

TEST_F(Edit, SetSelTable) {
    HWND e = MakeEdit(ES_AUTOHSCROLL, L"hello");
    // The text has 5 characters, so 10,20 is clamped to 5,5, and the reversed 2,1 is reported as
    // 1,2. The order of the rows matters for the last one: 3,0 before it leaves the caret at 0,
    // and that is where a start of -1 collapses the selection.
    struct Case {
        LONG start, end;
        DWORD a, b;
    } cases[] = {
        {0, -1, 0, 5},  {2, 1, 1, 2}, {1, 1, 1, 1},  {10, 20, 5, 5},
        {0, 100, 0, 5}, {3, 0, 0, 3}, {-1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SendMessageW(e, EM_SETSEL, static_cast<WPARAM>(c.start), static_cast<LPARAM>(c.end));
        EXPECT_EQ(Sel(e), std::make_pair(c.a, c.b)) << c.start << "," << c.end;
        // With null pointers the answer is the return value alone, start in the low word and end
        // in the high word. It has only 16 bits for each, which is enough for this short text.
        EXPECT_EQ(SendMessageW(e, EM_GETSEL, 0, 0), MAKELONG(c.a, c.b));
    }
    // -1 as start drops the selection and leaves the caret where it was.
    SendMessageW(e, EM_SETSEL, 1, 4);
    // The caret stands at the end given last, so after 1,4 the selection collapses to 4 and not to
    // 1.
    SendMessageW(e, EM_SETSEL, static_cast<WPARAM>(-1), 0);
    EXPECT_EQ(Sel(e), std::make_pair(DWORD{4}, DWORD{4}));
    EXPECT_TRUE(Codes().empty()) << "selecting changes no text";
}

TEST_F(Edit, ReplaceSelAndUndo) {
    HWND e = MakeEdit(ES_AUTOHSCROLL, L"hello");
    EXPECT_FALSE(SendMessageW(e, EM_CANUNDO, 0, 0));
    SendMessageW(e, EM_SETSEL, 1, 3);
    SendMessageW(e, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"XY"));
    // The selection 1..3 covers "el", which gives "h" + "XY" + "lo". The caret then stands behind
    // the inserted text, at 1 + 2 = 3.
    EXPECT_EQ(Text(e), L"hXYlo");
    EXPECT_EQ(Sel(e), std::make_pair(DWORD{3}, DWORD{3}));
    EXPECT_EQ(Codes(), kChange);
    ASSERT_TRUE(SendMessageW(e, EM_CANUNDO, 0, 0));
    EXPECT_TRUE(SendMessageW(e, EM_UNDO, 0, 0));
    EXPECT_EQ(Text(e), L"hello");
    // Undo is a text change like any other and notifies the parent with the same pair.
    EXPECT_EQ(Codes(), kChange);
    SendMessageW(e, EM_UNDO, 0, 0); // undoing the undo redoes
    EXPECT_EQ(Text(e), L"hXYlo");
    SendMessageW(e, EM_EMPTYUNDOBUFFER, 0, 0);
    EXPECT_FALSE(SendMessageW(e, EM_CANUNDO, 0, 0));
    // A replacement that may not be undone empties the record.
    SendMessageW(e, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"1"));
    // The replacement with "1" leaves an undo record, so a FALSE from EM_CANUNDO below can come
    // only from this one. Without that step the buffer emptied before would already give FALSE.
    SendMessageW(e, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L"2"));
    EXPECT_FALSE(SendMessageW(e, EM_CANUNDO, 0, 0));
}

TEST_F(Edit, TypedRunUndoesAsOne) {
    HWND e = MakeEdit(ES_AUTOHSCROLL, L"x");
    SetFocus(e);
    // The caret goes behind the "x", so typing makes "xabc". One Ctrl+Z must then take back all
    // three characters; undo by single characters would leave "xab".
    SendMessageW(e, EM_SETSEL, 1, 1);
    Type(L"abc");
    WithKey(VK_CONTROL, 'Z');
    wmtest::Pump();
    EXPECT_EQ(Text(e), L"x");
}

TEST_F(Edit, LimitCutsInputAndSaysSo) {
    HWND e = MakeEdit();
    SendMessageW(e, EM_LIMITTEXT, 3, 0);
    EXPECT_EQ(SendMessageW(e, EM_GETLIMITTEXT, 0, 0), 3);
    SetFocus(e);
    Take();
    Type(L"abcd");
    EXPECT_EQ(Text(e), L"abc");
    // The letters a, b and c give a pair each, and the refused d gives only EN_MAXTEXT: 3 x 2 + 1
    // = 7 codes.
    EXPECT_EQ(Codes(), (std::vector<WORD>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE,
                                          EN_MAXTEXT}));
    // Pasting more than fits keeps the start of it.
    SendMessageW(e, EM_SETSEL, 1, 2);
    // The selected "b" is removed before the room is counted: 3 - 1 = 2 characters stay, so one
    // fits, the "X", and "YZ" is dropped.
    SendMessageW(e, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"XYZ"));
    EXPECT_EQ(Text(e), L"aXc");
    EXPECT_EQ(Codes(), (std::vector<WORD>{EN_UPDATE, EN_CHANGE, EN_MAXTEXT}));
    // The limit does not bind what the program sets.
    SetWindowTextW(e, L"longer text");
    EXPECT_EQ(Text(e), L"longer text");
}

TEST_F(Edit, SetTextNotifiesSingleLineOnly) {
    HWND single = MakeEdit();
    // Setting the flag first gives the later EXPECT_FALSE its meaning: it is WM_SETTEXT that
    // cleared it.
    SendMessageW(single, EM_SETMODIFY, TRUE, 0);
    Take();
    SetWindowTextW(single, L"one");
    EXPECT_EQ(Codes(), kChange);
    EXPECT_FALSE(SendMessageW(single, EM_GETMODIFY, 0, 0));
    EXPECT_EQ(Sel(single), std::make_pair(DWORD{0}, DWORD{0}));
    HWND multi = Control(L"EDIT", ES_MULTILINE | ES_AUTOVSCROLL, 10, 60, 200, 80, 22);
    Take();
    SetWindowTextW(multi, L"a\r\nb");
    // A multi-line edit sends neither EN_UPDATE nor EN_CHANGE for WM_SETTEXT, so a parent cannot
    // rely on notices to learn of text set by the program.
    EXPECT_TRUE(Codes().empty());
    EXPECT_EQ(Text(multi), L"a\r\nb");
}

TEST_F(Edit, KeyboardSelection) {
    HWND e = MakeEdit(ES_AUTOHSCROLL, L"hello world");
    SetFocus(e);
    Key(VK_HOME);
    // The injected keys wait in the queue while EM_GETSEL is answered at once, so the pump has to
    // run before the selection is read.
    for (int i = 0; i < 3; ++i)
        WithKey(VK_SHIFT, VK_RIGHT);
    wmtest::Pump();
    EXPECT_EQ(Sel(e), std::make_pair(DWORD{0}, DWORD{3}));
    Key(VK_RIGHT); // collapses to the selection's end
    wmtest::Pump();
    EXPECT_EQ(Sel(e), std::make_pair(DWORD{3}, DWORD{3}));
    // Shift extends from the collapsed position 3 to the end of the 11 characters.
    WithKey(VK_SHIFT, VK_END);
    wmtest::Pump();
    EXPECT_EQ(Sel(e), std::make_pair(DWORD{3}, DWORD{11}));
    Key(VK_END);
    // End has moved the anchor to 11, so Shift+Home selects backwards. EM_GETSEL still reports the
    // smaller position first.
    WithKey(VK_SHIFT, VK_HOME);
    wmtest::Pump();
    EXPECT_EQ(Sel(e), std::make_pair(DWORD{0}, DWORD{11}));
    // With a selection present, Left goes to its lower end instead of moving by one character.
    Key(VK_LEFT);
    wmtest::Pump();
    EXPECT_EQ(Sel(e), std::make_pair(DWORD{0}, DWORD{0}));
    WithKey(VK_CONTROL, 'A');
    wmtest::Pump();
    EXPECT_EQ(Sel(e), std::make_pair(DWORD{0}, DWORD{11}));
    Key(VK_DELETE);
    wmtest::Pump();
    EXPECT_EQ(Text(e), L"");
}

TEST_F(Edit, ClipboardCopyCutPaste) {
    HWND e = MakeEdit(ES_AUTOHSCROLL, L"钢筋 HRB400");
    SetFocus(e);
    SendMessageW(e, EM_SETSEL, 0, 2);
    WithKey(VK_CONTROL, 'C');
    wmtest::Pump();
    EXPECT_EQ(ClipboardUnicode(), L"钢筋");
    EXPECT_EQ(ClipboardAnsi(), "\xB8\xD6\xBD\xEE") << "CF_TEXT in code page 936";
    // Positions count UTF-16 units, not bytes: the two Chinese characters and the space take 0 to
    // 2, so 3..6 is "HRB".
    SendMessageW(e, EM_SETSEL, 3, 6);
    Take();
    WithKey(VK_CONTROL, 'X');
    wmtest::Pump();
    EXPECT_EQ(Text(e), L"钢筋 400");
    EXPECT_EQ(ClipboardUnicode(), L"HRB");
    EXPECT_EQ(Codes(), kChange);
    // Pasting from a clipboard that holds only CF_TEXT converts from code page 936.
    SetClipboardAnsi("\xD6\xD0\xCE\xC4"); // 中文
    SendMessageW(e, EM_SETSEL, 0, -1);
    WithKey(VK_CONTROL, 'V');
    wmtest::Pump();
    EXPECT_EQ(Text(e), L"中文");
    // A single-line edit takes a pasted text up to its first line break.
    SetClipboardAnsi("12\r\n34");
    SendMessageW(e, EM_SETSEL, 0, -1);
    // A sent WM_PASTE is finished on return, so no pump is needed, unlike after Ctrl+V.
    SendMessageW(e, WM_PASTE, 0, 0);
    EXPECT_EQ(Text(e), L"12");
    // Nothing selected: copying leaves the clipboard as it was.
    SendMessageW(e, EM_SETSEL, 1, 1);
    SendMessageW(e, WM_COPY, 0, 0);
    // The whole pasted text is still there, line break included: neither the cut-off paste nor the
    // empty copy emptied the clipboard.
    EXPECT_EQ(ClipboardAnsi(), "12\r\n34");
}

TEST_F(Edit, MultiLineTextAndQueries) {
    HWND e =
        Control(L"EDIT", ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN, 10, 10, 200, 120, 5);
    SetFocus(e);
    Type(L"ab");
    Key(VK_RETURN, L'\r');
    wmtest::Pump();
    Type(L"cde");
    SendMessageW(e, EM_SETSEL, static_cast<WPARAM>(-1), 0);
    // The lone "\n" must be stored as CR LF, which makes the later line start 9 and not 8.
    SendMessageW(e, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"\nf"));
    EXPECT_EQ(Text(e), L"ab\r\ncde\r\nf") << "line breaks are kept as CR LF";
    EXPECT_EQ(SendMessageW(e, EM_GETLINECOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessageW(e, EM_LINEINDEX, 0, 0), 0);
    EXPECT_EQ(SendMessageW(e, EM_LINEINDEX, 1, 0), 4);
    EXPECT_EQ(SendMessageW(e, EM_LINEINDEX, 2, 0), 9);
    EXPECT_EQ(SendMessageW(e, EM_LINEINDEX, 3, 0), -1);
    EXPECT_EQ(SendMessageW(e, EM_LINEINDEX, static_cast<WPARAM>(-1), 0), 9) << "the caret's line";
    // EM_LINELENGTH takes a character position, not a line number. Position 5 is the "d", and its
    // line has 3 characters without the break.
    EXPECT_EQ(SendMessageW(e, EM_LINELENGTH, 5, 0), 3);
    EXPECT_EQ(SendMessageW(e, EM_LINEFROMCHAR, 5, 0), 1);
    wchar_t buffer[8] = {};
    // EM_GETLINE reads the capacity from the first word of the buffer, then overwrites it with
    // text. The copy need not end in a zero, so the string below is built from the returned count.
    buffer[0] = 8;
    EXPECT_EQ(SendMessageW(e, EM_GETLINE, 1, reinterpret_cast<LPARAM>(buffer)), 3);
    EXPECT_EQ(std::wstring(buffer, 3), L"cde");
    // Backspace at a line's start takes the whole line break.
    SendMessageW(e, EM_SETSEL, 4, 4);
    Key(VK_BACK, 8);
    wmtest::Pump();
    EXPECT_EQ(Text(e), L"abcde\r\nf");
    // Up and down keep the column.
    SendMessageW(e, EM_SETSEL, 7, 7);
    // The backspace moved the "f" to position 7, at column 0 of its line; Up therefore lands on 0
    // and Down returns to 7.
    Key(VK_UP);
    wmtest::Pump();
    EXPECT_EQ(Sel(e), std::make_pair(DWORD{0}, DWORD{0}));
    Key(VK_DOWN);
    wmtest::Pump();
    EXPECT_EQ(Sel(e), std::make_pair(DWORD{7}, DWORD{7}));
    const LRESULT code = SendMessageW(e, WM_GETDLGCODE, 0, 0);
    EXPECT_EQ(code & (DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS),
              DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS);
    // A dialog asks about one key by passing its message in lParam. ES_WANTRETURN makes the
    // multi-line edit claim Enter.
    MSG enter{e, WM_KEYDOWN, VK_RETURN, 0, 0, {}};
    EXPECT_TRUE(SendMessageW(e, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)) &
                DLGC_WANTMESSAGE);
    HWND single = MakeEdit();
    EXPECT_FALSE(SendMessageW(single, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)) &
                 DLGC_WANTMESSAGE)
        << "Enter in a single-line edit belongs to the dialog";
}

TEST_F(Edit, MouseSelection) {
    HWND e = MakeEdit(ES_AUTOHSCROLL, L"hello world");
    // EM_POSFROMCHAR packs x in the low word and y in the high word; index 4 is the left edge of
    // the "o" in "hello".
    const LRESULT end = SendMessageW(e, EM_POSFROMCHAR, 4, 0);
    ASSERT_NE(end, -1);
    Press(e, 1, 5);
    wmtest::Pump();
    EXPECT_EQ(GetFocus(), e);
    // Capture keeps the drag coming to the edit even outside its window, and the release of the
    // button must give it back.
    EXPECT_EQ(GetCapture(), e);
    MoveTo(e, LOWORD(end) + 1, 5); // just past the start of the fifth character
    wmtest::Pump();
    Release();
    wmtest::Pump();
    EXPECT_EQ(Sel(e), std::make_pair(DWORD{0}, DWORD{4}));
    EXPECT_EQ(GetCapture(), nullptr);
    // The packed position has the same layout as a mouse message's lParam, so it is passed on
    // unchanged. Index 8 is the "r" of "world", which spans 6..11.
    SendMessageW(e, WM_LBUTTONDBLCLK, MK_LBUTTON, SendMessageW(e, EM_POSFROMCHAR, 8, 0));
    SendMessageW(e, WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(Sel(e), std::make_pair(DWORD{6}, DWORD{11})) << "a double click takes the word";
}

TEST_F(Edit, ReadOnlyRefusesEditsButCopies) {
    // Emptying the clipboard first ensures that text left by another test is not taken for the
    // result of the refused cut.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    HWND e = MakeEdit(ES_AUTOHSCROLL | ES_READONLY, L"fixed");
    SetFocus(e);
    Take();
    Type(L"x");
    Key(VK_BACK, 8);
    Key(VK_DELETE);
    wmtest::Pump();
    SendMessageW(e, EM_SETSEL, 0, -1);
    SendMessageW(e, WM_CUT, 0, 0);
    EXPECT_EQ(Text(e), L"fixed");
    EXPECT_TRUE(Codes().empty());
    EXPECT_EQ(ClipboardUnicode(), L"") << "cut puts nothing on the clipboard";
    SendMessageW(e, WM_COPY, 0, 0);
    EXPECT_EQ(ClipboardUnicode(), L"fixed");
    SendMessageW(e, EM_SETREADONLY, FALSE, 0);
    EXPECT_FALSE(GetWindowLongW(e, GWL_STYLE) & ES_READONLY);
    // The earlier selection of the whole text still stands, so the "!" replaces all of "fixed".
    Type(L"!");
    EXPECT_EQ(Text(e), L"!");
}

TEST_F(Edit, ChineseInputAndCompositionSpotAtCaret) {
    HWND e = MakeEdit();
    SetFocus(e);
    Take();
    Type(L"梁宽");
    EXPECT_EQ(Text(e), L"梁宽");
    EXPECT_EQ(Codes().size(), 4u);
    // Composed text coming as WM_IME_CHAR reaches the field too.
    SendMessageW(e, WM_IME_CHAR, L'高', 1);
    EXPECT_EQ(Text(e), L"梁宽高");
    POINT caret{};
    ASSERT_TRUE(GetCaretPos(&caret));
    // Index 2 is the left edge of the third character, so a caret behind the text must lie
    // strictly to its right.
    const LRESULT second = SendMessageW(e, EM_POSFROMCHAR, 2, 0);
    EXPECT_GT(caret.x, static_cast<int>(LOWORD(second))) << "the caret stands after the text";
    HIMC imc = ImmGetContext(e);
    ASSERT_NE(imc, nullptr);
    COMPOSITIONFORM form{};
    ASSERT_TRUE(ImmGetCompositionWindow(imc, &form));
    ImmReleaseContext(e, imc);
    // Both points are in client coordinates, so they can be compared directly; equality means
    // composed text appears where it will be inserted.
    EXPECT_EQ(form.ptCurrentPos.x, caret.x);
    EXPECT_EQ(form.ptCurrentPos.y, caret.y);
}

TEST_F(Edit, AutoScrollKeepsCaretShownAndFixedWidthStops) {
    HWND scrolls = MakeEdit(ES_AUTOHSCROLL, L"", 60, 24);
    SetFocus(scrolls);
    Type(L"0123456789012345678901234567890");
    RECT rc;
    GetClientRect(scrolls, &rc);
    POINT caret{};
    GetCaretPos(&caret);
    EXPECT_LT(caret.x, rc.right) << "the caret stays inside";
    // For a single-line edit this message returns the index of the first visible character, not a
    // line number.
    EXPECT_GT(SendMessageW(scrolls, EM_GETFIRSTVISIBLELINE, 0, 0), 0) << "the start scrolled away";
    HWND fixed = Control(L"EDIT", WS_BORDER, 10, 60, 60, 24, 9);
    SetFocus(fixed);
    Take();
    Type(L"0123456789012345678901234567890");
    EXPECT_LT(Text(fixed).size(), 31u) << "a field that does not scroll takes only what fits";
    const auto codes = Codes();
    ASSERT_FALSE(codes.empty());
    // The last of the 31 characters no longer fits, so the record ends with the refusal and not
    // with a change pair.
    EXPECT_EQ(codes.back(), EN_MAXTEXT);
}

TEST_F(Edit, AlignmentPlacesText) {
    HWND left = MakeEdit(ES_LEFT, L"ab");
    HWND centre = Control(L"EDIT", ES_CENTER, 10, 60, 200, 24, 2, L"ab");
    HWND right = Control(L"EDIT", ES_RIGHT, 10, 100, 200, 24, 3, L"ab");
    const int l = LOWORD(SendMessageW(left, EM_POSFROMCHAR, 0, 0));
    const int c = LOWORD(SendMessageW(centre, EM_POSFROMCHAR, 0, 0));
    const int r = LOWORD(SendMessageW(right, EM_POSFROMCHAR, 0, 0));
    EXPECT_LT(l, 5);
    // The field is 200 wide, so centred text starts somewhat left of 100. The loose bounds leave
    // room for differing font widths.
    EXPECT_GT(c, 70);
    EXPECT_LT(c, 100);
    EXPECT_GT(r, 150);
}

TEST_F(Edit, FormatRectAndMargins) {
    HWND e = MakeEdit(ES_MULTILINE, L"", 200, 100);
    RECT r{};
    SendMessageW(e, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(5, 7));
    SendMessageW(e, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&r));
    RECT client;
    GetClientRect(e, &client);
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.right, client.right - 7);
    EXPECT_EQ(SendMessageW(e, EM_GETMARGINS, 0, 0), MAKELONG(5, 7));
    RECT want{20, 10, 150, 90};
    // EM_SETRECT works on multi-line edits only, hence the ES_MULTILINE above.
    SendMessageW(e, EM_SETRECT, 0, reinterpret_cast<LPARAM>(&want));
    SendMessageW(e, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&r));
    EXPECT_EQ(r.left, 20);
    EXPECT_EQ(r.top, 10);
    SetWindowTextW(e, L"x");
    const LRESULT p = SendMessageW(e, EM_POSFROMCHAR, 0, 0);
    // The text starts at the rectangle's own corner: the left margin of 5 set before is not added
    // to the 20.
    EXPECT_EQ(LOWORD(p), 20);
    EXPECT_EQ(HIWORD(p), 10);
}

TEST_F(Edit, VerticalScrollBarFollowsTheLines) {
    HWND e = Control(L"EDIT", ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, 10, 10, 200, 60, 5);
    std::wstring text;
    for (int i = 0; i < 20; ++i)
        text += L"line\r\n";
    SetWindowTextW(e, text.c_str());
    SCROLLINFO si{sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
    ASSERT_TRUE(GetScrollInfo(e, SB_VERT, &si));
    // The text ends with a line break, so an empty line follows the 20 filled ones; 21 lines are
    // numbered 0 to 20.
    EXPECT_EQ(si.nMax, 20) << "21 lines";
    EXPECT_GT(si.nPage, 1u);
    EXPECT_EQ(si.nPos, 0);
    SendMessageW(e, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(SendMessageW(e, EM_GETFIRSTVISIBLELINE, 0, 0), 1);
    EXPECT_EQ(GetScrollPos(e, SB_VERT), 1);
    SendMessageW(e, EM_SETSEL, 0, 0);
    // EM_SETSEL alone need not scroll; this message brings the caret's line back into view.
    SendMessageW(e, EM_SCROLLCARET, 0, 0);
    EXPECT_EQ(SendMessageW(e, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

TEST_F(Edit, DestroyedByParentDuringUpdateIsSafe) {
    HWND e = MakeEdit();
    // The notice is sent, not posted, so the window is destroyed while the edit is still inside
    // its handling of the character. Control then returns to code whose window is gone.
    onNotice_ = [&](UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_COMMAND && HIWORD(w) == EN_UPDATE) DestroyWindow(e);
        return std::nullopt;
    };
    SetFocus(e);
    Type(L"a");
    EXPECT_FALSE(IsWindow(e));
    // The handler holds a reference to the local e, so it is removed before the test returns and
    // teardown can send further notices.
    onNotice_ = nullptr;
}

} // namespace
