// Private header of the "Edit" control: its state, the line layout, the editing operations
// with their notices, and painting, shared by the edit_*.cpp files.
//
// Text model: one wide string; a multi-line edit keeps its line breaks as "\r\n" (a lone
// "\r" or "\n" put in becomes "\r\n"), so positions never fall inside a break. Positions are
// character indexes from 0 to the length. The selection runs between the anchor and the
// caret (the end that moves); they are equal when nothing is selected.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/control_common.h"

namespace platform::controls {

// One shown line: `length` characters from `start`, then `breakLength` characters of line
// break (2 for "\r\n", 0 for a wrapped line or the last one). `x[i]` is the width of the
// first i + 1 characters.
struct EditLine {
    int start = 0;
    int length = 0;
    int breakLength = 0;
    std::vector<int> x;
    int width() const { return x.empty() ? 0 : x.back(); }
};

struct EditUndo {
    std::wstring text;
    int anchor = 0;
    int caret = 0;
};

struct EditState {
    HWND hwnd = nullptr;
    std::wstring text;
    int anchor = 0;
    int caret = 0;
    bool modified = false;
    int limit = 32767; // characters the user may enter (EM_LIMITTEXT)

    // One level of undo, as the edit control keeps it: undoing swaps the text with the
    // record, so a second undo redoes. Characters typed one after the other undo together.
    std::optional<EditUndo> undo;
    bool typingRun = false;

    HFONT font = nullptr; // null: the default control font
    int lineHeight = 16;
    int avgCharWidth = 6;
    int leftMargin = 1;
    int rightMargin = 1;
    RECT formatRect{};      // where text goes, in client coordinates
    bool fixedRect = false; // set by EM_SETRECT: kept when the window is sized

    std::vector<EditLine> lines;
    int firstLine = 0; // first line shown (multi-line)
    int xOffset = 0;   // pixels scrolled to the left
    int wantedX = -1;  // the caret's x kept while moving up and down (-1: none)

    bool focused = false;
    bool mouseSelecting = false;
};

EditState* EditOf(HWND hwnd);
DWORD EditStyle(const EditState& e);
bool IsMultiLine(const EditState& e);
bool IsReadOnly(const EditState& e);
int SelStart(const EditState& e);
int SelEnd(const EditState& e);

// ---- layout (edit_layout.cpp) ----
// Measures the font and breaks the text into lines; keeps firstLine and xOffset in range.
void LayoutEdit(EditState& e);
// The format rectangle when EM_SETRECT has not fixed it: the client area less the margins.
void ResetFormatRect(EditState& e);
int LineOfChar(const EditState& e, int index);
int VisibleLines(const EditState& e);
// The left end of a line's text, in client coordinates.
int LineLeft(const EditState& e, int line);
int LineTop(const EditState& e, int line);
// The client position of the character boundary at `index`.
POINT PosOfChar(const EditState& e, int index);
// The character boundary nearest to a client point (lines above or below clamp).
int CharAtPoint(const EditState& e, POINT p);
// The boundary nearest to x on a line.
int CharAtX(const EditState& e, int line, int x);
// Scrolls so the caret is shown; answers whether anything moved.
bool ScrollToCaret(EditState& e);
// Places the system caret and the input method's composition spot at the caret.
void PlaceCaret(EditState& e);
// The window's scroll bars follow the first line and the horizontal offset.
void UpdateEditScrollBars(EditState& e);
// Whether text that wide fits a single-line edit that does not scroll.
int TextWidth(const EditState& e, std::wstring_view text);

// ---- editing (edit_editing.cpp) ----
enum class EditChange { Typing, Delete, Paste, Replace, Undo };
// Replaces the selection with `insert` as user input or EM_REPLACESEL would: line breaks
// kept (multi-line) or cut at the first one (single-line), the limit applied (EN_MAXTEXT),
// an undo record kept, then EN_UPDATE and EN_CHANGE. Answers whether the text changed.
bool ReplaceSelection(EditState& e, std::wstring_view insert, EditChange kind, bool canUndo = true);
// Deletes the selection, or the character (a line break counts as one) after the caret
// (forward) or before it.
bool DeleteAtCaret(EditState& e, bool forward);
// Sets the selection (clamped, never inside a line break), scrolls the caret into view when
// asked, and redraws what changed.
void SetSelection(EditState& e, int anchor, int caret, bool scroll = true);
// Replaces the whole text without notices, as WM_SETTEXT does: selection at the start,
// undo emptied, modified flag cleared.
void SetEditText(EditState& e, std::wstring_view text);
bool UndoEdit(EditState& e);
void CopySelection(EditState& e);
void CutSelection(EditState& e);
void PasteClipboard(EditState& e);
// Start and end of the word around an index (for double clicks and Ctrl+arrows).
int WordStart(const EditState& e, int index);
int WordEnd(const EditState& e, int index);
void RedrawEdit(EditState& e);

// ---- painting (edit_paint.cpp) ----
void PaintEdit(EditState& e, HDC dc);

} // namespace platform::controls
