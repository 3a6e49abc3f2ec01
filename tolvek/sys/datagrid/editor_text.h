// The text, anchor and caret of the grid's in-place editors, and the editing both share:
// typed text and control characters, Delete, Left and Right. The selection runs between the
// anchor and the caret (end exclusive). Clipboard transfers go through the grid.
#pragma once

#include <string>

#include "tolvek/sys/datagrid/data_grid_view.h"

namespace sys {

// Where a character lies in an editor's layout: left, top, width, height in grid units.
struct HitBox {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

class EditorText {
public:
    std::wstring text;
    int anchor = 0;
    int caret = 0;

    int SelectionStart() const;
    int SelectionEnd() const;
    bool HasSelection() const { return SelectionStart() != SelectionEnd(); }
    int Length() const { return static_cast<int>(text.size()); }
    // Anchor 0, caret at the end.
    void SelectAll();

    // A typed character or a text. Single characters below 32 are commands: 8 Backspace,
    // 3 copy, 24 cut, 22 paste; 10 is a line break; the others are dropped. True when the
    // editor must place its caret again and repaint.
    bool Insert(DataGridView& grid, const wchar_t* typed, int length);
    // VK_DELETE, VK_LEFT, VK_RIGHT; true when the caret must be placed again and the editor
    // repainted.
    bool Key(int key);

    // Every "\r\n", then every lone "\r", becomes "\n".
    static std::wstring NormaliseBreaks(const std::wstring& text);

private:
    // Removes the selection; the caret goes to its start.
    void RemoveSelection();
    void InsertPlain(const wchar_t* typed, int length);
};

} // namespace sys
