// sys::ToolSelectionBox: the selection box that the default tool and the prompt tools drag,
// and the pick box of a click: the conventions the tools share.
//
//   pick box      the square of +-10 pixels around the cursor
//   start         a left click that hits nothing takes the pixel into the model at depth 0,
//                 makes the box the view's rubber cursor from there, notes the tick count
//   end           the next left click, or (default, entity and imported-drawing tools) a
//                 release more than 200 ms after the start: the start is projected back to
//                 pixels and the rectangle to the current pixel taken; it is used only when
//                 more than 10 pixels wide or high, with the mode crossing (1) when the
//                 current x lies left of the start x, window (2) otherwise
//   too small     picks nothing: a release leaves the box open; a second click closes it in
//                 the prompt tools and leaves it open in the default tool
//   right click   closes an open box without picking
#pragma once

#include "platform/windows.h"
#include "tolvek/sys/document/jig/cursor_sele_box.h"

namespace sys {

class DocumentA;

inline constexpr int kPickBoxHalf = 10;
inline constexpr int kBoxMinPixels = 10;
inline constexpr DWORD kBoxReleaseMs = 200;

inline RECT PickBoxAt(int x, int y) {
    return RECT{x - kPickBoxHalf, y - kPickBoxHalf, x + kPickBoxHalf, y + kPickBoxHalf};
}

class ToolSelectionBox {
public:
    // Open while the box is the view's rubber cursor.
    bool IsOpen(const DocumentA& document) const;
    void Start(DocumentA& document, int x, int y);
    // The rectangle from the start to (x, y) and its pick mode; false when it is 10 pixels
    // or less in both directions.
    bool Rectangle(DocumentA& document, int x, int y, RECT* rect, int* mode) const;
    // Takes the box off the view when it is the rubber cursor.
    void Close(DocumentA& document);
    // A release now ends the box.
    bool ReleaseEnds() const { return GetTickCount() - tick_ > kBoxReleaseMs; }
    const Point3d& StartPoint() const { return cursor_.StartPoint(); }
    CursorSeleBox& Cursor() { return cursor_; }

private:
    CursorSeleBox cursor_;
    DWORD tick_ = 0; // when the box was started
};

} // namespace sys
