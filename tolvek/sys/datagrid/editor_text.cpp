// Editing shared by the cell editor and the title editor.
#include "tolvek/sys/datagrid/editor_text.h"

#include <algorithm>

namespace sys {

// The anchor may lie on either side of the caret: anchor 7 with caret 3 gives the range 3 to 7,
// end excluded. Clamping keeps both ends inside the text.
int EditorText::SelectionStart() const {
    return std::clamp(std::min(anchor, caret), 0, Length());
}

int EditorText::SelectionEnd() const {
    return std::clamp(std::max(anchor, caret), 0, Length());
}

void EditorText::SelectAll() {
    anchor = 0;
    caret = Length();
}

void EditorText::RemoveSelection() {
    const int s = SelectionStart();
    // The end is read before the erase, while it is still clamped to the old length. With nothing
    // selected, zero characters are removed.
    text.erase(static_cast<std::size_t>(s), static_cast<std::size_t>(SelectionEnd() - s));
    anchor = caret = s;
}

// Typing replaces the selection. With "hello" and 1 to 3 selected, "XY" gives "hXYlo" and the
// caret at 3. The length must be positive, which Insert checks.
void EditorText::InsertPlain(const wchar_t* typed, int length) {
    if (HasSelection()) RemoveSelection();
    const int s = SelectionStart();
    text.insert(static_cast<std::size_t>(s), typed, static_cast<std::size_t>(length));
    anchor = caret = s + length;
}

// Returns whether the caller should update the caret and repaint. Control characters act as
// commands only when they arrive alone; a longer string is inserted as it stands.
bool EditorText::Insert(DataGridView& grid, const wchar_t* typed, int length) {
    if (!typed || length <= 0) return false;
    if (length == 1 && typed[0] < 128) {
        switch (typed[0]) {
        case 8: // Backspace: repaints even when there was nothing to remove
            if (HasSelection()) {
                RemoveSelection();
            } else {
                const int s = SelectionStart();
                if (s > 0) {
                    text.erase(static_cast<std::size_t>(s - 1), 1);
                    anchor = caret = s - 1;
                }
            }
            return true;
        case 3:    // Ctrl+C
        case 24: { // Ctrl+X
            if (!HasSelection()) return false;
            const int s = SelectionStart();
            const bool copied = grid.CopyText(text.c_str() + s, SelectionEnd() - s);
            // A cut the clipboard did not take leaves the text: it would be nowhere else.
            if (typed[0] == 3 || !copied) return false;
            RemoveSelection();
            return true;
        }
        case 22: { // Ctrl+V: the clipboard's text is entered as if typed
            std::wstring pasted;
            grid.PasteText(pasted);
            if (pasted.empty()) return false;
            // A clipboard holding a lone Ctrl+V would paste itself again without end.
            if (pasted.size() == 1 && pasted[0] == 22) return false;
            // Pasted text goes through the same rules: a clipboard holding a single Backspace
            // deletes. The call nests once at most, as a lone Ctrl+V was refused above.
            return Insert(grid, pasted.c_str(), static_cast<int>(pasted.size()));
        }
        default:
            // Of the remaining control characters a line feed alone is kept, so a carriage return
            // typed by itself is ignored.
            if (typed[0] < 32 && typed[0] != 10) return false;
            break;
        }
    }
    InsertPlain(typed, length);
    return true;
}

bool EditorText::Key(int key) {
    const int s = SelectionStart();
    const int e = SelectionEnd();
    switch (key) {
    case VK_DELETE:
        if (s != e) {
            RemoveSelection();
            return true;
        }
        if (s < Length()) {
            text.erase(static_cast<std::size_t>(s), 1);
            anchor = caret = s;
            return true;
        }
        return false;
    case VK_LEFT: {
        // With a selection the arrow goes to its near end without a further step: for 3 to 7, Left
        // gives 3 and Right gives 7. Without one it moves by one and stops at the text's ends,
        // returning false there.
        const int to = s != e ? s : (s >= 1 ? s - 1 : s);
        const bool moved = anchor != to || caret != to;
        anchor = caret = to;
        return moved;
    }
    case VK_RIGHT: {
        const int to = s != e ? e : (s < Length() ? s + 1 : s);
        const bool moved = anchor != to || caret != to;
        anchor = caret = to;
        return moved;
    }
    default:
        return false;
    }
}

// Turns CR LF and a lone CR into one LF, so "a\r\nb\rc" becomes "a\nb\nc". Both editors call it
// before comparing, so a different style of break in the edited text does not count as a change.
std::wstring EditorText::NormaliseBreaks(const std::wstring& text) {
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\r') {
            out.push_back(L'\n');
            if (i + 1 < text.size() && text[i + 1] == L'\n') ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

} // namespace sys
