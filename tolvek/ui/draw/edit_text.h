// ui::EditText: a text editor without a window of its own, editing a text in a box on a host
// window that paints it. While active it subclasses the host window to take the mouse,
// keyboard, character and cursor messages that concern it; it keeps a selection and the
// system caret, puts the input method's composition window under the box, grows the box with
// the text when asked, and offers Copy and Paste (CF_TEXT, code page 936) by keys and by a
// two-entry context menu. The table grid uses it as its in-place cell editor.
//
//   inactive, detached --Begin--> active, attached --End--> inactive, detached
//                                          |
//                                          +--Esc--> inactive, detached, typed text kept
//
// A Begin on another window moves the subclass there. Lines break only at line feeds.
#pragma once

#include <string>

#include "platform/windows.h"
#include "tolvek/ui/draw/text_layout.h"

namespace ui {

class GdiPlusHelper;

class EditText {
public:
    EditText();
    EditText(const EditText&) = delete;
    EditText& operator=(const EditText&) = delete;
    // Detaches from the host window when still attached.
    virtual ~EditText();

    void SetAutoGrow(bool grow);
    // Starts editing text (length characters) on the window, in the ARGB colour, the font
    // (not owned; it outlives the editing) and the alignment format (bits 0-1 horizontal 0
    // left, 1 centre, 2 right; bits 2-3 vertical 0 top, 4 middle, 8 bottom), in the box at
    // (x, y) host pixels of width x height box units, scale screen pixels per unit. The
    // whole text is selected. A first character other than 0 replaces the text: Ctrl+V (22)
    // with the clipboard's text, any other character with itself.
    void Begin(HWND window, const wchar_t* text, int length, int colour, const Gdiplus::Font* font, int format,
               float x, float y, float width, float height, float scale, int firstCharacter);
    // Moves the box; lays the text out again when its size or the scale changed.
    void SetBounds(float x, float y, float width, float height, float scale);
    // Stops editing and detaches; answers the text when it differs from the text editing
    // began with, else null. The answer stays valid until the next Begin.
    const std::wstring* End();
    bool IsActive() const { return active_; }
    // Paints the text and the selection with the host's helper; no background.
    virtual void Paint(GdiPlusHelper* graphics);

    // The state the host and the tests read.
    const std::wstring& Text() const { return text_; }
    int Anchor() const { return anchor_; }
    int CaretIndex() const { return caret_; }
    HWND Window() const { return window_; }
    // The box in host pixels (its size in screen pixels: box units times the scale).
    RECT BoxRect() const;

private:
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR refData);
    LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void Detach();
    bool ContainsPoint(float px, float py) const;
    void PlaceImeWindow();
    bool DeleteSelectionOrChar(bool forward);
    bool InsertText(const wchar_t* characters, int count);
    bool OnChar(wchar_t character);
    void InvalidateBox(const RECT* rect = nullptr);
    void Layout(RECT* dirty = nullptr);
    int HitTest(float* px, float* py) const;
    void PlaceCaret(float cx, float cy);
    void UpdateCaret();
    void Copy(bool cut);
    bool Paste();
    void ShowContextMenu();
    RECT BoxRectOf(float x, float y, float width, float height) const;

    HWND window_ = nullptr;
    bool active_ = false;
    bool autoGrow_ = false;
    float scale_ = 1.0f;
    float boxX_ = 0, boxY_ = 0, boxWidth_ = 0, boxHeight_ = 0;
    float givenX_ = 0, givenY_ = 0, givenWidth_ = 0, givenHeight_ = 0;
    std::wstring initialText_;
    std::wstring text_;
    int colour_ = 0;
    const Gdiplus::Font* font_ = nullptr;
    int format_ = 0;
    int anchor_ = 0;
    int caret_ = 0;
    float lineHeight_ = 0;
    bool caretCreated_ = false;
    TextLayout lines_;
};

} // namespace ui
