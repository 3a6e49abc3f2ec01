// The canvas's cursors: a pick box, a cross, or both, drawn in lines that invert the screen.
#include <cstdint>
#include <vector>

#include "platform/windows.h"
#include "tolvek/sys/quick/quick_action.h"

namespace sys {

namespace {

constexpr int kSide = 64;
constexpr int kCentre = 32;

// Kind 0: a cross whose arms stop `half` pixels before the centre, and the box of ± half;
// kind 1: the box alone; kind 2: a full cross without a box.
HCURSOR CreatePickCursor(int kind, int half) {
    std::vector<std::uint32_t> colour(kSide * kSide, 0);
    auto set = [&colour](int x, int y) {
        if (x >= 0 && x < kSide && y >= 0 && y < kSide) colour[static_cast<std::size_t>(y) * kSide + x] = 0xFFFFFF;
    };
    if (kind == 0 || kind == 2) {
        for (int i = 0; i < kSide; ++i) {
            const bool inGap = kind == 0 && i > kCentre - half && i < kCentre + half;
            if (inGap) continue;
            set(i, kCentre);
            set(kCentre, i);
        }
    }
    if (kind == 0 || kind == 1) {
        for (int i = kCentre - half; i <= kCentre + half; ++i) {
            set(i, kCentre - half);
            set(i, kCentre + half);
            set(kCentre - half, i);
            set(kCentre + half, i);
        }
    }
    // Every mask bit is 1: the screen stays, inverted where the colour is set.
    const std::vector<std::uint8_t> mask(kSide / 8 * kSide, 0xFF);
    HBITMAP maskBitmap = CreateBitmap(kSide, kSide, 1, 1, mask.data());
    HBITMAP colourBitmap = CreateBitmap(kSide, kSide, 1, 32, colour.data());
    ICONINFO info{};
    info.fIcon = FALSE;
    info.xHotspot = kCentre;
    info.yHotspot = kCentre;
    info.hbmMask = maskBitmap;
    info.hbmColor = colourBitmap;
    HCURSOR cursor = CreateIconIndirect(&info);
    if (maskBitmap != nullptr) DeleteObject(maskBitmap);
    if (colourBitmap != nullptr) DeleteObject(colourBitmap);
    return cursor;
}

} // namespace

bool QuickDraw::UpdateCursor() {
    if (textBox != nullptr) {
        SetCursor(LoadCursorW(nullptr, IDC_IBEAM));
        return true;
    }
    IAction* receiver = Receiver();
    const int kind = receiver != nullptr ? receiver->CursorKind() : 0;
    int shown = -1;
    if (kind == 0 && draggedGrip == nullptr)
        shown = 0;
    else if (kind == 1)
        shown = 1;
    else if (kind == 2 || draggedGrip != nullptr)
        shown = 2;
    if (shown < 0) return false;
    // Made once for the process and kept.
    static HCURSOR cursors[3] = {};
    if (cursors[shown] == nullptr) cursors[shown] = CreatePickCursor(shown, pickHalfSize);
    SetCursor(cursors[shown]);
    return true;
}

} // namespace sys
