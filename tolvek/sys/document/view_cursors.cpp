// The shapes of the cursor over the view (WM_SETCURSOR): the system's I-beam, size-all and
// hand cursors, and three white-stroke crosses of the document's own that invert the screen.
#include <vector>

#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/tool/tool_3d_look.h"
#include "tolvek/sys/document/tool/tool_base.h"

namespace sys {

namespace {

constexpr int kCursorSide = 128;
// Serves as both the middle of the drawing and the hot spot, so the two must move together.
constexpr int kCursorCentre = 64;
constexpr int kCrossHalfSize = 10;

// Loaded or made once and kept for the program's run.
struct ViewCursors {
    HCURSOR ibeam = nullptr;
    HCURSOR sizeAll = nullptr;
    HCURSOR hand = nullptr;
    HCURSOR cross[3] = {nullptr, nullptr, nullptr}; // by the tool's cursor kind
};

ViewCursors& Cursors() {
    static ViewCursors cursors = [] {
        ViewCursors c;
        c.ibeam = LoadCursorW(nullptr, IDC_IBEAM);
        c.sizeAll = LoadCursorW(nullptr, IDC_SIZEALL);
        c.hand = LoadCursorW(nullptr, IDC_HAND);
        for (int kind = 0; kind < 3; ++kind)
            c.cross[kind] = DocumentA::MakeCrossCursor(kind, kCrossHalfSize);
        return c;
    }();
    return cursors;
}

void Line(HDC dc, int x0, int y0, int x1, int y1) {
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
}

} // namespace

HCURSOR DocumentA::MakeCrossCursor(int kind, int halfSize) {
    const int c = kCursorCentre, h = halfSize, n = kCursorSide;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP colour = CreateBitmap(n, n, 1, 32, nullptr);
    // All ones: where the colour is white the screen is inverted, elsewhere it shows.
    const std::vector<BYTE> maskBits(static_cast<std::size_t>(n * n / 8), 0xFF);
    HBITMAP mask = CreateBitmap(n, n, 1, 1, maskBits.data());
    HCURSOR cursor = nullptr;
    if (dc && colour && mask) {
        HGDIOBJ oldBitmap = SelectObject(dc, colour);
        // The bitmap was created without bits, so its contents are undefined until blackened;
        // black under a set mask bit leaves the screen as it is.
        PatBlt(dc, 0, 0, n, n, BLACKNESS);
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
        HGDIOBJ oldPen = SelectObject(dc, pen);
        // Kind 2 is a full cross, kind 1 a bare square, kind 0 the square with arms running
        // outwards. With h = 10 the square spans 54 to 74, and the arms cover 0 to 54 and 74 to
        // 128, leaving its inside empty.
        if (kind == 2) {
            Line(dc, 0, c, n, c);
            Line(dc, c, 0, c, n);
        } else {
            if (kind == 0) {
                Line(dc, 0, c, c - h, c);
                Line(dc, c + h, c, n, c);
                Line(dc, c, 0, c, c - h);
                Line(dc, c, c + h, c, n);
            }
            Line(dc, c - h, c - h, c + h, c - h);
            Line(dc, c + h, c - h, c + h, c + h);
            Line(dc, c + h, c + h, c - h, c + h);
            Line(dc, c - h, c + h, c - h, c - h);
        }
        // A pen must not be deleted while selected, and the bitmap has to leave the context before
        // the cursor is built from it.
        SelectObject(dc, oldPen);
        DeleteObject(pen);
        SelectObject(dc, oldBitmap);
        ICONINFO info{FALSE, static_cast<DWORD>(c), static_cast<DWORD>(c), mask, colour};
        cursor = CreateIconIndirect(&info);
    }
    // CreateIconIndirect copies both bitmaps, so they are released here whether or not it
    // succeeded.
    if (mask) DeleteObject(mask);
    if (colour) DeleteObject(colour);
    if (dc) DeleteDC(dc);
    return cursor;
}

// The first match wins: text entry, no tool, middle button held, orbit tool, then the tool's own
// cross. Without a tool the handle stays null, and SetCursor then hides the cursor.
void DocumentA::UpdateCursor() {
    ViewCursors& cursors = Cursors();
    HCURSOR cursor = nullptr;
    if (textEditor_ || typingShown_)
        cursor = cursors.ibeam;
    else if (!currentTool_)
        cursor = nullptr;
    else if (GetAsyncKeyState(VK_MBUTTON) < 0)
        cursor = cursors.sizeAll;
    else if (currentTool_->TypeTag() == &Tool_3DLook::kTypeTag)
        cursor = cursors.hand;
    else {
        // Kinds other than 1 and 2 fall back to 0, which keeps the index inside the array.
        const int kind = currentTool_->CursorKind();
        cursor = cursors.cross[kind == 1 || kind == 2 ? kind : 0];
    }
    SetCursor(cursor);
}

} // namespace sys
