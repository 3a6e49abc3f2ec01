// The "ToolbarWindow32" window class: its buttons (added, inserted, deleted, changed and read
// by message), their layout in rows, its placement along its parent (TB_AUTOSIZE and every
// WM_SIZE it receives), its tooltip window, and the window procedure.
//
// Layout: buttons go left to right from the indent, below a two-pixel divider (none with
// CCS_NODIVIDER). Without TBSTYLE_LIST texts sit under the images and every button has the
// width of the widest (BTNS_AUTOSIZE buttons their own); with TBSTYLE_LIST texts sit right
// of the images and each button is as wide as its contents. A separator is as wide as its
// iBitmap says (8 pixels when 0), so a window such as a combo box can sit over it. With
// TBSTYLE_WRAPABLE a button that does not fit starts the next row; TBSTATE_WRAP ends a row.
//
// Button texts come from TB_ADDSTRING's pool (iString an index below 0x10000) or from a text
// pointer; texts from resources are not offered.
//
// Index: the record - buttons - layout - placement - message dispatch - registration.
#include <algorithm>
#include <cstring>

#include "platform/controls/toolbar_internal.h"

namespace platform::controls::toolbar {

namespace {

// Keeps a vector of button records and answers the toolbar messages from it, with Dispatch as the
// entry for each message. Changing a button or a metric stores the new value and invalidates the
// window. The rectangles are derived data, and the geometry messages run Layout before they read
// them. Measure takes the sizes shared by all buttons, WidthOf gives one button's width, and
// Arrange walks the rows. The hot and pressed buttons are held as indexes with -1 for none, so
// inserting and deleting must shift them along with the vector.
constexpr int kSeparatorWidth = 8;
constexpr int kArrowWidth = 13;      // the arrow part of a drop-down button
constexpr int kWholeArrowWidth = 13; // the arrow inside a whole drop-down button
constexpr int kImagePad = 7;         // a button is 7 pixels larger than its image
constexpr int kTextPad = 6;
constexpr int kBottomBorder = 2;

} // namespace

Toolbar::~Toolbar() = default;

DWORD Style(const Toolbar& t) {
    return static_cast<DWORD>(GetWindowLongW(t.hwnd, GWL_STYLE));
}

// The gate for indexes that come from messages or from neighbour walks. It also turns away -1, so
// the result of a failed IndexOf can be passed straight in.
bool Valid(const Toolbar& t, int i) {
    return i >= 0 && i < static_cast<int>(t.buttons.size());
}

// The first match wins when two buttons share a command, so a later duplicate can be reached by
// index only. Separators are compared like other buttons.
int IndexOf(const Toolbar& t, int command) {
    for (std::size_t i = 0; i < t.buttons.size(); ++i)
        if (t.buttons[i].command == command) return static_cast<int>(i);
    return -1;
}

HFONT FontOf(const Toolbar& t) {
    return t.font ? t.font : DefaultControlFont();
}

LRESULT Notify(Toolbar& t, NMHDR& header, UINT code) {
    // Once t.dead is set no notice is sent and the caller gets 0.
    if (t.dead) return 0;
    return NotifyWindow(t.notify, t.hwnd, header, code);
}

// ---- buttons ----

bool TextShown(const Toolbar& t, const Button& b) {
    // A maximum of 0 text rows hides the texts without dropping them from the records. Measuring
    // goes through this same test, so a text that is not shown takes no room.
    if (b.text.empty() || t.maxTextRows <= 0 || (b.style & BTNS_SEP)) return false;
    if ((Style(t) & TBSTYLE_LIST) && (t.exStyle & TBSTYLE_EX_MIXEDBUTTONS))
        return (b.style & BTNS_SHOWTEXT) != 0;
    return true;
}

bool HasImage(const Toolbar& t, const Button& b) {
    // A separator's image field holds its width, so it must not be taken for an image index.
    // Negative indexes mean no image.
    return t.images && b.image >= 0 && !(b.style & BTNS_SEP);
}

bool ArrowPart(const Toolbar& t, const Button& b) {
    return (b.style & BTNS_DROPDOWN) && (t.exStyle & TBSTYLE_EX_DRAWDDARROWS) &&
           !(b.style & BTNS_WHOLEDROPDOWN);
}

int ArrowWidth() {
    return kArrowWidth;
}

namespace {

std::wstring TextOf(const Toolbar& t, INT_PTR ref) {
    // This test has to come first: -1 seen as unsigned is the largest value and would pass for a
    // text pointer below.
    if (ref == -1) return {};
    if (static_cast<ULONG_PTR>(ref) <= 0xFFFF) {
        const auto i = static_cast<std::size_t>(ref);
        // An index past the end of the pool gives an empty text. The text is looked up once, when
        // the button is made, so strings added to the pool later do not reach existing buttons.
        return i < t.strings.size() ? t.strings[i] : std::wstring();
    }
    // The characters are copied, so the caller's buffer need not outlive the message.
    return std::wstring(reinterpret_cast<LPCWSTR>(ref));
}

Button FromRecord(const Toolbar& t, const TBBUTTON& in) {
    Button b;
    b.image = in.iBitmap;
    b.command = in.idCommand;
    b.state = in.fsState;
    b.style = in.fsStyle;
    b.data = in.dwData;
    b.stringRef = in.iString;
    b.text = TextOf(t, in.iString);
    return b;
}

TBBUTTON ToRecord(const Button& b) {
    TBBUTTON out{};
    out.iBitmap = b.image;
    out.idCommand = b.command;
    out.fsState = b.state;
    out.fsStyle = b.style;
    out.dwData = b.data;
    // Hands back the reference the button was given, not its text. After TB_SETBUTTONINFO has
    // changed the text this is -1.
    out.iString = b.stringRef;
    return out;
}

bool Insert(Toolbar& t, int index, const TBBUTTON* records, int count) {
    if (!records || count < 0 || t.structSize < sizeof(TBBUTTON)) return false;
    // A negative index or one past the end appends, which is how TB_ADDBUTTONS uses this with -1.
    // From here on the index is 0 or more, and the shifts below rely on that.
    index = (index < 0 || index > static_cast<int>(t.buttons.size())) ? static_cast<int>(t.buttons.size())
                                                                      : index;
    const auto* bytes = reinterpret_cast<const BYTE*>(records);
    std::vector<Button> fresh;
    for (int k = 0; k < count; ++k) {
        TBBUTTON in;
        // The caller's structSize is the distance between records, and only the first
        // sizeof(TBBUTTON) bytes of each are read. A caller with a larger record is thus still
        // walked correctly. The copy also avoids relying on the alignment of the caller's array.
        std::memcpy(&in, bytes + static_cast<std::size_t>(k) * t.structSize, sizeof(TBBUTTON));
        fresh.push_back(FromRecord(t, in));
    }
    t.buttons.insert(t.buttons.begin() + index, fresh.begin(), fresh.end());
    // Indexes at or after the insertion point move with their buttons: with three buttons inserted
    // at 2, a hot index of 4 becomes 7. The value -1 is below every valid index and stays as it
    // is.
    if (t.hot >= index) t.hot += count;
    if (t.pressed >= index) t.pressed += count;
    InvalidateRect(t.hwnd, nullptr, TRUE);
    return true;
}

bool Delete(Toolbar& t, int index) {
    if (!Valid(t, index)) return false;
    // The press and the tip are ended before the erase, while the index still names this button
    // and not the one that moves into its place.
    if (t.pressed == index) CancelPress(t);
    if (t.hot == index) {
        HideTip(t);
        t.hot = -1;
    }
    t.buttons.erase(t.buttons.begin() + index);
    // Only later buttons move down, by one: deleting button 2 turns a hot index of 5 into 4.
    if (t.hot > index) --t.hot;
    if (t.pressed > index) --t.pressed;
    InvalidateRect(t.hwnd, nullptr, TRUE);
    return true;
}

// The strings of a TB_ADDSTRING text: each ends with a null, the last with two.
int AddStrings(Toolbar& t, LPCWSTR texts) {
    if (!texts) return -1;
    // The answer is the pool index of the first new string, which callers put into iString. With
    // three strings in the pool, adding "Cut" and "Copy" answers 3 and they become 3 and 4. An
    // empty list adds nothing and still answers the current size.
    const int first = static_cast<int>(t.strings.size());
    // Bounds what one call can add, so that a list lacking its second closing null does not grow
    // the pool without end.
    constexpr int kMaxStrings = 4096;
    for (LPCWSTR p = texts; *p && static_cast<int>(t.strings.size()) - first < kMaxStrings;
         p += wcslen(p) + 1)
        t.strings.emplace_back(p);
    return first;
}

// The index must be valid, as it is not checked here. The state is stored as given: setting
// TBSTATE_CHECKED this way does not uncheck the rest of a group, which is the work of SetChecked.
void SetState(Toolbar& t, int i, BYTE state) {
    Button& b = t.buttons[static_cast<std::size_t>(i)];
    // The exclusive or leaves the bits that differ. Hiding or showing a button moves those after
    // it, so the background is erased as well; other changes are painted over in place.
    const bool hiddenChanged = ((b.state ^ state) & TBSTATE_HIDDEN) != 0;
    b.state = state;
    if (!(state & TBSTATE_ENABLED) && t.pressed == i) CancelPress(t);
    InvalidateRect(t.hwnd, nullptr, hiddenChanged ? TRUE : FALSE);
}

bool ChangeBit(Toolbar& t, int command, BYTE bit, bool on) {
    const int i = IndexOf(t, command);
    if (i < 0) return false;
    const BYTE state = t.buttons[static_cast<std::size_t>(i)].state;
    // Only the given bit changes. Going through SetState means that disabling a button by message
    // also ends a press on it.
    SetState(t, i, on ? static_cast<BYTE>(state | bit) : static_cast<BYTE>(state & ~bit));
    return true;
}

LRESULT HasBit(const Toolbar& t, int command, BYTE bit) {
    const int i = IndexOf(t, command);
    // There are three answers: an unknown command gives -1, which is not the same as FALSE.
    return i < 0 ? -1 : (t.buttons[static_cast<std::size_t>(i)].state & bit) ? TRUE : FALSE;
}

LRESULT ButtonInfo(Toolbar& t, WPARAM which, TBBUTTONINFOW* info, bool set) {
    if (!info || info->cbSize < sizeof(TBBUTTONINFOW)) return -1;
    // With TBIF_BYINDEX the first parameter is an index, otherwise a command. Reading answers the
    // button's index, while setting answers TRUE.
    const int i =
        (info->dwMask & TBIF_BYINDEX) ? static_cast<int>(which) : IndexOf(t, static_cast<int>(which));
    if (!Valid(t, i)) return set ? FALSE : -1;
    Button& b = t.buttons[static_cast<std::size_t>(i)];
    if (!set) {
        if (info->dwMask & TBIF_COMMAND) info->idCommand = b.command;
        if (info->dwMask & TBIF_IMAGE) info->iImage = b.image;
        if (info->dwMask & TBIF_STATE) info->fsState = b.state;
        if (info->dwMask & TBIF_STYLE) info->fsStyle = b.style;
        if (info->dwMask & TBIF_LPARAM) info->lParam = b.data;
        if (info->dwMask & TBIF_SIZE) info->cx = static_cast<WORD>(b.rect.right - b.rect.left);
        if ((info->dwMask & TBIF_TEXT) && info->pszText && info->cchText > 0) {
            // cchText counts the closing null, so a longer text is cut: with room for 4, "Save"
            // comes back as "Sav".
            const std::size_t n = std::min(b.text.size(), static_cast<std::size_t>(info->cchText - 1));
            std::copy_n(b.text.begin(), n, info->pszText);
            info->pszText[n] = L'\0';
        }
        return i;
    }
    if (info->dwMask & TBIF_COMMAND) b.command = info->idCommand;
    if (info->dwMask & TBIF_IMAGE) b.image = info->iImage;
    if (info->dwMask & TBIF_STYLE) b.style = info->fsStyle;
    if (info->dwMask & TBIF_LPARAM) b.data = info->lParam;
    // WidthOf puts a width above 0 before every other rule; setting 0 goes back to the computed
    // width.
    if (info->dwMask & TBIF_SIZE) b.fixedWidth = info->cx;
    if (info->dwMask & TBIF_TEXT) {
        b.text = info->pszText ? std::wstring(info->pszText) : std::wstring();
        // The text no longer comes from the pool or the original pointer, so the old reference is
        // dropped.
        b.stringRef = -1;
    }
    // The state goes through SetState and not straight into the record, so that disabling the
    // button here ends a press too.
    if (info->dwMask & TBIF_STATE) SetState(t, i, info->fsState);
    InvalidateRect(t.hwnd, nullptr, TRUE);
    return TRUE;
}

// ---- layout ----

SIZE TextSize(const Toolbar& t, HDC dc, const Button& b) {
    SIZE size{0, 0};
    if (TextShown(t, b)) GetTextExtentPoint32W(dc, b.text.c_str(), static_cast<int>(b.text.size()), &size);
    return size;
}

struct Metrics {
    int height = 0;       // every button's
    int uniformWidth = 0; // of the buttons without TBSTYLE_LIST or BTNS_AUTOSIZE
    int textHeight = 0;
};

// The toolbar's font must already be selected into dc. One size is stored per button, hidden ones
// included, because Arrange looks them up by button index. Hidden buttons also count towards the
// widest text, so hiding one does not change the width of the others.
Metrics Measure(Toolbar& t, HDC dc, std::vector<SIZE>& texts) {
    Metrics m;
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    m.textHeight = static_cast<int>(tm.tmHeight);
    const bool list = (Style(t) & TBSTYLE_LIST) != 0;
    bool anyText = false;
    int widestText = 0;
    texts.clear();
    for (const Button& b : t.buttons) {
        texts.push_back(TextSize(t, dc, b));
        if (TextShown(t, b)) {
            anyText = true;
            widestText = std::max(widestText, static_cast<int>(texts.back().cx));
        }
    }
    const int imageHeight = t.bitmapSize.cy + kImagePad;
    // With an image 16 high and a text 13 high, text underneath gives 16 + 7 + 13 + 2 = 38, and
    // text at the right gives the larger of 23 and 20. If no button shows a text, the room below
    // the images is left out.
    m.height = list ? std::max(imageHeight, m.textHeight + kImagePad)
                    : imageHeight + (anyText ? m.textHeight + 2 : 0);
    // The size set by TB_SETBUTTONSIZE is a minimum; larger contents still win.
    m.height = std::max<int>(m.height, t.buttonSize.cy);
    m.uniformWidth = std::max<int>(
        {t.bitmapSize.cx + kImagePad, widestText + kTextPad, static_cast<int>(t.buttonSize.cx)});
    return m;
}

int WidthOf(const Toolbar& t, const Button& b, const SIZE& text, const Metrics& m) {
    // The order of the tests is the precedence. A fixed width and a separator return before the
    // arrow is added, so a fixed width is the total, arrow included.
    if (b.fixedWidth > 0) return b.fixedWidth;
    if (b.style & BTNS_SEP) return b.image > 0 ? b.image : kSeparatorWidth;
    int width;
    if (Style(t) & TBSTYLE_LIST) {
        // Without TBSTYLE_EX_MIXEDBUTTONS the image's room is kept even for a button that has
        // none.
        const bool image = HasImage(t, b) || !(t.exStyle & TBSTYLE_EX_MIXEDBUTTONS);
        // With an image 16 wide and a text 30 wide this is 23 + 33 = 56. A mixed button without an
        // image has 3 + 33 = 36, and a button without a text just 23.
        width = (image ? t.bitmapSize.cx + kImagePad : 3) + (text.cx > 0 ? text.cx + kTextPad - 3 : 0);
        width = std::max<int>(width, t.buttonSize.cx);
    } else if (b.style & BTNS_AUTOSIZE) {
        // Unlike the other two cases this one ignores the minimum width of TB_SETBUTTONSIZE.
        width = std::max(t.bitmapSize.cx + kImagePad, static_cast<int>(text.cx) + kTextPad);
    } else {
        width = m.uniformWidth;
    }
    if (ArrowPart(t, b))
        width += kArrowWidth;
    else if (b.style & BTNS_WHOLEDROPDOWN)
        width += kWholeArrowWidth;
    return width;
}

// Lays the buttons out in `width` pixels; answers the rows and the bottom of the last.
std::pair<int, int> Arrange(Toolbar& t, int width) {
    HDC dc = GetDC(t.hwnd);
    // Texts are measured in the font they are drawn with. The old font is selected back before the
    // DC is released.
    HGDIOBJ old = SelectObject(dc, FontOf(t));
    std::vector<SIZE> texts;
    const Metrics m = Measure(t, dc, texts);
    SelectObject(dc, old);
    ReleaseDC(t.hwnd, dc);
    const bool wrap = (Style(t) & TBSTYLE_WRAPABLE) != 0;
    int x = t.indent, y = TopBorder(t), rows = t.buttons.empty() ? 0 : 1;
    bool breakNext = false;
    for (std::size_t i = 0; i < t.buttons.size(); ++i) {
        Button& b = t.buttons[i];
        // A hidden button gets an empty rectangle at the current place and takes no width. It
        // leaves breakNext alone, so a row end asked for by an earlier button waits for the next
        // visible one, and its own TBSTATE_WRAP has no effect.
        if (b.state & TBSTATE_HIDDEN) {
            b.rect = RECT{x, y, x, y};
            continue;
        }
        const int w = WidthOf(t, b, texts[i], m);
        // In a width of 100, buttons of 46 from indent 0 end at 46 and 92; the third would end at
        // 138 and starts a row. The first button of a row stays even when it is too wide, which
        // prevents empty rows. A separator does not start a row for lack of room, but does after
        // TBSTATE_WRAP.
        if (breakNext || (wrap && x > t.indent && x + w > width && !(b.style & BTNS_SEP))) {
            x = t.indent;
            y += m.height;
            ++rows;
        }
        breakNext = (b.state & TBSTATE_WRAP) != 0;
        b.rect = RECT{x, y, x + w, y + m.height};
        x += w;
    }
    // y is the top of the last row, so its height is added: from 2, two rows of 23 end at 48.
    return {rows, y + (rows ? m.height : 0)};
}

} // namespace

int TopBorder(const Toolbar& t) {
    return (Style(t) & CCS_NODIVIDER) ? 0 : 2;
}

// Rectangles go stale as soon as a button, font, style or size changes, so run this before reading
// them.
int Layout(Toolbar& t) {
    RECT client{};
    GetClientRect(t.hwnd, &client);
    t.rows = Arrange(t, client.right).first;
    return t.rows;
}

int NeededHeight(Toolbar& t, int width) {
    // Arrange writes the rectangles for the trial width into the buttons, which is why the
    // window's own layout has to be restored afterwards.
    const auto [rows, bottom] = Arrange(t, width);
    Layout(t); // back to the window's own width
    // A toolbar without buttons still gets the height of one image row: with a divider and images
    // 16 high, 2 + 16 + 7 + 2 = 27.
    return (rows ? bottom : TopBorder(t) + t.bitmapSize.cy + kImagePad) + kBottomBorder;
}

void SetChecked(Toolbar& t, int i, bool checked) {
    if (!Valid(t, i)) return;
    Button& b = t.buttons[static_cast<std::size_t>(i)];
    // BTNS_CHECKGROUP combines two style bits, so the masked value is compared whole; a test for
    // non-zero would also take in plain check buttons. Unchecking leaves the neighbours as they
    // are, so a group may end up with none checked.
    if (checked && (b.style & BTNS_CHECKGROUP) == BTNS_CHECKGROUP) {
        // The group: the neighbouring check-group buttons on either side.
        const auto inGroup = [&](int k) {
            return Valid(t, k) &&
                   (t.buttons[static_cast<std::size_t>(k)].style & BTNS_CHECKGROUP) == BTNS_CHECKGROUP;
        };
        // Each walk stops at the first button of another style or at the end of the bar. With a
        // group at 2 to 4 between separators, checking 3 clears 2 and 4 and nothing beyond.
        for (int k = i - 1; inGroup(k); --k)
            t.buttons[static_cast<std::size_t>(k)].state &= static_cast<BYTE>(~TBSTATE_CHECKED);
        for (int k = i + 1; inGroup(k); ++k)
            t.buttons[static_cast<std::size_t>(k)].state &= static_cast<BYTE>(~TBSTATE_CHECKED);
    }
    if (checked)
        b.state |= TBSTATE_CHECKED;
    else
        b.state &= static_cast<BYTE>(~TBSTATE_CHECKED);
    InvalidateRect(t.hwnd, nullptr, FALSE);
}

namespace {

// ---- placement ----

// Docks the toolbar along its parent at the height its buttons need.
void ToolbarPlace(Toolbar& t) {
    const DWORD style = Style(t);
    if (t.placing || (style & CCS_NORESIZE)) return;
    HWND parent = GetParent(t.hwnd);
    if (!parent) return;
    RECT pc{};
    GetClientRect(parent, &pc);
    RECT mine{};
    GetWindowRect(t.hwnd, &mine);
    // The window rectangle is in screen coordinates, but SetWindowPos takes a child's position in
    // its parent's client coordinates.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&mine), 2);
    int x = 0, width = pc.right;
    if (style & CCS_NOPARENTALIGN) {
        x = mine.left;
        width = mine.right - mine.left;
    }
    const int height = NeededHeight(t, width);
    int y = 0;
    // CCS_BOTTOM is made of the bits of CCS_TOP and CCS_NOMOVEY, so it serves as the mask and the
    // result is compared for equality. CCS_TOP or no alignment leaves y at 0.
    const DWORD align = style & CCS_BOTTOM;
    if (style & CCS_NOPARENTALIGN)
        y = mine.top;
    else if (align == CCS_BOTTOM)
        y = pc.bottom - height;
    else if (align == CCS_NOMOVEY)
        y = mine.top;
    if (mine.left == x && mine.top == y && mine.right - mine.left == width &&
        mine.bottom - mine.top == height)
        return;
    // SetWindowPos sends WM_SIZE before it returns, and that handler places the toolbar too. The
    // flag keeps the two from calling each other again.
    t.placing = true;
    SetWindowPos(t.hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    t.placing = false;
}

// The one tool of the tooltip, a tracking tip whose text follows the button it shows for.
void AddTipTool(Toolbar& t) {
    TTTOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    ti.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    ti.hwnd = t.hwnd;
    // The toolbar's window and id 0 together identify the tool, so later messages to the tooltip
    // must use the same pair.
    ti.uId = 0;
    ti.lpszText = const_cast<LPWSTR>(L"");
    SendMessageW(t.tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

void CreateTooltip(Toolbar& t) {
    t.tooltip =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0,
                        0, 0, 0, t.hwnd, nullptr, nullptr, nullptr);
    if (!t.tooltip) return;
    // Marks the window as ours to destroy; a tooltip given by TB_SETTOOLTIPS is not. If creation
    // fails the toolbar goes on without one.
    t.ownsTooltip = true;
    AddTipTool(t);
}

// ---- message dispatch ----

POINT PointOf(LPARAM lParam) {
    return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

// The old list goes back to the caller and is not destroyed here.
HIMAGELIST Swap(Toolbar& t, HIMAGELIST& field, LPARAM lParam) {
    HIMAGELIST old = field;
    field = reinterpret_cast<HIMAGELIST>(lParam);
    InvalidateRect(t.hwnd, nullptr, TRUE);
    return old;
}

LRESULT Dispatch(Toolbar& t, UINT msg, WPARAM wParam, LPARAM lParam) {
    const HWND hwnd = t.hwnd;
    if (PaintMessage(hwnd, msg, wParam, [&](HDC dc, const RECT& area) { Paint(t, dc, area); }))
        return PaintAnswer(msg);
    // Many messages carry a command here, but some carry an index or a count, so each case decides
    // how to read it.
    const int command = static_cast<int>(wParam);
    switch (msg) {
    // ---- buttons ----
    case TB_BUTTONSTRUCTSIZE:
        t.structSize = static_cast<UINT>(wParam);
        return 0;
    case TB_ADDBUTTONSW:
        return Insert(t, -1, reinterpret_cast<const TBBUTTON*>(lParam), static_cast<int>(wParam)) ? TRUE
                                                                                                  : FALSE;
    case TB_INSERTBUTTONW:
        return Insert(t, static_cast<int>(wParam), reinterpret_cast<const TBBUTTON*>(lParam), 1) ? TRUE
                                                                                                 : FALSE;
    case TB_DELETEBUTTON:
        return Delete(t, static_cast<int>(wParam)) ? TRUE : FALSE;
    case TB_GETBUTTON: {
        auto* out = reinterpret_cast<TBBUTTON*>(lParam);
        const int i = static_cast<int>(wParam);
        if (!out || !Valid(t, i)) return FALSE;
        *out = ToRecord(t.buttons[static_cast<std::size_t>(i)]);
        return TRUE;
    }
    case TB_BUTTONCOUNT:
        return static_cast<LRESULT>(t.buttons.size());
    case TB_COMMANDTOINDEX:
        return IndexOf(t, command);
    case TB_ADDSTRINGW:
        // A non-null wParam names a module to load strings from, which is refused with -1.
        return wParam ? -1 : AddStrings(t, reinterpret_cast<LPCWSTR>(lParam));
    case TB_GETBUTTONTEXTW: {
        const int i = IndexOf(t, command);
        if (i < 0) return -1;
        const std::wstring& text = t.buttons[static_cast<std::size_t>(i)].text;
        if (auto* out = reinterpret_cast<LPWSTR>(lParam)) {
            std::copy(text.begin(), text.end(), out); // the caller asked the length first
            out[text.size()] = L'\0';
        }
        return static_cast<LRESULT>(text.size());
    }
    case TB_GETBUTTONINFOW:
        return ButtonInfo(t, wParam, reinterpret_cast<TBBUTTONINFOW*>(lParam), false);
    case TB_SETBUTTONINFOW:
        return ButtonInfo(t, wParam, reinterpret_cast<TBBUTTONINFOW*>(lParam), true);

    // ---- states ----
    case TB_ENABLEBUTTON:
        return ChangeBit(t, command, TBSTATE_ENABLED, LOWORD(lParam) != 0) ? TRUE : FALSE;
    // This does not use ChangeBit like its neighbours, because checking a group button must also
    // uncheck the others.
    case TB_CHECKBUTTON: {
        const int i = IndexOf(t, command);
        if (i < 0) return FALSE;
        SetChecked(t, i, LOWORD(lParam) != 0);
        return TRUE;
    }
    case TB_PRESSBUTTON:
        return ChangeBit(t, command, TBSTATE_PRESSED, LOWORD(lParam) != 0) ? TRUE : FALSE;
    case TB_HIDEBUTTON:
        return ChangeBit(t, command, TBSTATE_HIDDEN, LOWORD(lParam) != 0) ? TRUE : FALSE;
    case TB_INDETERMINATE:
        return ChangeBit(t, command, TBSTATE_INDETERMINATE, LOWORD(lParam) != 0) ? TRUE : FALSE;
    case TB_ISBUTTONENABLED:
        return HasBit(t, command, TBSTATE_ENABLED);
    case TB_ISBUTTONCHECKED:
        return HasBit(t, command, TBSTATE_CHECKED);
    case TB_ISBUTTONPRESSED:
        return HasBit(t, command, TBSTATE_PRESSED);
    case TB_ISBUTTONHIDDEN:
        return HasBit(t, command, TBSTATE_HIDDEN);
    case TB_SETSTATE: {
        const int i = IndexOf(t, command);
        if (i < 0) return FALSE;
        SetState(t, i, static_cast<BYTE>(LOWORD(lParam)));
        return TRUE;
    }
    case TB_GETSTATE: {
        const int i = IndexOf(t, command);
        return i < 0 ? -1 : t.buttons[static_cast<std::size_t>(i)].state;
    }

    // ---- geometry ----
    case TB_GETITEMRECT:
    case TB_GETRECT: {
        auto* out = reinterpret_cast<RECT*>(lParam);
        // The two messages differ only in this: TB_GETRECT takes a command, TB_GETITEMRECT an
        // index.
        const int i = msg == TB_GETRECT ? IndexOf(t, command) : command;
        if (!out || !Valid(t, i)) return FALSE;
        Layout(t);
        *out = t.buttons[static_cast<std::size_t>(i)].rect;
        return TRUE;
    }
    case TB_HITTEST: {
        auto* pt = reinterpret_cast<POINT*>(lParam);
        if (!pt) return -1;
        Layout(t);
        // A button answers its index and a separator a negative number: the one at index 2 gives
        // -3. Hidden buttons are passed over.
        for (std::size_t i = 0; i < t.buttons.size(); ++i) {
            const Button& b = t.buttons[i];
            if (!(b.state & TBSTATE_HIDDEN) && Contains(b.rect, *pt))
                return (b.style & BTNS_SEP) ? -static_cast<LRESULT>(i) - 1 : static_cast<LRESULT>(i);
        }
        return -1;
    }
    case TB_SETBUTTONSIZE:
        t.buttonSize = SIZE{std::max(0, static_cast<int>(LOWORD(lParam))),
                            std::max(0, static_cast<int>(HIWORD(lParam)))};
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    case TB_GETBUTTONSIZE: {
        Layout(t);
        // The first visible button that is no separator speaks for all, though widths may differ.
        // Without one, the minimum size answers.
        for (const Button& b : t.buttons)
            if (!(b.style & BTNS_SEP) && !(b.state & TBSTATE_HIDDEN))
                return MAKELONG(b.rect.right - b.rect.left, b.rect.bottom - b.rect.top);
        return MAKELONG(std::max<int>(t.buttonSize.cx, t.bitmapSize.cx + kImagePad),
                        std::max<int>(t.buttonSize.cy, t.bitmapSize.cy + kImagePad));
    }
    case TB_SETBITMAPSIZE:
        t.bitmapSize = SIZE{std::max(1, static_cast<int>(LOWORD(lParam))),
                            std::max(1, static_cast<int>(HIWORD(lParam)))};
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    case TB_AUTOSIZE:
        ToolbarPlace(t);
        return 0;
    case TB_GETROWS:
        return Layout(t);
    case TB_SETINDENT:
        t.indent = std::max(0, static_cast<int>(wParam));
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    case TB_SETMAXTEXTROWS:
        t.maxTextRows = std::max(0, static_cast<int>(wParam));
        InvalidateRect(hwnd, nullptr, TRUE);
        return TRUE;
    case TB_GETMAXSIZE: {
        auto* size = reinterpret_cast<SIZE*>(lParam);
        if (!size) return FALSE;
        Layout(t);
        *size = SIZE{0, 0};
        for (const Button& b : t.buttons) {
            if (b.state & TBSTATE_HIDDEN) continue;
            size->cx = std::max<LONG>(size->cx, b.rect.right);
            size->cy = std::max<LONG>(size->cy, b.rect.bottom);
        }
        return TRUE;
    }

    // ---- looks ----
    case TB_SETIMAGELIST: {
        HIMAGELIST old = Swap(t, t.images, lParam);
        int cx = 0, cy = 0;
        // The image size follows the main list only; the hot and disabled lists do not change it.
        // Removing the list keeps the last size.
        if (t.images && ImageList_GetIconSize(t.images, &cx, &cy)) t.bitmapSize = SIZE{cx, cy};
        return reinterpret_cast<LRESULT>(old);
    }
    case TB_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(t.images);
    case TB_SETHOTIMAGELIST:
        return reinterpret_cast<LRESULT>(Swap(t, t.hotImages, lParam));
    case TB_GETHOTIMAGELIST:
        return reinterpret_cast<LRESULT>(t.hotImages);
    case TB_SETDISABLEDIMAGELIST:
        return reinterpret_cast<LRESULT>(Swap(t, t.disabledImages, lParam));
    case TB_GETDISABLEDIMAGELIST:
        return reinterpret_cast<LRESULT>(t.disabledImages);
    case TB_SETSTYLE:
        // The system answers this call with WM_STYLECHANGED, whose case below does the repainting.
        SetWindowLongW(hwnd, GWL_STYLE, static_cast<LONG>(lParam));
        return 0;
    case TB_GETSTYLE:
        return static_cast<LRESULT>(Style(t));
    case TB_SETEXTENDEDSTYLE: {
        const DWORD old = t.exStyle;
        t.exStyle = static_cast<DWORD>(lParam);
        InvalidateRect(hwnd, nullptr, TRUE);
        return static_cast<LRESULT>(old);
    }
    case TB_GETEXTENDEDSTYLE:
        return static_cast<LRESULT>(t.exStyle);
    case TB_SETPARENT: {
        HWND old = t.notify;
        t.notify = reinterpret_cast<HWND>(wParam);
        return reinterpret_cast<LRESULT>(old);
    }
    case TB_GETTOOLTIPS:
        return reinterpret_cast<LRESULT>(t.tooltip);
    case TB_SETTOOLTIPS:
        // The tip is hidden while t.tooltip still names the old window. That window is destroyed
        // only if the toolbar made it, and the new one stays the caller's.
        HideTip(t);
        if (t.ownsTooltip && IsWindow(t.tooltip)) DestroyWindow(t.tooltip);
        t.ownsTooltip = false;
        t.tooltip = reinterpret_cast<HWND>(wParam);
        if (t.tooltip) AddTipTool(t);
        return 0;
    case TB_GETHOTITEM:
        return (Style(t) & TBSTYLE_FLAT) ? t.hot : -1;
    case TB_SETHOTITEM: {
        const int old = t.hot;
        // An index that names no button clears the hot one. The old value is read first, since it
        // is the answer.
        SetHot(t, Valid(t, static_cast<int>(wParam)) ? static_cast<int>(wParam) : -1, HICF_OTHER);
        return old;
    }
    case WM_SETFONT:
        // The font stays the caller's. A null one makes FontOf fall back to the default control
        // font.
        t.font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(t.font);
    case WM_SIZE:
        if (!t.placing) ToolbarPlace(t);
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_STYLECHANGED:
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;

    // ---- input ----
    case WM_MOUSEMOVE:
        OnMouseMove(t, wParam, PointOf(lParam));
        return 0;
    case WM_MOUSELEAVE:
        OnMouseLeave(t);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnButtonDown(t, PointOf(lParam));
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp(t, PointOf(lParam));
        return 0;
    case WM_CAPTURECHANGED:
        // Capture has gone to another window, so no button-up can be counted on and the press is
        // simply forgotten.
        if (reinterpret_cast<HWND>(lParam) != hwnd && t.press != Press::None) {
            t.press = Press::None;
            t.pressed = -1;
            InvalidateRect(hwnd, nullptr, FALSE);
        }
        return 0;
    case WM_CANCELMODE:
        CancelPress(t);
        return 0;
    case WM_TIMER:
        if (wParam == kToolbarTipTimer) {
            OnTipTimer(t);
            return 0;
        }
        break;
    case WM_NOTIFY: {
        // The tip's own notices go where the toolbar's go.
        auto* nm = reinterpret_cast<NMHDR*>(lParam);
        if (nm && t.tooltip && nm->hwndFrom == t.tooltip && t.notify)
            return SendMessageW(t.notify, WM_NOTIFY, wParam, lParam);
        break;
    }

    // ---- the beginning and the end ----
    case WM_CREATE: {
        const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        t.notify = cs ? cs->hwndParent : GetParent(hwnd);
        // The style is looked at only here, so adding TBSTYLE_TOOLTIPS later does not create a
        // tooltip.
        if (Style(t) & TBSTYLE_TOOLTIPS) CreateTooltip(t);
        break;
    }
    case WM_DESTROY:
        KillTimer(hwnd, kToolbarTipTimer);
        // The toolbar owns the tooltip window, which may already be gone, hence the IsWindow test.
        if (t.ownsTooltip && IsWindow(t.tooltip)) DestroyWindow(t.tooltip);
        t.tooltip = nullptr;
        t.ownsTooltip = false;
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// Runs during static initialisation. CS_DBLCLKS makes the second press of a quick pair arrive as
// WM_LBUTTONDBLCLK, which Dispatch handles like a plain press so that fast clicks all count.
const bool registered = AddControlClass(TOOLBARCLASSNAMEW, &RecordProc<Toolbar, Dispatch>, CS_DBLCLKS);

} // namespace

} // namespace platform::controls::toolbar
