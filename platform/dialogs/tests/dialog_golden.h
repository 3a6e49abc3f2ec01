// Golden images of dialogs: a window and its visible descendants, each read from its own
// window DC after a full redraw, laid into one picture and compared with a PNG in golden/
// beside this file, allowing a small per-channel tolerance and a few differing pixels (text
// depends on the installed fonts). QUARNEL_UPDATE_GOLDEN=1 rewrites the files; a failing
// comparison leaves the actual picture and a difference map in the temporary folder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/controls/tests/golden_support/window_golden.h"

namespace dlgtest {

using windowgolden::Composite;
using windowgolden::Picture;

// The picture of a window's client area with its children, after a full redraw. The frame
// is left out: it is the display driver's, not the dialog's.
inline std::unique_ptr<Picture> CaptureWindow(HWND w) {
    RedrawWindow(w, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT client{};
    GetClientRect(w, &client);
    POINT origin{0, 0};
    ClientToScreen(w, &origin);
    auto picture = std::make_unique<Picture>(client.right, client.bottom);
    HDC dc = GetDC(w);
    BitBlt(picture->Dc(), 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    ReleaseDC(w, dc);
    for (HWND c = GetWindow(GetWindow(w, GW_CHILD), GW_HWNDLAST); c; c = GetWindow(c, GW_HWNDPREV))
        if (IsWindowVisible(c)) Composite(*picture, c, origin);
    return picture;
}

inline void ExpectMatchesGolden(Picture& picture, const std::string& name) {
    windowgolden::ExpectMatchesGolden(picture, windowgolden::GoldenDirBeside(__FILE__),
                                      std::filesystem::temp_directory_path() / "quarnel-dialogs-golden", name, 24,
                                      60);
}

} // namespace dlgtest
