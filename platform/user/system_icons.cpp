// The system icons: the message-box pictures (error, question, warning, information) and a
// window for the application icon, drawn once at 32 x 32 with GDI and kept with their alpha.
//
// The alpha of the drawing (antialiased text included) comes from drawing it twice, over
// black and over white: where the two differ by d the picture covers 255 - d of the pixel.
#include "platform/user/system_icons.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/dialogs/message_box_icon.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/brush.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/pen.h"
#include "platform/kernel/error.h"
#include "platform/module/resource.h"
#include "platform/user/icon_image.h"
#include "platform/wm/cursor_table.h"

namespace platform::user {

namespace {

using platform::dialogs::MessageBoxIcon;
using platform::wm::CursorShape;

constexpr int kSide = platform::dialogs::kMessageBoxIconSize;

void Box(HDC dc, RECT r, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

// A window: a grey frame, a blue title bar, a white body.
void ApplicationPicture(HDC dc) {
    Box(dc, RECT{2, 4, 30, 28}, RGB(90, 90, 90));
    Box(dc, RECT{3, 5, 29, 11}, RGB(30, 90, 190));
    Box(dc, RECT{3, 11, 29, 27}, RGB(255, 255, 255));
    Box(dc, RECT{24, 6, 28, 10}, RGB(230, 230, 230));
}

void Draw(HDC dc, WORD id) {
    switch (id) {
    case 32513:
        platform::dialogs::DrawMessageBoxIcon(dc, 0, 0, MessageBoxIcon::Error);
        break;
    case 32514:
        platform::dialogs::DrawMessageBoxIcon(dc, 0, 0, MessageBoxIcon::Question);
        break;
    case 32515:
        platform::dialogs::DrawMessageBoxIcon(dc, 0, 0, MessageBoxIcon::Warning);
        break;
    case 32516:
        platform::dialogs::DrawMessageBoxIcon(dc, 0, 0, MessageBoxIcon::Information);
        break;
    default:
        ApplicationPicture(dc);
        break;
    }
}

// The picture drawn over a background colour, as 0x00RRGGBB words.
std::vector<std::uint32_t> DrawnOver(WORD id, COLORREF background) {
    std::vector<std::uint32_t> out;
    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = kSide;
    bmi.bmiHeader.biHeight = -kSide;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (dc && bitmap && bits) {
        HGDIOBJ previous = SelectObject(dc, bitmap);
        Box(dc, RECT{0, 0, kSide, kSide}, background);
        Draw(dc, id);
        const auto* p = static_cast<const std::uint32_t*>(bits);
        out.assign(p, p + kSide * kSide);
        SelectObject(dc, previous);
    }
    if (bitmap) DeleteObject(bitmap);
    if (dc) DeleteDC(dc);
    return out;
}

CursorShape Picture(WORD id) {
    const std::vector<std::uint32_t> black = DrawnOver(id, RGB(0, 0, 0));
    const std::vector<std::uint32_t> white = DrawnOver(id, RGB(255, 255, 255));
    CursorShape shape;
    if (black.size() != white.size() || black.empty()) return shape;
    shape.width = kSide;
    shape.height = kSide;
    shape.hotX = kSide / 2;
    shape.hotY = kSide / 2;
    shape.argb.assign(black.size(), 0);
    for (std::size_t i = 0; i < black.size(); ++i) {
        int spread = 0;
        for (int shift : {16, 8, 0})
            spread +=
                static_cast<int>((white[i] >> shift) & 0xFF) - static_cast<int>((black[i] >> shift) & 0xFF);
        const int alpha = std::clamp(255 - (spread + 1) / 3, 0, 255);
        if (alpha == 0) continue;
        std::uint32_t colour = 0;
        for (int shift : {16, 8, 0}) {
            const int c = static_cast<int>((black[i] >> shift) & 0xFF) * 255 / alpha;
            colour |= static_cast<std::uint32_t>(std::min(c, 255)) << shift;
        }
        shape.argb[i] = (static_cast<std::uint32_t>(alpha) << 24) | colour;
    }
    return shape;
}

} // namespace

HICON SystemIcon(WORD id, int size) {
    if (id < 32512 || id > 32517 || size <= 0 || size > kMaxIconSide) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    // Shared for the whole process, and never torn down: icons may be asked for during exit.
    static auto* lock = new std::mutex;
    static auto* made = new std::map<std::pair<WORD, int>, HICON>;
    std::lock_guard guard(*lock);
    auto it = made->find({id, size});
    if (it != made->end()) return it->second;
    CursorShape shape = Picture(id);
    if (shape.argb.empty()) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (size != shape.width) shape = ScaleShape(shape, size, size);
    HICON icon = platform::wm::CreateImageCursor(shape, true, true);
    made->emplace(std::make_pair(id, size), icon);
    return icon;
}

} // namespace platform::user
