// Golden images of painted controls: a window and the windows on it, each read from its own
// window DC after a full redraw (every window keeps its own pixels on the null driver), laid
// into one picture and compared with a PNG kept in golden/ beside the test. Text depends on
// the installed fonts, so a small per-channel tolerance and a few differing pixels are
// allowed. QUARNEL_UPDATE_GOLDEN=1 rewrites the files; a failing comparison leaves the actual
// picture and a map of the differing pixels in golden-actual/ beside the test program.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/controls/tests/golden_support/window_golden.h"

namespace goldentest {

using windowgolden::Composite;
using windowgolden::Picture;

// Redraws the window and its children and lays them into a picture of its window rectangle.
inline std::unique_ptr<Picture> Capture(HWND window) {
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT r{};
    GetWindowRect(window, &r);
    auto picture = std::make_unique<Picture>(r.right - r.left, r.bottom - r.top);
    Composite(*picture, window, POINT{r.left, r.top});
    return picture;
}

// golden-actual/ beside the test program, in the build tree.
inline std::filesystem::path ActualDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::temp_directory_path() : exe.parent_path()) / "golden-actual";
}

// `sourceFile` is the test's __FILE__: its golden/ folder holds the reference.
inline void ExpectMatchesGolden(Picture& picture, const char* sourceFile, const std::string& name) {
    windowgolden::ExpectMatchesGolden(picture, windowgolden::GoldenDirBeside(sourceFile), ActualDir(), name, 24, 40);
}

} // namespace goldentest
