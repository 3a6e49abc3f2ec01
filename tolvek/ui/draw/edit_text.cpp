// ui::EditText: the owner-drawn text editor.
//
// Index:
//   starting and stopping ..... Begin, SetBounds, End, Detach
//   layout and painting ....... ContainsPoint, Layout, Paint, InvalidateBox
//   caret and hit-testing ..... HitTest, PlaceCaret, UpdateCaret, PlaceImeWindow
//   editing ................... DeleteSelectionOrChar, InsertText, OnChar
//   clipboard ................. Copy, Paste, ShowContextMenu
//   the subclass .............. SubclassProc, HandleMessage
#include "tolvek/ui/draw/edit_text.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

#include "tolvek/ui/control/clipboard_text.h"
#include "tolvek/ui/draw/gdi_plus_helper.h"
#include "tolvek/ui/text/ansi_text.h"
#include "tolvek/ui/widgets/popup_menu.h"

namespace ui {

namespace {

// Edits a text in place inside a host window: a window subclass feeds messages to HandleMessage,
// which changes the text, the selection or the caret. The selection runs between anchor_ and
// caret_, in either order, and is empty when they are equal. After an edit the order is Layout,
// InvalidateBox, UpdateCaret, because lines_ points into text_ and both painting and caret placing
// read it. The box position is in host pixels, while the box size and lines_ are in box units that
// scale_ turns into pixels. The host calls Paint for the text and selection; the caret is the
// system's.
constexpr UINT_PTR kSubclassId = 0x45445458; // "EDTX"
// The top byte is the alpha, 0x78 of 0xFF, so the text painted before the selection shows through
// it.
constexpr std::uint32_t kSelectionColour = 0x782B91B2;
constexpr int kMenuCopy = 1;
constexpr int kMenuPaste = 2;

// Pixel coordinates from floats that may be huge or not numbers (a box placed by a caller's
// arithmetic): converting those to int directly is undefined.
int ToPixel(double v) {
    // Only NaN compares unequal to itself.
    if (!(v == v)) return 0;
    // The limit of 1e9 fits an int and leaves room for small additions, such as the 2 pixels
    // PlaceImeWindow adds.
    if (v > 1e9) return 1000000000;
    if (v < -1e9) return -1000000000;
    return static_cast<int>(v);
}

// Takes the outer edges as they are. Unlike the Win32 UnionRect, it does not ignore an empty
// rectangle.
RECT Union(const RECT& a, const RECT& b) {
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

} // namespace

EditText::EditText() = default;

// A handle whose window is already gone is left alone: there is no subclass left on it to remove.
EditText::~EditText() {
    if (window_ != nullptr && IsWindow(window_)) {
        RemoveWindowSubclass(window_, &EditText::SubclassProc, kSubclassId);
        if (caretCreated_) DestroyCaret();
    }
}

// Only sets the flag; the next Layout acts on it, so it belongs before Begin.
void EditText::SetAutoGrow(bool grow) { autoGrow_ = grow; }

// Only the size is scaled: x = 10, width = 50 and a scale of 2 give left 10 and right 110.
RECT EditText::BoxRectOf(float x, float y, float width, float height) const {
    return RECT{ToPixel(x), ToPixel(y), ToPixel(static_cast<double>(x) + width * scale_),
                ToPixel(static_cast<double>(y) + height * scale_)};
}

RECT EditText::BoxRect() const { return BoxRectOf(boxX_, boxY_, boxWidth_, boxHeight_); }

// ---- starting and stopping --------------------------------------------------------------

void EditText::Begin(HWND window, const wchar_t* text, int length, int colour, const Gdiplus::Font* font,
                     int format, float x, float y, float width, float height, float scale, int firstCharacter) {
    // A Begin on the window already attached keeps the subclass. The subclass carries this
    // object's address, so the object must stay where it is while attached. Since the procedure
    // and the id are the same for all editors, a second editor on the same window would take over
    // the first one's messages.
    if (window != window_) {
        if (window_ != nullptr) RemoveWindowSubclass(window_, &EditText::SubclassProc, kSubclassId);
        window_ = window;
        if (window_ != nullptr)
            SetWindowSubclass(window_, &EditText::SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    }
    lineHeight_ = 0;
    text_.assign(text != nullptr && length > 0 ? text : L"", text != nullptr && length > 0 ? length : 0);
    // Taken before a first character replaces the text, so that End compares with what the host
    // passed in and reports typing over it as a change.
    initialText_ = text_;
    colour_ = colour;
    font_ = font;
    format_ = format;
    // Zero sizes make the SetBounds below lay the text out.
    boxWidth_ = boxHeight_ = givenWidth_ = givenHeight_ = 0;
    anchor_ = 0;
    caret_ = static_cast<int>(text_.size());
    if (firstCharacter != 0) {
        text_.clear();
        // Here up to 255 characters are taken as they come, line feeds included, whereas Paste
        // drops line breaks through InsertText. When the clipboard gives nothing, the text is left
        // empty.
        if (firstCharacter == 22) {
            wchar_t buffer[256] = {};
            const int count = PasteTextFromClipboard(window_, buffer, 256);
            if (count > 0) text_.assign(buffer, wcsnlen(buffer, 255));
        } else {
            text_.assign(1, static_cast<wchar_t>(firstCharacter));
        }
        // The caret goes behind the new text with nothing selected, so that further typing adds to
        // it rather than replacing it.
        anchor_ = caret_ = static_cast<int>(text_.size());
    }
    // The layout has to come before UpdateCaret, which finds the caret's place in lines_ and its
    // height in lineHeight_.
    SetBounds(x, y, width, height, scale);
    active_ = true;
    UpdateCaret();
}

void EditText::SetBounds(float x, float y, float width, float height, float scale) {
    const bool changed = width != givenWidth_ || height != givenHeight_ || scale != scale_;
    boxX_ = givenX_ = x;
    boxY_ = givenY_ = y;
    boxWidth_ = givenWidth_ = width;
    boxHeight_ = givenHeight_ = height;
    scale_ = scale;
    if (changed) Layout();
}

// Also works after Esc: the window is then already forgotten and Detach does nothing, but the
// typed text is still compared and answered. The pointer is to text_ itself, not to a copy.
const std::wstring* EditText::End() {
    Detach();
    active_ = false;
    lineHeight_ = 0;
    caretCreated_ = false;
    return text_ != initialText_ ? &text_ : nullptr;
}

// Does nothing when no window is attached, so it can be called twice.
void EditText::Detach() {
    if (window_ == nullptr) return;
    RemoveWindowSubclass(window_, &EditText::SubclassProc, kSubclassId);
    DestroyCaret();
    window_ = nullptr;
}

// ---- layout and painting ----------------------------------------------------------------

bool EditText::ContainsPoint(float px, float py) const {
    // All four edges are outside. With x = 10, width 50 and a scale of 2, px must lie strictly
    // between 10 and 110.
    return boxX_ < px && px < boxX_ + boxWidth_ * scale_ && boxY_ < py && py < boxY_ + boxHeight_ * scale_;
}

// Rebuilds lines_ from text_ and must run after each change to the text, since the old lines point
// into the old characters. The dirty rectangle covers the box before and after, so that the area a
// moved or resized box leaves behind is repainted too.
void EditText::Layout(RECT* dirty) {
    const RECT before = BoxRect();
    lines_.clear();
    HDC dc = GetDC(window_);
    {
        // The helper has a block of its own so that it is destroyed before ReleaseDC gives back
        // the device context it draws on.
        GdiPlusHelper graphics(dc);
        // The caret of an empty text needs the line height too.
        lineHeight_ = graphics.FontPixelHeight(font_);
        if (!text_.empty()) {
            float cw = 0, ch = 0;
            const int length = static_cast<int>(text_.size());
            graphics.LayoutText(text_.c_str(), length, font_, format_, boxWidth_, boxHeight_, autoGrow_, 1.0f,
                                &lines_, &cw, &ch);
            if (autoGrow_) {
                const float usedWidth = boxWidth_, usedHeight = boxHeight_;
                if (cw > givenWidth_) {
                    boxWidth_ = cw;
                    if ((format_ & 3) == 1) boxX_ = givenX_ - (cw - givenWidth_) / 2;
                    if ((format_ & 3) == 2) boxX_ = givenX_ - (cw - givenWidth_);
                }
                if (ch > givenHeight_) boxHeight_ = ch;
                // A grown box that shrank with its text: place the lines in the new box, or
                // centred and right-aligned text would sit off its box.
                if (boxWidth_ != usedWidth || boxHeight_ != usedHeight) {
                    lines_.clear();
                    graphics.LayoutText(text_.c_str(), length, font_, format_, boxWidth_, boxHeight_, autoGrow_,
                                        1.0f, &lines_, &cw, &ch);
                }
            }
        }
    }
    ReleaseDC(window_, dc);
    if (dirty != nullptr) *dirty = Union(before, BoxRect());
}

void EditText::Paint(GdiPlusHelper* graphics) {
    if (!active_ || graphics == nullptr) return;
    // Begin and End reset the height to 0, which stands for not measured.
    if (lineHeight_ == 0) lineHeight_ = graphics->FontPixelHeight(font_);
    if (lines_.empty()) return;
    // lines_ is in box units counted from the box's corner, so the drawing moves to the corner and
    // scales from there. The host's own transform comes back with RestoreState.
    const Gdiplus::GraphicsState state = graphics->SaveState();
    graphics->Translate(boxX_, boxY_);
    graphics->Scale(scale_, scale_);
    graphics->SetFillColor(static_cast<std::uint32_t>(colour_));
    graphics->DrawLayout(lines_, font_, 0, 0);
    graphics->SetFillColor(kSelectionColour);
    graphics->FillLayoutSelection(lines_, 0, 0, anchor_, caret_);
    graphics->RestoreState(state);
}

void EditText::InvalidateBox(const RECT* rect) {
    const RECT box = rect != nullptr ? *rect : BoxRect();
    InvalidateRect(window_, &box, FALSE);
}

// ---- caret and hit-testing --------------------------------------------------------------

int EditText::HitTest(float* px, float* py) const {
    // Takes a point in pixels from the box's corner and answers the text index nearest to it. The
    // point is overwritten with the caret position for that index, also in pixels from the corner,
    // ready for PlaceCaret.
    const float lx = *px / scale_;
    const float ly = *py / scale_;
    const int horizontal = format_ & 3;
    const float startX = horizontal == 1 ? boxWidth_ / 2 : horizontal == 2 ? boxWidth_ : 0;
    // An empty text has no lines to search; the caret position follows from the alignment alone.
    if (lines_.empty()) {
        const int vertical = (format_ >> 2) & 3;
        const float y = vertical == 1 ? (boxHeight_ - lineHeight_) / 2 : vertical == 2 ? boxHeight_ - lineHeight_ : 0;
        *px = startX * scale_;
        *py = y * scale_;
        return 0;
    }
    // The first line whose bottom edge is below the point wins. A point above the text therefore
    // gets the first line, and one below it keeps the last.
    const TextLine* line = &lines_.back();
    for (const TextLine& l : lines_)
        if (l.top + l.lineHeight > ly) {
            line = &l;
            break;
        }
    *py = line->textY * scale_;
    // A cell's middle divides the index before it from the one after it. With two cells 10 wide at
    // 0 and 10, indices 0 and 1, an lx of 4 gives 0, 6 gives 1, and 17 passes both and gives 2
    // below.
    for (const TextCell& cell : line->cells)
        if (lx < cell.x + cell.width / 2) {
            *px = cell.x * scale_;
            return cell.index;
        }
    if (line->cells.empty()) {
        // The empty line after a closing line feed: the end of the text.
        *px = startX * scale_;
        return static_cast<int>(text_.size());
    }
    const TextCell& last = line->cells.back();
    *px = (last.x + last.width) * scale_;
    return last.index + 1;
}

// Takes pixels from the box's corner. CreateCaret replaces the window's previous caret and makes
// the new one hidden, hence the ShowCaret after each placing.
void EditText::PlaceCaret(float cx, float cy) {
    caretCreated_ = CreateCaret(window_, nullptr, 1, ToPixel(lineHeight_ * scale_)) != FALSE;
    SetCaretPos(ToPixel(std::ceil(static_cast<double>(boxX_) + cx)), ToPixel(std::ceil(static_cast<double>(boxY_) + cy)));
    ShowCaret(window_);
}

void EditText::UpdateCaret() {
    if (caretCreated_) HideCaret(window_);
    const int horizontal = format_ & 3;
    const float startX = horizontal == 1 ? boxWidth_ / 2 : horizontal == 2 ? boxWidth_ : 0;
    for (const TextLine& line : lines_) {
        // A line without cells has no index to compare, so it is recognised by its pointer into
        // text_. This holds only while lines_ is fresh.
        if (line.cells.empty()) {
            // The empty line after a closing line feed holds the end of the text.
            if (line.text == text_.c_str() + caret_) {
                PlaceCaret(startX * scale_, line.textY * scale_);
                return;
            }
            continue;
        }
        // The index one past the last cell still counts as on the line, so that the caret can
        // stand behind the last character.
        if (line.cells.front().index > caret_ || line.cells.back().index + 1 < caret_) continue;
        // Just after a line feed is the start of the next line, not the end of this one.
        const int last = line.cells.back().index;
        // For "ab\ncd" and index 3, a first line ending in the cell of the line feed at 2 passes
        // the range test above and is skipped here; the second line then puts the caret before the
        // c.
        if (last + 1 == caret_ && text_[static_cast<std::size_t>(last)] == L'\n') continue;
        for (const TextCell& cell : line.cells)
            if (cell.index == caret_) {
                PlaceCaret(cell.x * scale_, line.textY * scale_);
                return;
            }
        // No cell starts at the index, so the caret stands behind the line's last cell.
        PlaceCaret((line.cells.front().x + line.width) * scale_, line.textY * scale_);
        return;
    }
    // No line holds the index (an empty text): where typing will put the first character,
    // as a press into the box finds it.
    const int vertical = (format_ >> 2) & 3;
    const float y = vertical == 1 ? (boxHeight_ - lineHeight_) / 2 : vertical == 2 ? boxHeight_ - lineHeight_ : 0;
    PlaceCaret(startX * scale_, y * scale_);
}

void EditText::PlaceImeWindow() {
    HIMC context = ImmGetContext(window_);
    COMPOSITIONFORM form{};
    // Forces the exact position, so that the input method does not shift its window over the text.
    form.dwStyle = CFS_FORCE_POSITION;
    form.ptCurrentPos.x = ToPixel(std::trunc(boxX_));
    form.ptCurrentPos.y = ToPixel(std::trunc(static_cast<double>(boxY_) + boxHeight_ * scale_)) + 2;
    ImmSetCompositionWindow(context, &form);
    ImmReleaseContext(window_, context);
}

// ---- editing ----------------------------------------------------------------------------

bool EditText::DeleteSelectionOrChar(bool forward) {
    const int length = static_cast<int>(text_.size());
    anchor_ = std::clamp(anchor_, 0, length);
    caret_ = std::clamp(caret_, 0, length);
    // A selection goes whole, whatever the direction. In "abcd" with anchor 3 and caret 1, start
    // is 1 and two characters go, leaving "ad" with both indices at 1.
    if (anchor_ != caret_) {
        const int start = std::min(anchor_, caret_);
        text_.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(std::abs(caret_ - anchor_)));
        anchor_ = caret_ = start;
        return true;
    }
    if (forward) {
        if (anchor_ >= length) return false;
        text_.erase(static_cast<std::size_t>(anchor_), 1);
        return true;
    }
    if (anchor_ <= 0) return false;
    text_.erase(static_cast<std::size_t>(anchor_ - 1), 1);
    anchor_ = caret_ = anchor_ - 1;
    return true;
}

// Replaces the selection with the characters, without line breaks. When nothing but line breaks
// was given, it answers false before touching the selection.
bool EditText::InsertText(const wchar_t* characters, int count) {
    std::wstring kept;
    for (int i = 0; i < count; ++i)
        if (characters[i] != L'\r' && characters[i] != L'\n') kept.push_back(characters[i]);
    if (kept.empty()) return false;
    if (anchor_ != caret_) DeleteSelectionOrChar(false);
    anchor_ = std::clamp(anchor_, 0, static_cast<int>(text_.size()));
    text_.insert(static_cast<std::size_t>(anchor_), kept);
    anchor_ = caret_ = anchor_ + static_cast<int>(kept.size());
    return true;
}

// True means the character was used up here; on false, HandleMessage passes it on to the host
// window.
bool EditText::OnChar(wchar_t character) {
    if (!active_) return false;
    RECT dirty{};
    switch (character) {
    case 13:
        return false;
    case 8:
        DeleteSelectionOrChar(false);
        Layout(&dirty);
        InvalidateBox(&dirty);
        UpdateCaret();
        return true;
    // Copy, cut and paste are done here and yet answered with false, so the host receives these
    // characters as well.
    case 3:
        Copy(false);
        return false;
    case 24:
        Copy(true);
        return false;
    case 22:
        Paste();
        return false;
    case 27:
        // The typed text stays: the host decides what to do with it.
        RemoveWindowSubclass(window_, &EditText::SubclassProc, kSubclassId);
        DestroyCaret();
        active_ = false;
        // Must come before window_ is cleared, as InvalidateRect with a null window repaints every
        // window on the screen.
        InvalidateBox();
        window_ = nullptr;
        return false;
    default:
        break;
    }
    if (character != L' ' && std::iswspace(static_cast<wint_t>(character))) return false;
    // Other control characters (Ctrl+A, Ctrl+Z, ...) are keys, not text: inserted, they would
    // put invisible characters into the text the host stores. They go on to the host.
    if (character < 32 || character == 127) return false;
    if (!InsertText(&character, 1)) return false;
    Layout(&dirty);
    InvalidateBox(&dirty);
    UpdateCaret();
    return true;
}

// ---- clipboard --------------------------------------------------------------------------

void EditText::Copy(bool cut) {
    int start = std::min(anchor_, caret_);
    int end = std::max(anchor_, caret_);
    // Without a selection the whole text is copied, and a cut then empties the editor.
    if (start == end) {
        start = 0;
        end = static_cast<int>(text_.size());
    }
    start = std::clamp(start, 0, static_cast<int>(text_.size()));
    // Relies on start having been clamped first: std::clamp needs its lower bound to be no greater
    // than the upper.
    end = std::clamp(end, start, static_cast<int>(text_.size()));
    const wchar_t* span = text_.c_str() + start;
    CopyTextToClipboard(window_, span, end - start);
    if (!cut) return;
    // A span the clipboard cannot carry (a character without a form in code page 936, or
    // nothing at all) is not put there: then it must not be cut either, or it would be lost.
    std::string bytes;
    if (!ConvertToAnsi(span, end - start, bytes)) return;
    text_.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    anchor_ = caret_ = start;
    RECT dirty{};
    Layout(&dirty);
    InvalidateBox(&dirty);
    UpdateCaret();
}

bool EditText::Paste() {
    // Takes at most 254 characters. They go through InsertText, so they replace the selection and
    // pasted lines are joined into one.
    wchar_t buffer[255] = {};
    const int count = PasteTextFromClipboard(window_, buffer, 255);
    if (count <= 0) return false;
    if (!InsertText(buffer, static_cast<int>(wcsnlen(buffer, 254)))) return false;
    RECT dirty{};
    Layout(&dirty);
    InvalidateBox(&dirty);
    UpdateCaret();
    return true;
}

// HandleMessage carries out the two entries when their ids arrive as WM_COMMAND.
void EditText::ShowContextMenu() {
    PopupMenu menu;
    menu.AddItem(L"复制", kMenuCopy);
    menu.AddItem(L"粘贴", kMenuPaste);
    menu.ShowAtCursor(window_);
}

// ---- the subclass on the host window ----------------------------------------------------

LRESULT CALLBACK EditText::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR refData) {
    auto* self = reinterpret_cast<EditText*>(refData);
    if (self == nullptr || self->window_ == nullptr) return DefSubclassProc(hwnd, message, wParam, lParam);
    return self->HandleMessage(hwnd, message, wParam, lParam);
}

// Messages that end in return are kept from the host window; those that break go on to it through
// DefSubclassProc.
LRESULT EditText::HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETCURSOR: {
        bool inside = false;
        POINT p{};
        // WM_SETCURSOR carries no coordinates, so the pointer's position is asked for.
        if (GetMenu(hwnd) == nullptr && GetCursorPos(&p) && ScreenToClient(hwnd, &p))
            inside = ContainsPoint(static_cast<float>(p.x), static_cast<float>(p.y));
        SetCursor(LoadCursorW(nullptr, inside ? IDC_IBEAM : IDC_ARROW));
        return 0;
    }
    case WM_RBUTTONUP:
        ShowContextMenu();
        return 0;
    case WM_COMMAND:
        // A non-zero lParam is a notification from a control, which belongs to the host.
        if (lParam != 0) break;
        if (LOWORD(wParam) == kMenuCopy) Copy(false);
        if (LOWORD(wParam) == kMenuPaste) Paste();
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
        // Unsigned words: a press left of or above the window is outside the box.
        const float x = static_cast<float>(LOWORD(lParam));
        const float y = static_cast<float>(HIWORD(lParam));
        if (!ContainsPoint(x, y)) break;
        if (message == WM_LBUTTONDOWN) {
            float px = x - boxX_;
            float py = y - boxY_;
            const int index = HitTest(&px, &py);
            // A press on the spot where the caret already stands, with nothing selected, needs no
            // repaint.
            const bool unchanged = anchor_ == caret_ && caret_ == index;
            anchor_ = caret_ = index;
            PlaceCaret(px, py);
            if (!unchanged) InvalidateBox();
        }
        return 1;
    }
    case WM_MOUSEMOVE:
        // Only a drag with the left button and no Shift or Ctrl selects: the anchor stays where
        // the press put it and the caret follows the pointer. Outside the box the selection keeps
        // its last extent.
        if (wParam != MK_LBUTTON) break;
        {
            const float x = static_cast<float>(static_cast<short>(LOWORD(lParam)));
            const float y = static_cast<float>(static_cast<short>(HIWORD(lParam)));
            if (ContainsPoint(x, y)) {
                float px = x - boxX_;
                float py = y - boxY_;
                const int index = HitTest(&px, &py);
                if (index != caret_) {
                    caret_ = index;
                    PlaceCaret(px, py);
                    InvalidateBox();
                }
            }
        }
        return 0;
    case WM_GETDLGCODE: {
        const auto* msg = reinterpret_cast<const MSG*>(lParam);
        // Inside a dialog, this claims characters for the window before the dialog manager uses
        // them for its own keys.
        if (msg != nullptr && (msg->message == WM_CHAR || msg->message == WM_IME_CHAR)) return DLGC_WANTALLKEYS;
        break;
    }
    case WM_CHAR:
    case WM_IME_CHAR:
        if (OnChar(static_cast<wchar_t>(wParam))) return 0;
        break;
    case WM_KEYDOWN:
        // Done at each key press so that the composition window follows a box that has moved or
        // grown.
        PlaceImeWindow();
        if (wParam == VK_DELETE) {
            if (DeleteSelectionOrChar(true)) {
                RECT dirty{};
                Layout(&dirty);
                InvalidateBox(&dirty);
                UpdateCaret();
            }
            return 0;
        }
        if (wParam == VK_LEFT) {
            // A selection collapses to its left end here and to its right end for the other arrow:
            // anchor 2 and caret 5 become 2 or 5. Only without a selection does the caret step by
            // one.
            if (anchor_ != caret_)
                anchor_ = caret_ = std::min(anchor_, caret_);
            else if (anchor_ > 0)
                anchor_ = caret_ = anchor_ - 1;
            UpdateCaret();
        } else if (wParam == VK_RIGHT) {
            if (anchor_ != caret_)
                anchor_ = caret_ = std::max(anchor_, caret_);
            else if (anchor_ < static_cast<int>(text_.size()))
                anchor_ = caret_ = anchor_ + 1;
            UpdateCaret();
        }
        break;
    case WM_NCDESTROY:
        // The window goes and takes the subclass with it: forget it rather than keep a
        // handle that a later window may reuse.
        window_ = nullptr;
        active_ = false;
        caretCreated_ = false;
        break;
    default:
        break;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

} // namespace ui
