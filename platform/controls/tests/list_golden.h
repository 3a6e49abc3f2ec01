// Golden images of the list controls: a window and the windows on it, each read from its own
// window DC after a full redraw, laid into one picture and compared with a PNG kept in
// golden/ beside this file. Text depends on the installed fonts, so a small per-channel
// tolerance and a few differing pixels are allowed. QUARNEL_UPDATE_GOLDEN=1 rewrites the
// files; a failing comparison leaves the actual picture and a difference map in the
// temporary folder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/controls/tests/golden_support/window_golden.h"

namespace lctest {

using windowgolden::Composite;
using windowgolden::Picture;

// Redraws the windows and lays them, in order, into a picture of the first one's client area.
inline std::unique_ptr<Picture> Capture(const std::vector<HWND>& windows) {
    for (HWND w : windows)
        RedrawWindow(w, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT client{};
    GetClientRect(windows.front(), &client);
    POINT origin{0, 0};
    ClientToScreen(windows.front(), &origin);
    auto picture = std::make_unique<Picture>(client.right, client.bottom);
    for (HWND w : windows)
        Composite(*picture, w, origin);
    return picture;
}

inline void ExpectMatchesGolden(Picture& picture, const std::string& name) {
    windowgolden::ExpectMatchesGolden(picture, windowgolden::GoldenDirBeside(__FILE__),
                                      std::filesystem::temp_directory_path() / "quarnel-controls-golden", name, 24,
                                      40);
}

} // namespace lctest
